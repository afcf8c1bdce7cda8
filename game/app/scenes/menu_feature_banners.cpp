#include "game/app/scenes/menu_feature_banners.h"

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/features/daily_challenge/daily_challenge_wrapper.h"
#include "game/features/live_ops/live_ops_wrapper.h"
#include "modules/core/context/project_context.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/dailychallenge/ui/daily_challenge_banner.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/ui/windows/window_controller.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

// In the menu's units: below the title, and up from the foot of the screen.
constexpr float DailyBannerGap = 8;
constexpr float EventBannerWidth = 360;
constexpr float EventBannerWidthTablet = 440;
constexpr float EventBannerHeight = 96;
constexpr float EventBannerBottom = 16;

Ref<SceneObject> BannerRoom(IWindowController& mainScreen) {
  const Ref<SceneObject> view = mainScreen.GetView();
  if (!view) return nullptr;
  const Ref<SceneObject> body = view->Find("Body");
  return body ? body : view;
}

void PlaceDailyBanner(const Ref<SceneObject>& room, WindowsManager& windows) {
  const auto wrapper = ProjectContext::TryGetInstance<DailyChallengeWrapper>();
  const Ref<DailyChallengeBannerController> original =
      wrapper ? wrapper->Facade()->DcBannerTemplate() : nullptr;
  if (!original) return;
  const Ref<SceneObject> title = room->Find("Title");
  const Ref<DailyChallengeBannerController> banner = Instantiate(original, title ? title : room);
  const Ref<RectTransform> place = banner->Owner().GetComponent<RectTransform>();
  place->SetAnchors({{0.5F, 0}, {0.5F, 0}});
  place->SetPivot({0.5F, 1});
  place->SetAnchoredPosition({0, -DailyBannerGap});
  const Ref<WindowsManager> menu(&windows);
  banner->Initialize();
  banner->Subscribe([menu] { menu->CloseAll(); }, menu);
  banner->Show();
}

void PlaceEventBanner(const Ref<SceneObject>& room) {
  const auto wrapper = ProjectContext::TryGetInstance<LiveOpsWrapper>();
  const LazyRef<LiveOpsBanner> original =
      wrapper ? wrapper->Facade()->BannerTemplate() : LazyRef<LiveOpsBanner>();
  if (!original) return;
  const Ref<LiveOpsBanner> banner = Instantiate(original.Load(), room);
  const Ref<RectTransform> place = banner->GetComponent<RectTransform>();
  place->SetAnchors({{0.5F, 0}, {0.5F, 0}});
  place->SetPivot({0.5F, 0});
  place->SetSizeDelta(
      {ScreenUtils::IsTablet() ? EventBannerWidthTablet : EventBannerWidth, EventBannerHeight});
  place->SetAnchoredPosition({0, EventBannerBottom});
  banner->Initialize();
  banner->Show();
  banner->Subscribe();
}

}  // namespace

void PlaceFeatureBanners(IWindowController& mainScreen, WindowsManager& windows) {
  const Ref<SceneObject> room = BannerRoom(mainScreen);
  if (!room) return;
  if (!room->GetComponentInChildren<DailyChallengeAbstractBanner>(Search::IncludeInactive))
    PlaceDailyBanner(room, windows);
  if (!room->GetComponentInChildren<LiveOpsBanner>(Search::IncludeInactive)) PlaceEventBanner(room);
}

}  // namespace plumbay
