/*
 * Puts a tab bar at the foot of the main menu and opens the hub behind its Me button.
 * GameTabBarButtons decides which buttons there are, and both the menu's bar and the hub's take
 * their list from it. MenuTabBar handles clicks on the menu's bar, while a sender made for each
 * opening fills the hub and handles clicks on the bar there. Both show the awards' unwatched
 * count, asked from the same service.
 */
#include "game/app/scenes/menu_tab_bar.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "game/features/awards/awards_wrapper.h"
#include "game/features/daily_challenge/daily_challenge_wrapper.h"
#include "game/screens/settings/settings_window_controller.h"
#include "game/services/sound/sound_manager.h"
#include "modules/awards/ui/awards_screen.h"
#include "modules/core/context/project_context.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/ui/windows/window_controller.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/me_window/me_window_controller.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {
namespace {

constexpr char TabBarTemplate[] = "ui/tab_bar";
constexpr char ToastTemplate[] = "ui/toast";
constexpr char AwardsPanelTemplate[] = "awards/inner_tablet";
// PlaceMenuTabBar finds the bar of an earlier call by this name, so it must stay unique within the
// menu's body.
constexpr char RoomName[] = "TabBarRoom";
constexpr float SpaceHeight = 16;
// The game's blue, under the white cog.
const Color SettingsIconBack = Color::FromBytes(0x2E, 0x86, 0xED);

// Null where the awards are not plugged in, so callers test it before use.
Service<AwardsWrapper> Awards() { return ProjectContext::TryGetInstance<AwardsWrapper>(); }

bool HasAwards() {
  const Service<AwardsWrapper> awards = Awards();
  // The service alone is not enough: the feature may be present but switched off.
  return awards && awards->IsAwardsFeatureEnabled();
}

bool HasDailyChallenge() {
  const auto daily = ProjectContext::TryGetInstance<DailyChallengeWrapper>();
  // The wrapper can be there without a controller, and then there is no calendar to offer.
  return daily && daily->Facade()->DailyChallengeController();
}

void PlayClick() {
  if (const auto sounds = ProjectContext::TryGetInstance<SoundManager>()) sounds->PlayButtonClick();
}

// What the hub shows, and where its buttons lead. One sender and its entries serve one opening.
class MeWindowAppStateSender : public IMeWindowAppStateSender {
 public:
  explicit MeWindowAppStateSender(Ref<WindowsManager> windows) : _windows(std::move(windows)) {
    _elements.ElementsList = {Space(), AwardsEntry(), Space(), SettingsEntry()};
    // Index 1 is the awards entry, after the first space; a change to the order above has to
    // change it too. The default is that same element, not a second copy.
    if (ScreenUtils::IsTablet()) _elements.DefaultElement = _elements.ElementsList[1];
  }

  MeWindowElementsSettings GetElementsSettings(MeWindowController& /*controller*/) override {
    return _elements;
  }

  // Clicks on the hub's own bar. Me is already showing, so it does nothing. Main only goes back,
  // which uncovers the menu. The daily challenge goes back first and then opens the calendar, so
  // the calendar does not stand on top of the hub.
  void OnTabBarClick(TabBarButtonType type) override {
    if (type == TabBarButtonType::Me) return;
    OnBack();
    if (type == TabBarButtonType::DailyChallenge) OpenCalendar();
  }
  void OnClickSound() override { PlayClick(); }
  void OnBack() override {
    if (_windows) _windows->Back();
  }

  // Static, because MenuTabBar opens the calendar from the menu as well, where no sender exists.
  static void OpenCalendar() {
    if (const auto daily = ProjectContext::TryGetInstance<DailyChallengeWrapper>())
      daily->Facade()->OpenCalendar(DailyChallengeAnalytics::ShowCalendarPlacement::start_screen);
  }

 private:
  static MeWindowElement Space() {
    auto space = std::make_shared<MeWindowElementSettingsBase>();
    space->ControlTemplate = Assets::Load<MeWindowControl>("ui/me_window/space");
    space->Height = SpaceHeight;
    return space;
  }

  // The awards' entry takes one of two forms: on a tablet it carries content to show beside the
  // list, and otherwise a press action that opens a separate screen. Its callbacks capture the
  // window manager and not the sender, so they do not depend on the sender's lifetime.
  MeWindowElement AwardsEntry() const {
    auto entry = std::make_shared<MeWindowElementSettingsBase>();
    entry->ControlTemplate = Assets::Load<MeWindowControl>("ui/me_window/big_button");
    entry->Sprite = Assets::Load<Sprite>("art/icons/award");
    entry->LocalizationKeyTitle = entry->LocalizationKeyContentTitle = "awards_title";
    entry->LocalizationKeySubtitile = "me_awards_subtitle";
    entry->GetBadgeCountFunc = [](MeWindowElementModel& /*model*/) {
      // Looked up at each call, so the badge follows the current count, and falls to 0 if the
      // service is gone.
      const Service<AwardsWrapper> awards = Awards();
      return awards ? awards->GetTotalUnwatched() : 0;
    };
    const Ref<awards::AwardsManager> manager = awards::AwardsManager::Instance();
    if (ScreenUtils::IsTablet()) {
      // Beside the list, where the awards' own header would repeat the hub's.
      entry->GetContentTemplateFunc = [](MeWindowElementModel& /*model*/) {
        return Ref<AbstractWindowContent>(Assets::Load<AwardsWindowContentInnerTablet>(AwardsPanelTemplate));
      };
      // A close that the panel asks for leaves the hub, as its back does.
      Action close = [windows = _windows] {
        if (windows) windows->Back();
      };
      entry->ContentSettings =
          AwardsWindowContentData{.AwardsManager = manager, .OnBackButtonClick = std::move(close)};
    } else {
      entry->PressActionDefault = [windows = _windows](MeWindowElementModel& /*model*/) {
        // The awards' screen opens over the hub, so it is asked for with a back button.
        if (windows) AwardsScreenVc::Show(*windows, AwardsScreenData(/*isBackButtonType=*/true));
      };
    }
    return entry;
  }

  MeWindowElement SettingsEntry() const {
    auto entry = std::make_shared<MeWindowElementSettingsBase>();
    entry->ControlTemplate = Assets::Load<MeWindowControl>("ui/me_window/button");
    entry->Sprite = Assets::Load<Sprite>("art/icons/settings");
    entry->SpriteBackColor = SettingsIconBack;
    entry->LocalizationKeyTitle = "settings_title";
    entry->PressActionDefault = [windows = _windows](MeWindowElementModel& /*model*/) {
      if (windows) OpenSettingsWindow(*windows, GScreenName::main_screen);
    };
    return entry;
  }

  Ref<WindowsManager> _windows;
  MeWindowElementsSettings _elements;
};

}  // namespace

// Empty without the awards, as the bar exists to lead to them: the daily challenge alone brings no
// bar. With the awards only, it gives Main and Me; with both, the daily challenge stands between
// them.
std::vector<TabBarButtonType> GameTabBarButtons() {
  if (!HasAwards()) return {};
  std::vector<TabBarButtonType> buttons{TabBarButtonType::Main};
  if (HasDailyChallenge()) buttons.push_back(TabBarButtonType::DailyChallenge);
  buttons.push_back(TabBarButtonType::Me);
  return buttons;
}

// Returns the height that the bar takes up, which the event banner adds to its own offset of 6:
// with a bar of 60 the banner stands at 66, and with none, where this returns 0, at 6.
float PlaceMenuTabBar(IWindowController& mainScreen, WindowsManager& windows) {
  const Ref<SceneObject> view = mainScreen.GetView();
  const std::vector<TabBarButtonType> buttons = GameTabBarButtons();
  if (!view || buttons.empty()) return 0;
  const Ref<SceneObject> body = view->Find("Body");
  const Ref<SceneObject> parent = body ? body : view;
  Ref<SceneObject> room = parent->Find(RoomName);
  if (room) {
    // The menu shows again, from a section that the bar opened over it.
    room->GetComponentInChildren<TabBarController>()->SetButtons(buttons, TabBarButtonType::Main);
  } else {
    room = SceneObject::Create(RoomName, parent);
    const Ref<RectTransform> rect = room->AddComponent<RectTransform>();
    // Anchored along the whole bottom edge with its pivot at the foot, so a width delta of 0 means
    // the parent's full width and the height grows upwards.
    rect->SetAnchors({{0, 0}, {1, 0}});
    rect->SetPivot({0.5F, 0});
    const Ref<TabBarController> tabBar = Instantiate(Assets::Load<TabBarController>(TabBarTemplate), room);
    // The height comes from the bar itself, so the bar is made first. Later calls read it back
    // from the room.
    rect->SetSizeDelta({0, tabBar->GetPreferredHeight()});
    tabBar->SetButtons(buttons, TabBarButtonType::Main);
    // Done only for a new room: Initialize subscribes to the bar, and a second call would have
    // each click handled twice.
    room->AddComponent<MenuTabBar>()->Initialize(tabBar, Ref<WindowsManager>(&windows));
    tabBar->Show();
  }
  return room->GetComponent<RectTransform>()->SizeDelta().y;
}

// The button list is worked out afresh at each opening, so it reflects the features enabled at
// that moment.
void OpenMeWindow(WindowsManager& windows) {
  const Ref<WindowsManager> manager(&windows);
  windows.Open<MeWindowController>(MeWindowSettings{
      .AppStateSender = std::make_shared<MeWindowAppStateSender>(manager),
      .TabBarTemplate = Assets::Load<TabBarController>(TabBarTemplate),
      .ToastTemplate = Assets::Load<ToastController>(ToastTemplate),
      .TabBarButtons = GameTabBarButtons(),
  });
}

void MenuTabBar::Describe(TypeBuilder<MenuTabBar>& type) { type.Base<Behaviour>(); }

// Call it once, with a bar that is not null, since the bar is used at once. The count is shown
// straight away because the awards' subscription brings only later changes.
void MenuTabBar::Initialize(Ref<TabBarController> tabBar, Ref<WindowsManager> windows) {
  _tabBar = std::move(tabBar);
  _windows = std::move(windows);
  _tabBar->Subscribe(Guarded(this, [this](TabBarButtonType type) { OnClick(type); }), PlayClick);
  if (const Service<AwardsWrapper> awards = Awards()) awards->Subscribe(this, &MenuTabBar::ShowUnwatched);
  ShowUnwatched();
}

void MenuTabBar::OnDestroyed() {
  // The service is looked up again, since it may be gone by now, and then there is nothing to
  // leave.
  if (const Service<AwardsWrapper> awards = Awards()) awards->Unsubscribe(this, &MenuTabBar::ShowUnwatched);
}

// Main has no branch: this bar belongs to the menu, which is what Main stands for.
void MenuTabBar::OnClick(TabBarButtonType type) const {
  if (!_windows) return;
  if (type == TabBarButtonType::Me) OpenMeWindow(*_windows);
  if (type == TabBarButtonType::DailyChallenge) MeWindowAppStateSender::OpenCalendar();
}

void MenuTabBar::ShowUnwatched() const {
  const Service<AwardsWrapper> awards = Awards();
  // Without the awards service the badge keeps its last count.
  if (_tabBar && awards) _tabBar->SetBadgeCount(TabBarButtonType::Me, awards->GetTotalUnwatched());
}

}  // namespace plumbay
