// The awards screen's sounds, played as the game's own.
#pragma once

#include "game/services/sound/sound_manager.h"
#include "modules/awards/awards_manager.h"

namespace plumbay {

class AwardsAdapterSounds : public awards::IAwardsAdapterSounds {
 public:
  explicit AwardsAdapterSounds(Service<SoundManager> soundManager) : _soundManager(std::move(soundManager)) {}

  // Only a click has a sound.
  void SoundRequest(awards::AwardsSoundPlacements placement) override;

 private:
  Service<SoundManager> _soundManager;
};

}  // namespace plumbay
