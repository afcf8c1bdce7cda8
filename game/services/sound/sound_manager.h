#pragma once

#include "engine/base/enum_names.h"

namespace plumbay {

enum class MuteReasonType { NotAvailable, DisabledInSettings, ShowingAds };
constexpr auto NamesOf(MuteReasonType) {
  return NamesInOrder<MuteReasonType>("NotAvailable", "DisabledInSettings", "ShowingAds");
}

// The game's sounds. They are silent for as long as any reason to be is held.
class SoundManager {
 public:
  void Init(bool isSoundMute);

  void PlayButtonClick();
  void PlayWin();
  void StopAllSounds();

  void AddSoundMuteReason(MuteReasonType reason);
  void RemoveSoundMuteReason(MuteReasonType reason);
  bool SoundMute() const;
};

}  // namespace plumbay
