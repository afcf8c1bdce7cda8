/*
 * Asks the mixer how many plays of a sound exist, and either drops the request or hands over a
 * random clip with the current mute flag.
 */
#include "modules/soundengine/sound_controller.h"

#include "engine/base/random.h"

namespace plumbay {

void BaseSoundController::UpdateMute(bool mute) {
  _mute = mute;
  _mixer->SetCategoryMute(AudioCategory::Sound, mute);
}

void BaseSoundController::PlaySound(const SoundModel& model, float firstPlayDelaySeconds, uint32_t repeatTime,
                                    Action onPlaySoundFinished) const {
  const auto playing = static_cast<float>(_mixer->GetPlayingSounds(model.Id));
  // The limit is a float: 2.5 admits a third play and refuses a fourth. A refused play never calls
  // its completion.
  const bool isAtLimit = model.MaxCountSameTime != 0 && playing >= model.MaxCountSameTime;
  if (isAtLimit || model.AudioClipModels.empty()) return;
  const int choice = SharedRandom::Next(static_cast<int>(model.AudioClipModels.size()));
  _mixer->Play(model.Id, model.AudioClipModels[choice],
               {.Muted = _mute,
                .FirstPlayDelaySeconds = firstPlayDelaySeconds,
                .RepeatTime = repeatTime,
                .OnPlaySoundFinished = std::move(onPlaySoundFinished)});
}

}  // namespace plumbay
