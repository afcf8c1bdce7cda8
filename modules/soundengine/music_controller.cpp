/*
 * Moves music from one playlist to the next through the shared mixer. The playing request is in
 * _current, one that waits for silence is in _pending, and _fadingIds lists what is still fading
 * out. Each finished clip starts the next, and each finished fade checks whether the pending
 * request can start.
 */
#include "modules/soundengine/music_controller.h"

namespace plumbay {

void BaseMusicController::UpdateMute(bool mute) {
  // Kept for clips that start later, as the mixer call reaches only those already playing.
  _mute = mute;
  _mixer->SetCategoryMute(AudioCategory::Music, mute);
}

void BaseMusicController::PlayPlaylist(const MusicPlaylist& playlist,
                                       SwitchPlaylistsTransitionType transition, float fadeInDurationSeconds,
                                       float fadeOutDurationSeconds) {
  using enum SwitchPlaylistsTransitionType;
  _pending.reset();
  if (transition == Instant) {
    StopCurrentMusicPlaylist();
  } else {
    FadeOutCurrentMusicPlaylist(fadeOutDurationSeconds);
  }
  // An empty playlist therefore just ends the music; Next would otherwise take a remainder by
  // zero.
  if (playlist.AudioClipModels.empty()) return;

  auto request = std::make_unique<Request>(playlist, transition == Instant ? 0 : fadeInDurationSeconds);
  if (transition == FadeInFadeOut) {
    _pending = std::move(request);
    StartPendingIfSilent();
  } else {
    Start(std::move(request));
  }
}

void BaseMusicController::StopCurrentMusicPlaylist() {
  _pending.reset();
  for (const std::string& id : std::exchange(_fadingIds, {})) _mixer->StopAll(id);
  if (const auto stopped = std::move(_current)) _mixer->StopAll(stopped->id);
}

void BaseMusicController::Start(std::unique_ptr<Request> request) {
  _current = std::move(request);
  PlayNextClip();
}

// The next clip follows only while this request is still the current one.
void BaseMusicController::PlayNextClip() {
  _mixer->Play(_current->id, _current->clips.Next(),
               {.Muted = _mute,
                .Category = AudioCategory::Music,
                .OnPlaySoundFinished = Guarded(_current.get(), [this] { PlayNextClip(); }),
                .FadeInDurationSeconds = _current->fadeInSeconds});
}

void BaseMusicController::FadeOutCurrentMusicPlaylist(float seconds) {
  // The old request dies when this method returns, so a clip that ends during the fade starts no
  // successor.
  const auto fading = std::move(_current);
  if (!fading) return;
  _fadingIds.push_back(fading->id);
  _mixer->StopAll(fading->id, seconds, Guarded(this, &BaseMusicController::StartPendingIfSilent));
}

void BaseMusicController::StartPendingIfSilent() {
  // With two playlists fading, the end of the first removes only its own id, and the pending one
  // waits for the second.
  std::erase_if(_fadingIds, [this](const std::string& id) { return _mixer->GetPlayingSounds(id) == 0; });
  if (_pending && _fadingIds.empty()) Start(std::move(_pending));
}

}  // namespace plumbay
