// Plays one of a sound's clips, unless too many of that sound are playing already.
#pragma once

#include "modules/soundengine/mixer_controller.h"

namespace plumbay {

class BaseSoundController {
 public:
  BaseSoundController(Ref<BaseMixerController> mixer, bool mute) : _mixer(std::move(mixer)), _mute(mute) {}

  void UpdateMute(bool mute);
  void PlaySound(const SoundModel& model, float firstPlayDelaySeconds, uint32_t repeatTime,
                 Action onPlaySoundFinished) const;

 private:
  Ref<BaseMixerController> _mixer;
  bool _mute;
};

}  // namespace plumbay
