// The controller's operations that face the game: the ways to the event screen, from the game's screens and
// from deep links, and the levels pack's entries.
#include <algorithm>
#include <stdexcept>

#include "modules/core/screen/screen_utils.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/event/packages_validation_manager.h"
#include "modules/liveops/ui/components/live_ops_bundle_data.h"
#include "modules/liveops/ui/screens/event_screen_base.h"
#include "modules/ui/catalogues/ui_scene_settings.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

LiveOpsAnalytics::OpenPlacement AnalyticsPlacement(LiveOpsScreenPlacement placement) {
  using enum LiveOpsScreenPlacement;
  using Open = LiveOpsAnalytics::OpenPlacement;
  switch (placement) {
    case Tutorial:
    case RewardPopup:
      return Open::none;
    case GameScreen:
      return Open::g_event_gamescreen;
    case WinScreen:
      return Open::g_event_winscreen;
    case Banner:
      return Open::g_event_banner_active;
    case LoseScreen:
      return Open::g_event_losescreen;
    case Deeplink:
      return Open::g_event_deeplink;
    default:
      throw std::out_of_range("placement");
  }
}

bool HasEventScreen(const LiveOpsBundleData* bundle) {
  return bundle && bundle->UiScreenSettings &&
         bundle->UiScreenSettings->Find(TemplateKind::ViewController, TypeOf<LiveOpsEventScreenBase>(),
                                        ScreenUtils::IsTablet(), MirelScreenOrientation::Everything);
}

}  // namespace

bool LiveOpsController::OpenLiveOpsEventScreen(LiveOpsScreenPlacement placement) {
  if (!_currentEvent || !_currentEvent->IsEventInitialized() ||
      !_currentEvent->PackagesValidation().IsPackagesValidAll()) {
    return false;
  }
  const EventScreenSettings settings{.Placement = AnalyticsPlacement(placement), .OpenPlacement = placement};
  const Ref<WindowsManager> windows = GetWindowsManager();
  if (!windows || !HasEventScreen(CurrentEventBundleData().Get())) return false;
  windows->Open<LiveOpsEventScreenBase>(settings);
  return true;
}

bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(const std::string& deeplink) {
  bool opened = false;
  if (const auto link = LiveOpsDeeplink::Parse(deeplink); link && link->IsLiveOpsLink()) {
    LiveOpsDeeplinkType type{};
    int eventId = 0;
    if (link->IsEventTypeParameter(type)) {
      opened = OpenLiveOpsScreenFromDeeplink(type);
    } else if (link->IsEventIdParameter(eventId)) {
      opened = OpenLiveOpsScreenFromDeeplink(eventId);
    } else {
      opened = OpenLiveOpsScreenFromDeeplink();
    }
  }
  LiveOpsAnalytics::LiveopsDeeplink(deeplink, opened);
  return opened;
}

bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(LiveOpsDeeplinkType type) {
  if (!_currentEvent || _currentEvent->IsStartEvent()) return false;
  if (type == LiveOpsDeeplinkType::universal && !_currentEvent->IsUniversal()) return false;
  if (type == LiveOpsDeeplinkType::themed && _currentEvent->IsUniversal()) return false;
  return OpenLiveOpsScreenFromDeeplink();
}

bool LiveOpsController::OpenLiveOpsScreenFromDeeplink(int eventId) {
  return eventId == CurrentEventId() && OpenLiveOpsScreenFromDeeplink();
}

bool LiveOpsController::OpenLiveOpsScreenFromDeeplink() {
  return _currentEvent && _currentEvent->State() == LiveOpsEventState::Started &&
         OpenLiveOpsEventScreen(LiveOpsScreenPlacement::Deeplink);
}

void LiveOpsController::RecordOnBoardingStep(std::string_view step) {
  constexpr int TotalSteps = 6;
  if (!_currentEvent) return;
  std::vector<std::string>& steps = _currentEvent->Progress()->CompletedOnBoardingSteps;
  if (std::ranges::find(steps, step) != steps.end()) return;
  LiveOpsAnalytics::LiveOpsOnBoarding(CurrentEventAnalyticsId(), CurrentEventId(), step, TotalSteps,
                                      CurrentSegment());
  steps.emplace_back(step);
}

std::optional<Bytes> LiveOpsController::GetLevelBytes(const std::string& levelId) const {
  const LiveOpsEventConfig* config = CurrentEventConfig();
  if (!config || !config->level_pack || levelId.empty()) return std::nullopt;
  return _resourceManager->LoadZorBytes(config->level_pack->id, LiveOpsResourceType::LevelsPack, levelId);
}

}  // namespace plumbay
