/*
 * Takes the pending link from the native side and offers it to the features in list order until
 * one accepts it. The focus event and direct callers share one path: read, clear, then check
 * length, adverts, scene and top window before any feature sees the link.
 */
#include "game/app/deeplinks/deeplink_handler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "game/rules/constants.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

std::string DeeplinkStorage::GetDeeplink() const { return MirelStaticUtils::GetDeeplink(); }

void DeeplinkStorage::ClearDeepLink() { MirelStaticUtils::ResetDeeplink(); }

DeeplinkHandler::DeeplinkHandler(std::vector<std::shared_ptr<IDeeplinkController>> features)
    : _deeplinkFeatures(std::move(features)) {
  ProjectContext::GetInstance<IMirelAppController>()->EngineFocusChanged.Add(this, [this](bool hasFocus) {
    if (hasFocus) TryOpenScreenFromNativeDeeplink();
  });
}

bool DeeplinkHandler::TryOpenScreenFromNativeDeeplink() {
  const auto abTests = ProjectContext::TryGetInstance<IMirelAbController>();
  // Returns before the link is read, so it stays stored for a later call, once the A/B controller
  // is ready.
  if (!abTests || !abTests->IsInitialized()) return false;
  const std::string deeplink = _storage.GetDeeplink();
  // Cleared before the checks, so a link they refuse does not come back at the next focus.
  _storage.ClearDeepLink();
  return ProcessDeeplink(deeplink);
}

bool DeeplinkHandler::ProcessDeeplink(const std::string& deeplink) const {
  // A link of 8192 characters still passes. The log gets the length only, not the text.
  if (deeplink.size() > MaxDeeplinkLength) {
    Log::Warning(fmt::format("[deeplink] A link of {} characters is longer than the {} taken, and is dropped",
                             deeplink.size(), MaxDeeplinkLength));
    return false;
  }
  const auto ads = ProjectContext::GetInstance<PlumbayAdsManager>();
  if (deeplink.empty() || ads->IsInterstitialShown() || ads->IsRewardedShown()) return false;
  if (SceneHelper::CurrentScene() != ProjectScenes::Menu || !CanOpenDeepLinkOnMainScene()) return false;
  // Stops at the first feature that opens the link, and gives false when there are no features.
  return std::ranges::any_of(_deeplinkFeatures,
                             [&](const auto& feature) { return feature->TryOpenDeeplink(deeplink); });
}

bool DeeplinkHandler::CanOpenDeepLinkOnMainScene() {
  const auto windows = ProjectContext::TryGetInstance<WindowsManager>();
  const Ref<IWindowController> top = windows ? windows->GetTop() : nullptr;
  // Another window on top, such as a popup, blocks links even though the menu lies beneath it.
  return top && top->ScreenId() == Constants::ScreenId::MainScreen && top->IsShown();
}

}  // namespace plumbay
