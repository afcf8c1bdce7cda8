/*
 * Makes the module's types known to the type table in a single call, together with those of the
 * window, localization and theme modules it builds on.
 */
#include "modules/rewarded/register_types.h"

#include "engine/base/type_table.h"
#include "modules/localization/register_types.h"
#include "modules/rewarded/buttons/ad_button.h"
#include "modules/rewarded/buttons/cancel_button.h"
#include "modules/rewarded/buttons/special_button.h"
#include "modules/rewarded/content/composite_content.h"
#include "modules/rewarded/popup/popup_animation.h"
#include "modules/rewarded/popup/rewarded_mask.h"
#include "modules/rewarded/popup/rewarded_popup.h"
#include "modules/rewarded/popup/ui_configurator.h"
#include "modules/rewarded/rewarded_theme.h"
#include "modules/themes/register_types.h"
#include "modules/ui/register_types.h"

namespace plumbay {

void RegisterRewardedTypes() {
  RegisterWindowTypes();
  RegisterLocalizationTypes();
  RegisterThemesTypes();
  // RewardedItem has a Describe of its own but is not listed, being held by value inside
  // RewardedManagerSettings.
  RegisterTypes<RewardedManagerSettings, ThemeSettingRewarded>();
  RegisterTypes<RewardedPopupVc, RewardedUiConfigurator, RewardedMask, RewardedPopupAnimation,
                RotationObject>();
  // Only types that can stand in an asset by themselves are named; RewardedAdButtonBase,
  // RewardedSpecialButtonBase and RewardedPopupContentBase, through which items refer to them, are
  // not.
  RegisterTypes<RewardedAdButton, RewardedCancelButton, RewardedSpecialButtonSample>();
  RegisterTypes<RewardedPopupContentText, RewardedPopupContentSprite, RewardedPopupContentSpriteCounted,
                RewardedPopupContentNoAds, RewardedPopupContentComposite, RewardedPopupContentPartSprite,
                RewardedPopupContentPartText>();
}

}  // namespace plumbay
