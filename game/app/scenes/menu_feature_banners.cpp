#include "game/app/scenes/menu_feature_banners.h"

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/menu_tab_bar.h"
#include "game/features/daily_challenge/daily_challenge_wrapper.h"
#include "game/features/live_ops/live_ops_wrapper.h"
#include "game/features/tournaments/tournaments_wrapper.h"
#include "modules/core/context/project_context.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/dailychallenge/ui/daily_challenge_banner.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/localization/right_to_left/mirroring_components.h"
#include "modules/tournaments/ui/banner/tournaments_banner.h"
#include "modules/ui/windows/window_controller.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

// In the menu's units: below the title, and up from the foot of the screen.
constexpr float DailyBannerGap = 8;
constexpr float EventBannerWidth = 360;
constexpr float EventBannerWidthTablet = 440;
constexpr float EventBannerHeight = 84;
constexpr float EventBannerBottom = 6;
constexpr float TournamentsBannerHeight = 84;
// Between the buttons and the banners above and below them, and between the island and the banners.
constexpr float ButtonsGap = 12;
// Below this height the island's picture is too small to be made out.
constexpr float LeastIslandHeight = 80;

// A window's view is mirrored as a whole for a language that runs from right to left, and each banner mirrors
// itself as well, as a banner over no window must: in a room that undoes the view's mirror, it is mirrored
// once.
Ref<SceneObject> UnmirroredRoom(const Ref<SceneObject>& parent, const std::string& name) {
  const Ref<SceneObject> room = SceneObject::Create(name, parent);
  const Ref<RectTransform> rect = room->AddComponent<RectTransform>();
  rect->SetAnchors({{0, 0}, {1, 1}});
  rect->SetSizeDelta({0, 0});
  room->AddComponent<TransformArabicFixer>();
  return room;
}

// The menu's button column, with its height as the sum of its buttons': the column takes its height from them
// only when it is next laid out. Its height is in its parent's units.
struct ButtonColumn {
  Ref<RectTransform> Rect;
  float Height = 0;

  float Below() const { return Height * Rect->Pivot().y; }
  float Top() const { return Rect->AnchoredPosition().y + Height * (1 - Rect->Pivot().y); }
};

std::optional<ButtonColumn> FindButtons(const SceneObject& room) {
  const Ref<SceneObject> buttons = room.Find("Buttons");
  if (!buttons) return std::nullopt;
  ButtonColumn column{.Rect = buttons->GetComponent<RectTransform>()};
  for (const Ref<SceneObject>& button : buttons->Children()) {
    if (const Ref<RectTransform> rect = button->GetComponent<RectTransform>())
      column.Height += rect->SizeDelta().y;
  }
  column.Height *= buttons->LocalScale().y;
  return column;
}

Ref<SceneObject> BannerRoom(IWindowController& mainScreen) {
  const Ref<SceneObject> view = mainScreen.GetView();
  if (!view) return nullptr;
  const Ref<SceneObject> body = view->Find("Body");
  return body ? body : view;
}

bool PlaceDailyBanner(const Ref<SceneObject>& room, WindowsManager& windows) {
  const auto wrapper = ProjectContext::TryGetInstance<DailyChallengeWrapper>();
  const Ref<DailyChallengeBannerController> original =
      wrapper ? wrapper->Facade()->DcBannerTemplate() : nullptr;
  if (!original) return false;
  const Ref<SceneObject> title = room->Find("Title");
  const Ref<DailyChallengeBannerController> banner =
      Instantiate(original, UnmirroredRoom(title ? title : room, "DailyBannerRoom"));
  const Ref<RectTransform> place = banner->Owner().GetComponent<RectTransform>();
  place->SetAnchors({{0.5F, 0}, {0.5F, 0}});
  place->SetPivot({0.5F, 1});
  place->SetAnchoredPosition({0, -DailyBannerGap});
  const Ref<WindowsManager> menu(&windows);
  banner->Initialize();
  banner->Subscribe([menu] { menu->CloseAll(); }, menu);
  banner->Show();
  return true;
}

// Over the tab bar, when there is one: `foot` is its height.
bool PlaceEventBanner(const Ref<SceneObject>& room, float foot) {
  const auto wrapper = ProjectContext::TryGetInstance<LiveOpsWrapper>();
  const LazyRef<LiveOpsBanner> original =
      wrapper ? wrapper->Facade()->BannerTemplate() : LazyRef<LiveOpsBanner>();
  if (!original) return false;
  const Ref<LiveOpsBanner> banner = Instantiate(original.Load(), UnmirroredRoom(room, "EventBannerRoom"));
  const Ref<RectTransform> place = banner->GetComponent<RectTransform>();
  place->SetAnchors({{0.5F, 0}, {0.5F, 0}});
  place->SetPivot({0.5F, 0});
  place->SetSizeDelta(
      {ScreenUtils::IsTablet() ? EventBannerWidthTablet : EventBannerWidth, EventBannerHeight});
  place->SetAnchoredPosition({0, foot + EventBannerBottom});
  // The buttons stand on the banner, which on a screen wider than high would otherwise reach up to them.
  if (const std::optional<ButtonColumn> buttons = FindButtons(*room)) {
    const Vector2 anchor{buttons->Rect->AnchorMin().x, 0};
    buttons->Rect->SetAnchors({anchor, anchor});
    buttons->Rect->SetAnchoredPosition(
        {0, foot + EventBannerBottom + EventBannerHeight + ButtonsGap + buttons->Below()});
  }
  banner->Initialize();
  banner->Show();
  banner->Subscribe();
  return true;
}

// Over the play button, where the island made room for it.
bool PlaceTournamentsBanner(const Ref<SceneObject>& room) {
  const auto wrapper = ProjectContext::TryGetInstance<TournamentsWrapper>();
  const Ref<SceneObject> original = wrapper ? wrapper->Facade()->BannerTemplate() : nullptr;
  const std::optional<ButtonColumn> buttons = FindButtons(*room);
  if (!original || !buttons) return false;
  const Ref<TournamentsBanner> banner = Instantiate(original, room)->GetComponent<TournamentsBanner>();
  if (!banner) return false;
  const Ref<RectTransform> place = banner->GetComponent<RectTransform>();
  const float anchorY = buttons->Rect->AnchorMin().y;
  place->SetAnchors({{0.5F, anchorY}, {0.5F, anchorY}});
  place->SetPivot({0.5F, 0});
  place->SetSizeDelta(
      {ScreenUtils::IsTablet() ? EventBannerWidthTablet : EventBannerWidth, TournamentsBannerHeight});
  place->SetAnchoredPosition({0, buttons->Top() + ButtonsGap});
  banner->Initialize();
  banner->Show();
  banner->Subscribe();
  return true;
}

float DailyBannerDepth(const SceneObject& title) {
  const Ref<SceneObject> room = title.Find("DailyBannerRoom");
  const Ref<DailyChallengeAbstractBanner> banner =
      room ? room->GetComponentInChildren<DailyChallengeAbstractBanner>(Search::IncludeInactive) : nullptr;
  return banner ? DailyBannerGap + banner->GetComponent<RectTransform>()->SizeDelta().y : 0;
}

Ref<RectTransform> TournamentsBannerPlace(const SceneObject& room) {
  const Ref<TournamentsBanner> banner =
      room.GetComponentInChildren<TournamentsBanner>(Search::IncludeInactive);
  return banner ? banner->GetComponent<RectTransform>() : nullptr;
}

// What stands at the foot of the screen, from the bottom up, with `gap` between each and the next: the
// event's banner stays over the tab bar, and the buttons, where they stand on it, and the tournament's banner
// follow. Returns the top of the last.
float StackFoot(const SceneObject& room, ButtonColumn& buttons, float gap) {
  if (const Ref<SceneObject> events = room.Find("EventBannerRoom")) {
    const Ref<LiveOpsBanner> banner = events->GetComponentInChildren<LiveOpsBanner>(Search::IncludeInactive);
    if (banner) {
      const Ref<RectTransform> place = banner->GetComponent<RectTransform>();
      buttons.Rect->SetAnchoredPosition(
          {0, place->AnchoredPosition().y + EventBannerHeight + gap + buttons.Below()});
    }
  }
  float top = buttons.Top();
  if (const Ref<RectTransform> tournaments = TournamentsBannerPlace(room)) {
    tournaments->SetAnchoredPosition({0, top + gap});
    top += gap + TournamentsBannerHeight;
  }
  return top;
}

// The island shrinks into the room left between what stands on the buttons and what hangs under the title, so
// that its picture meets neither. Where that room is too small for the picture to be made out, the island is
// left out, and what stands at the foot shares its room out evenly, as a taller screen would show them.
void FitIsland(const SceneObject& room) {
  const Ref<SceneObject> island = room.Find("Island");
  const Ref<SceneObject> title = room.Find("Title");
  std::optional<ButtonColumn> buttons = FindButtons(room);
  if (!island || !title || !buttons) return;
  const float bottom = StackFoot(room, *buttons, ButtonsGap) + ButtonsGap;
  const Ref<RectTransform> rect = island->GetComponent<RectTransform>();
  const Ref<RectTransform> titleRect = title->GetComponent<RectTransform>();
  const float titleBottom = titleRect->AnchorMin().y;
  const float depth = DailyBannerDepth(*title);
  rect->SetAnchors({{rect->AnchorMin().x, buttons->Rect->AnchorMin().y}, {rect->AnchorMax().x, titleBottom}});
  rect->SetOffsets({0, bottom}, {0, -depth - ButtonsGap});

  // From the buttons' anchor, as the island's bottom is.
  const float height = room.GetComponent<RectTransform>()->Height();
  const float ceiling =
      (titleBottom - buttons->Rect->AnchorMin().y) * height + titleRect->OffsetMin().y - depth;
  const bool isSeen = ceiling - ButtonsGap - bottom >= LeastIslandHeight;
  island->SetActive(isSeen);
  if (isSeen) return;
  // The lowest of the stack stays; the gaps above it, inside the stack and under the title, share the room.
  const bool buttonsMove = room.Find("EventBannerRoom") != nullptr;
  const int gaps = 1 + (buttonsMove ? 1 : 0) + (TournamentsBannerPlace(room) ? 1 : 0);
  const float shared = static_cast<float>(gaps - 1) * ButtonsGap + ceiling - (bottom - ButtonsGap);
  StackFoot(room, *buttons, std::max(0.0F, shared / static_cast<float>(gaps)));
}

}  // namespace

void PlaceFeatureBanners(IWindowController& mainScreen, WindowsManager& windows) {
  const Ref<SceneObject> room = BannerRoom(mainScreen);
  if (!room) return;
  const float foot = PlaceMenuTabBar(mainScreen, windows);
  bool placed = false;
  if (!room->GetComponentInChildren<DailyChallengeAbstractBanner>(Search::IncludeInactive))
    placed |= PlaceDailyBanner(room, windows);
  if (!room->GetComponentInChildren<LiveOpsBanner>(Search::IncludeInactive))
    placed |= PlaceEventBanner(room, foot);
  // After the event banner, which may lift the buttons that it stands on.
  if (!room->GetComponentInChildren<TournamentsBanner>(Search::IncludeInactive))
    placed |= PlaceTournamentsBanner(room);
  if (!placed) return;
  FitIsland(*room);
  // Laid out again for each new shape of the screen, which the window may give the menu while it shows.
  const Ref<RectTransform> whole = room->GetComponent<RectTransform>();
  whole->SizeChanged.Add(whole.Get(), [room = Ref<SceneObject>(room)] {
    if (room) FitIsland(*room);
  });
}

}  // namespace plumbay
