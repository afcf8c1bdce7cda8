/*
 * Passes the game's sounds and mute reasons to the shared PlaybackController, reasons by their
 * enum names, and keeps no state of its own.
 */
#include "game/services/sound/sound_manager.h"

#include "modules/soundengine/playback_controller.h"

namespace plumbay {

void SoundManager::Init(bool isSoundMute) {
  // False adds nothing and also lifts nothing: a reason already held stays until
  // RemoveSoundMuteReason.
  if (isSoundMute) AddSoundMuteReason(MuteReasonType::DisabledInSettings);
}

void SoundManager::PlayButtonClick() { PlaybackController::PlaySound("ButtonClick"); }
void SoundManager::PlayWin() { PlaybackController::PlaySound("Win"); }
void SoundManager::StopAllSounds() { PlaybackController::StopAllSounds(); }

void SoundManager::AddSoundMuteReason(MuteReasonType reason) {
  PlaybackController::AddSoundMuteReason(NameOf(reason));
}

void SoundManager::RemoveSoundMuteReason(MuteReasonType reason) {
  PlaybackController::RemoveSoundMuteReason(NameOf(reason));
}

bool SoundManager::SoundMute() const { return PlaybackController::SoundMute(); }

}  // namespace plumbay
