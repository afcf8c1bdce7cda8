/*
 * Starts sounds on pooled audio sources and follows them to their end with routines that run frame
 * by frame. Play sets up a source, adds an entry to _playingSounds and starts the routines. Stops,
 * finished fades and natural ends all meet in StopAudioSource, which removes the entry and returns
 * the source to the pool.
 */
#include "modules/soundengine/mixer_controller.h"

#include <algorithm>

namespace plumbay {

void BaseMixerController::Play(std::string_view soundId, const AudioClipModel& model, PlayOptions options) {
  const bool loops = options.RepeatTime == 0;
  const bool fadesIn = options.FadeInDurationSeconds > 0;
  const Ref<AudioSource> source = GetAvailableAudioSource();
  // A pooled source may still carry the settings of its last play, so each one is set again before
  // it starts.
  source->SetClip(model.Clip);
  source->SetLoop(loops);
  source->SetPitch(model.GetRandomPitchBetweenMinAndMax());
  source->SetVolume(fadesIn ? 0 : model.VolumeFactor);
  source->SetMute(options.Muted);
  source->Play(options.FirstPlayDelaySeconds);

  // The entry goes in before the routines start, because they find their play through it.
  const Generation play = ++_lastGeneration;
  _playingSounds.push_back({source, std::string(soundId), options.Category, play});
  // A looping sound gets no waiting routine, so its completion is never called.
  if (!loops) StartRoutine(WaitSoundPlayed(play, std::move(options.OnPlaySoundFinished)));
  if (fadesIn) {
    // The waiting routine begins by awaiting a frame, so the last entry is still this play. The
    // handle lets a later fade out stop this fade.
    _playingSounds.back().fadeIn =
        StartRoutine(ChangeVolume(play, 0, model.VolumeFactor, options.FadeInDurationSeconds));
  }
}

void BaseMixerController::StopLast(std::string_view soundId) {
  const std::vector<Generation> plays = PlaysOf(soundId);
  if (!plays.empty()) StopAudioSource(plays.back());
}

void BaseMixerController::StopAll(std::string_view soundId) {
  // PlaysOf returns a list of numbers, so erasing entries does not disturb the loop.
  for (const Generation play : PlaysOf(soundId)) StopAudioSource(play);
}

void BaseMixerController::StopAll(std::string_view soundId, float fadeDurationSeconds,
                                  const Action& callback) {
  for (const Generation play : PlaysOf(soundId)) {
    const ExtendedAudioSource* playing = Find(play);
    if (!playing) continue;  // An earlier callback has stopped it.
    // Without this, both fades would set the volume of one source. The fade out starts from the
    // volume reached so far.
    playing->fadeIn.Stop();
    StartRoutine(FadeOut(play, playing->source->Volume(), fadeDurationSeconds, callback));
  }
}

void BaseMixerController::StopAll(AudioCategory category) {
  // Stopping erases entries, so the loop runs over a copy. For two entries with one id, the first
  // stops both and the second finds nothing.
  const std::vector<ExtendedAudioSource> before = _playingSounds;
  for (const ExtendedAudioSource& playing : before) {
    if (playing.category == category) StopAll(playing.soundId);
  }
}

int BaseMixerController::GetPlayingSounds(std::string_view soundId) const {
  return static_cast<int>(PlaysOf(soundId).size());
}

void BaseMixerController::SetCategoryMute(AudioCategory category, bool mute) {
  for (const ExtendedAudioSource& playing : _playingSounds) {
    if (playing.category == category) playing.source->SetMute(mute);
  }
}

Ref<AudioSource> BaseMixerController::GetAvailableAudioSource() {
  if (_availableAudioSources.empty()) return Owner().AddComponent<AudioSource>();
  Ref<AudioSource> source = std::move(_availableAudioSources.back());
  _availableAudioSources.pop_back();
  return source;
}

// The pointer leads into the vector and holds only until an entry is added or erased, so routines
// look it up again after each frame.
BaseMixerController::ExtendedAudioSource* BaseMixerController::Find(Generation play) {
  const auto found = std::ranges::find(_playingSounds, play, &ExtendedAudioSource::generation);
  return found == _playingSounds.end() ? nullptr : &*found;
}

std::vector<BaseMixerController::Generation> BaseMixerController::PlaysOf(std::string_view soundId) const {
  std::vector<Generation> plays;
  for (const ExtendedAudioSource& playing : _playingSounds) {
    if (playing.soundId == soundId) plays.push_back(playing.generation);
  }
  return plays;
}

void BaseMixerController::StopAudioSource(Generation play) {
  const auto playing = std::ranges::find(_playingSounds, play, &ExtendedAudioSource::generation);
  if (playing == _playingSounds.end()) return;
  if (playing->source) {
    playing->source->SetClip(nullptr);
    _availableAudioSources.push_back(playing->source);
  }
  _playingSounds.erase(playing);
}

Routine BaseMixerController::WaitSoundPlayed(Generation play, Action onFinished) {
  while (true) {
    co_await NextFrame();
    const ExtendedAudioSource* playing = Find(play);
    if (!playing) co_return;
    if (!playing->source || !playing->source->IsPlaying()) break;
  }
  // The play is removed before the callback, so a callback that starts the next sound can reuse
  // this source.
  StopAudioSource(play);
  if (onFinished) onFinished();
}

Routine BaseMixerController::ChangeVolume(Generation play, float from, float to, float seconds) {
  // From 0 to 0.8 in 2 seconds, 0.5 seconds in gives 0.2, and from 2 seconds on exactly 0.8. With
  // 0 seconds the target is set at once, without a division.
  for (float elapsed = 0; const ExtendedAudioSource* playing = Find(play); elapsed += Time::Delta()) {
    playing->source->SetVolume(elapsed < seconds ? std::lerp(from, to, elapsed / seconds) : to);
    if (elapsed >= seconds) break;
    co_await NextFrame();
  }
}

Routine BaseMixerController::FadeOut(Generation play, float from, float seconds, Action callback) {
  // If the play ends early, ChangeVolume returns, the stop below does nothing, and the callback
  // still runs.
  co_await ChangeVolume(play, from, 0, seconds);
  StopAudioSource(play);
  if (callback) callback();
}

}  // namespace plumbay
