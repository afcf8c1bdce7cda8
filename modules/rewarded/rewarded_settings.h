// The offers of a game, one for each reward key, as written in its settings asset.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"

namespace plumbay {

class RewardedAdButtonBase;
class RewardedCancelButton;
class RewardedPopupContentBase;
class RewardedSpecialButtonBase;
class Sprite;

struct RewardedItem {
  static constexpr int NeverFree = -1;

  static void Describe(TypeBuilder<RewardedItem>& type);

  std::string Key;
  std::string Placement;
  int FreeAfter = 0;  // Failed attempts after which the reward is given without an advert.
  int CountRewards = 0;

  bool ShowPopup = false;  // Off, the popup opens only when there is no advert.
  bool IsBottomPopup = false;
  bool CloseByBackgroundClick = false;
  bool IsTitleEnabled = true;
  std::string TitleKey;

  bool IsCustomContent = false;
  LazyRef<RewardedPopupContentBase> CustomContent;
  bool IsGraphicPopup = false;
  bool ShowGraphicBackground = true;
  bool WithCounter = false;
  bool WithDescription = false;
  Ref<plumbay::Sprite> Sprite;
  std::string DescriptionLocalizationKey;

  LazyRef<RewardedSpecialButtonBase> SpecialButton;
  int SpecialCountReward = 0;
  int SpecialPrice = 0;

  bool IsCustomAdButton = false;
  LazyRef<RewardedAdButtonBase> CustomOkAdButton;
  std::string ButtonOkKey;
  bool IsCustomCancelButton = false;
  LazyRef<RewardedCancelButton> CustomCancelButton;
  std::string ButtonCancelKey;
};

class RewardedManagerSettings : public Asset {
 public:
  static void Describe(TypeBuilder<RewardedManagerSettings>& type);

  // Null if there is none.
  const RewardedItem* GetItemByKey(std::string_view key) const;

  int WaitSeconds = 7;  // How long the popup waits for an advert to load.
  std::vector<RewardedItem> RewardedItems;
};

}  // namespace plumbay
