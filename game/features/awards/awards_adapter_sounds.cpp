/*
 * Passes a click on to the sound manager and drops other placements silently.
 */
#include "game/features/awards/awards_adapter_sounds.h"

namespace plumbay {

void AwardsAdapterSounds::SoundRequest(awards::AwardsSoundPlacements placement) {
  if (placement == awards::AwardsSoundPlacements::click) _soundManager->PlayButtonClick();
}

}  // namespace plumbay
