/*
 * Ties the settings asset to the structures the manager reads, and finds an offer by its reward
 * key. The two Describe methods list the fields under their names in the asset, and GetItemByKey
 * searches the resulting list for GetReward.
 */
#include "modules/rewarded/rewarded_settings.h"

#include <algorithm>

#include "engine/base/type_table.h"
#include "engine/render/sprite.h"
#include "modules/rewarded/buttons/ad_button.h"
#include "modules/rewarded/buttons/cancel_button.h"
#include "modules/rewarded/buttons/special_button.h"
#include "modules/rewarded/content/popup_content.h"

namespace plumbay {

// The strings are separate from the member names, so a member can be renamed while its string
// stays the same. The optional fields are the references to a sprite, content or buttons; plain
// values use Field.
void RewardedItem::Describe(TypeBuilder<RewardedItem>& type) {
  type.Field("key", &RewardedItem::Key)
      .Field("placement", &RewardedItem::Placement)
      .Field("freeAfter", &RewardedItem::FreeAfter)
      .Field("countRewards", &RewardedItem::CountRewards)
      .Field("showPopup", &RewardedItem::ShowPopup)
      .Field("isBottomPopup", &RewardedItem::IsBottomPopup)
      .Field("closeByBackgroundClick", &RewardedItem::CloseByBackgroundClick)
      .Field("isTitleEnabled", &RewardedItem::IsTitleEnabled)
      .Field("titleKey", &RewardedItem::TitleKey)
      .Field("isCustomContent", &RewardedItem::IsCustomContent)
      .OptionalField("customContent", &RewardedItem::CustomContent)
      .Field("isGraphicPopup", &RewardedItem::IsGraphicPopup)
      .Field("showGraphicBackground", &RewardedItem::ShowGraphicBackground)
      .Field("withCounter", &RewardedItem::WithCounter)
      .Field("withDescription", &RewardedItem::WithDescription)
      .OptionalField("sprite", &RewardedItem::Sprite)
      .Field("descriptionLocalizationKey", &RewardedItem::DescriptionLocalizationKey)
      .OptionalField("specialButton", &RewardedItem::SpecialButton)
      .Field("specialCountReward", &RewardedItem::SpecialCountReward)
      .Field("specialPrice", &RewardedItem::SpecialPrice)
      .Field("isCustomAdButton", &RewardedItem::IsCustomAdButton)
      .OptionalField("customOkAdButton", &RewardedItem::CustomOkAdButton)
      .Field("buttonOkKey", &RewardedItem::ButtonOkKey)
      .Field("isCustomCancelButton", &RewardedItem::IsCustomCancelButton)
      .OptionalField("customCancelButton", &RewardedItem::CustomCancelButton)
      .Field("buttonCancelKey", &RewardedItem::ButtonCancelKey);
}

void RewardedManagerSettings::Describe(TypeBuilder<RewardedManagerSettings>& type) {
  type.Base<Asset>()
      .Field("waitSeconds", &RewardedManagerSettings::WaitSeconds)
      .Field("rewardedItems", &RewardedManagerSettings::RewardedItems);
}

// Compares whole keys in list order, so the first of two items with the same key wins and the
// second is never found. The result points into RewardedItems and is good only until that list
// changes, which is why GetReward copies the item. For an unknown key the null makes GetReward
// report Error.
const RewardedItem* RewardedManagerSettings::GetItemByKey(std::string_view key) const {
  const auto found = std::ranges::find(RewardedItems, key, &RewardedItem::Key);
  return found == RewardedItems.end() ? nullptr : &*found;
}

}  // namespace plumbay
