/*
 * Runs the awards window: a header over a viewer of tabs, with segmented controls when there is
 * more than one tab. The view controller forwards the window's events to its content, which passes
 * them to the segmented controls, the toast and the viewer. A tap on a segment and a swipe in the
 * viewer both end in ChangeTab, which moves the current index and marks the new tab watched.
 * Indexes are positions in the tab list that ShowLogic rebuilds at each show. OnInit must come
 * before ShowLogic, which decides on the segmented controls that subscribing then relies on.
 */
#include "modules/awards/ui/awards_screen.h"

#include "engine/base/format.h"
#include "engine/ui/controls/button.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/ui/awards_toast.h"
#include "modules/awards/ui/palette.h"
#include "modules/awards/ui/tabs_viewer.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/ui/screen/safe_area.h"
#include "modules/ui/transitions/slide_transitions.h"
#include "modules/ui_elements/segmented_control/segmented_controls_v2.h"

namespace plumbay {

using awards::AwardsManager;
using awards::AwardsTabType;
using awards::AwardType;

namespace {

// Every tab other than Challenges counts as Event, and a newly added tab type would too.
AwardType KindOf(AwardsTabType tab) {
  return tab == AwardsTabType::Challenges ? AwardType::Challenge : AwardType::Event;
}

// A count of 0 gives no badge at all instead of a badge reading 0.
std::optional<std::string> BadgeOf(int count) {
  return count == 0 ? std::nullopt : std::optional(ToText(count));
}

}  // namespace

// An empty transition is replaced here, so that OnDone has one to hand to Back.
AwardsScreenData::AwardsScreenData(bool isBackButtonType, WindowTransition closeTransition)
    : IsBackButtonType(isBackButtonType),
      CloseTransition(closeTransition ? std::move(closeTransition)
                                      : std::make_shared<MirelTransition>(
                                            MirelTransitionType::Back, MirelTransitionDirection::UpToDown)) {}

void AwardsHeaderPanel::Describe(TypeBuilder<AwardsHeaderPanel>& type) {
  type.Base<UiComponent>()
      .Field("backButton", &AwardsHeaderPanel::_backButton)
      .Field("doneButton", &AwardsHeaderPanel::_doneButton);
}

void AwardsHeaderPanel::Setup(bool useBackButton) const {
  _backButton->SetActive(useBackButton);
  _doneButton->SetActive(!useBackButton);
}

void AwardsWindowContentBase::Describe(TypeBuilder<AwardsWindowContentBase>& type) {
  type.Base<AbstractWindowContent>()
      .Field("toastController", &AwardsWindowContentBase::_toastController)
      .Field("segmentedControls", &AwardsWindowContentBase::_segmentedControls)
      .Field("segmentedControlsGO", &AwardsWindowContentBase::_segmentedControlsGO)
      .OptionalField("separator", &AwardsWindowContentBase::_separator)
      .Field("viewer", &AwardsWindowContentBase::_viewer)
      .Field("viewerRT", &AwardsWindowContentBase::_viewerRT)
      .Field("viewerOffsetWithoutSegmented", &AwardsWindowContentBase::_viewerOffsetWithoutSegmented)
      .Field("viewerOffsetWithSegmented", &AwardsWindowContentBase::_viewerOffsetWithSegmented);
}

AwardsWindowContentBase::AwardsWindowContentBase() = default;
// Defined here, where awards_toast.h makes the toast controller a complete type, as deleting the
// object that _toast owns requires.
AwardsWindowContentBase::~AwardsWindowContentBase() = default;

void AwardsWindowContentBase::RequestClickSound() const {
  if (_awardManager && _awardManager->Sounds()) {
    _awardManager->Sounds()->SoundRequest(awards::AwardsSoundPlacements::click);
  }
}

void AwardsWindowContentBase::OnInit(const std::any& data) {
  // The cast needs exactly this type and throws std::bad_any_cast for anything else.
  _data = std::any_cast<AwardsWindowContentData>(data);
  _awardManager = _data.AwardsManager;
  // A toast controller passed in by the host replaces the content's own; AwardsScreenVc passes
  // null and so keeps it. This has to happen before _toast is built below, which takes the chosen
  // one.
  if (_data.ToastController) _toastController = _data.ToastController;
  _viewer->Initialize(_awardManager);
  _toast = std::make_unique<awards::AwardsToastController>(_awardManager, _toastController);
}

void AwardsWindowContentBase::ShowLogic() {
  awards::Analytics::Open();
  awards::Palette::Configure();
  const std::vector<std::pair<AwardsTabType, int>> tabs = _awardManager->GetAllTabsWithCount();
  _tabs.clear();
  for (const auto& [tab, count] : tabs) _tabs.push_back(tab);
  _withSegmentControls = _tabs.size() > 1;
  _awardManager->CheckUnwatched(/*disableNotify=*/true);
  // The index survives from the previous show, and there may be fewer tabs now: index 1 with one
  // tab left falls back to 0. With no tabs it is 0 as well, which is then not a valid position.
  if (_currentIndex >= static_cast<int>(_tabs.size())) _currentIndex = 0;
  // Needs the tab list, the segment flag and the corrected index, all of which are settled above.
  ConfigureSegmentedAndHeights(tabs);
  ConfigureSeparator();
  ConfigureSafeArea();
  // Connected after the segmented controls are set up, because the handler writes to their badges,
  // and before SetTabWatched below, so that a change of count it causes can reach them.
  _unwatchedChanges = _awardManager->UnwatchedCountChanged.Connect([this] { OnUnwatchedCountChanged(); });
  _toast->OnShowScreen();
  // With no kind of award switched on there is no tab to show, only the header over an empty viewer.
  if (!_tabs.empty()) {
    _awardManager->SetTabWatched(_tabs[_currentIndex]);
    _toast->AddAwardType(KindOf(_tabs[_currentIndex]));
  }
  _viewer->ShowLogic(_tabs, _currentIndex, _withSegmentControls);
}

// The viewer and the separator both take their offset from here, so they stay aligned with or
// without the segmented controls.
Vector2 AwardsWindowContentBase::ViewerOffset() const {
  return _withSegmentControls ? _viewerOffsetWithSegmented : _viewerOffsetWithoutSegmented;
}

void AwardsWindowContentBase::ConfigureSegmentedAndHeights(
    const std::vector<std::pair<AwardsTabType, int>>& tabs) {
  _segmentedControlsGO->SetActive(_withSegmentControls);
  if (_withSegmentControls) InitializeSegmented(tabs);
  _viewerRT->SetOffsetMax(ViewerOffset());
}

void AwardsWindowContentBase::ConfigureSeparator() {
  if (_separator) _separator->SetAnchoredPosition(ViewerOffset());
}

void AwardsWindowContentBase::InitializeSegmented(const std::vector<std::pair<AwardsTabType, int>>& tabs) {
  SegmentedControlsSetupV2 setup;
  // The segments are added in the order of _tabs, so the index given to OnClick is also a position
  // in _tabs.
  for (const auto& [tab, count] : tabs)
    setup.Segments.push_back({_awardManager->GetLocalizedTab(tab), BadgeOf(count)});
  setup.OnClick = Guarded(this, [this](int index) { OnTabClick(index); });
  setup.Selection = _currentIndex;
  // Subscribing is left to OnSubscribe, which calls Subscribe on the controls itself.
  setup.Subscribed = false;
  _segmentedControls->Init(std::move(setup));
}

void AwardsWindowContentBase::OnUnwatchedCountChanged() const {
  // With fewer than two tabs the segmented controls were not set up for this show, so there are no
  // badges to write.
  if (!_withSegmentControls) return;
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    _segmentedControls->SetControlBadge(static_cast<int>(i),
                                        BadgeOf(_awardManager->GetUnwatchedCountByTab(_tabs[i])));
  }
}

// The callers must have checked the index, as it is used on _tabs without a test. The badges are
// refreshed before the new tab is marked watched, so a count changed by that step shows on them
// only through UnwatchedCountChanged.
void AwardsWindowContentBase::ChangeTab(int newIndex) {
  _toast->SetAwardType(KindOf(_tabs[newIndex]));
  _currentIndex = newIndex;
  OnUnwatchedCountChanged();
  _awardManager->SetTabWatched(_tabs[newIndex]);
  TabChanged();
}

void AwardsWindowContentBase::OnTabClick(int newIndex) {
  RequestClickSound();
  _segmentedControls->SelectControl(newIndex, true);
  // A tap on the current tab still plays the sound and selects its segment, but goes no further.
  if (newIndex == _currentIndex || newIndex < 0 || newIndex >= static_cast<int>(_tabs.size())) return;
  // Set before the viewer moves, so that a TabActivated raised within Select finds the toast
  // already on the new kind. ChangeTab sets the same kind again afterwards.
  _toast->SetAwardType(KindOf(_tabs[newIndex]));
  _viewer->Select(newIndex);
  ChangeTab(newIndex);
}

// The viewer reports this change itself, so only the segmented controls have to follow and Select
// is not called. The check comes first here, so a report of the current tab makes no sound.
void AwardsWindowContentBase::OnSwiped(int newIndex) {
  if (newIndex == _currentIndex || newIndex < 0 || newIndex >= static_cast<int>(_tabs.size())) return;
  RequestClickSound();
  if (_withSegmentControls) _segmentedControls->SelectControl(newIndex, true);
  ChangeTab(newIndex);
}

// Adds the tab's kind to the toast without changing the current tab. The change itself comes
// through OnSwiped or OnTabClick, where ChangeTab sets a single kind.
void AwardsWindowContentBase::OnActivated(int index) {
  if (index >= 0 && index < static_cast<int>(_tabs.size())) _toast->AddAwardType(KindOf(_tabs[index]));
}

void AwardsWindowContentBase::HideLogic() {
  _toast->OnHideScreen(false);
  // Dropping the connection keeps count changes from touching the badges while the window is
  // hidden; the next ShowLogic makes a new one.
  _unwatchedChanges = {};
  _viewer->HideLogic();
}

// OnUnsubscribe has to undo each step here. Both test the segment flag, so ShowLogic, which sets
// it, must run before this and not between the two.
void AwardsWindowContentBase::OnSubscribe() {
  if (_withSegmentControls) _segmentedControls->Subscribe();
  _toast->Subscribe();
  _viewer->TabChanged.Add(this, &AwardsWindowContentBase::OnSwiped);
  _viewer->TabActivated.Add(this, &AwardsWindowContentBase::OnActivated);
  _viewer->Subscribe();
}

void AwardsWindowContentBase::OnUnsubscribe() {
  if (_withSegmentControls) _segmentedControls->Unsubscribe();
  _toast->Unsubscribe();
  _viewer->TabChanged.Remove(this, &AwardsWindowContentBase::OnSwiped);
  _viewer->TabActivated.Remove(this, &AwardsWindowContentBase::OnActivated);
  _viewer->Unsubscribe();
}

void AwardsWindowContentBase::OnUnload() { _toast->OnUnloadScreen(); }

void AwardsWindowContentBase::OnOrientationChanged() {
  if (_withSegmentControls) _segmentedControls->OnRotate();
  if (_toastController->IsActiveAndEnabled()) _toastController->OnOrientationChanged();
  _viewer->OnOrientationChanged();
}

void AwardsWindowContentBase::BeforeHideWithTransition() const { _toast->OnHideScreen(true); }

void AwardsWindowContent::Describe(TypeBuilder<AwardsWindowContent>& type) {
  type.Base<AwardsWindowContentBase>()
      .Field("closeButtons", &AwardsWindowContent::_closeButtons)
      .OptionalField("safeArea", &AwardsWindowContent::_safeArea);
}

void AwardsWindowContent::OnSubscribe() {
  AwardsWindowContentBase::OnSubscribe();
  // Cleared first, so that subscribing twice does not leave two handlers on one button.
  _closeClicks.clear();
  for (const Ref<Button>& button : _closeButtons) {
    _closeClicks.push_back(button->Clicked.Connect([this] {
      if (_data.OnBackButtonClick) _data.OnBackButtonClick();
    }));
  }
}

void AwardsWindowContent::OnUnsubscribe() {
  AwardsWindowContentBase::OnUnsubscribe();
  _closeClicks.clear();
}

void AwardsWindowContent::ConfigureSafeArea() {
  // The field is optional, and tablets skip the safe area even when it is set.
  if (_safeArea && !ScreenUtils::IsTablet()) _safeArea->Apply();
}

void AwardsWindowContentInnerTablet::Describe(TypeBuilder<AwardsWindowContentInnerTablet>& type) {
  type.Base<AwardsWindowContentBase>()
      .Field("innerContentRt", &AwardsWindowContentInnerTablet::_innerContentRt)
      .Field("innerContentBgRt", &AwardsWindowContentInnerTablet::_innerContentBgRt)
      .Field("offsetXPortrait", &AwardsWindowContentInnerTablet::_offsetXPortrait)
      .Field("offsetXLandscape", &AwardsWindowContentInnerTablet::_offsetXLandscape);
}

void AwardsWindowContentInnerTablet::ConfigurePanelWidth() const {
  const float offset = ScreenUtils::IsLandscape() ? _offsetXLandscape : _offsetXPortrait;
  for (const Ref<RectTransform>& rect : {_innerContentRt, _innerContentBgRt}) {
    // The offset is applied as a negative size. If the anchors stretch across the parent, an
    // offset of 80 in a parent 1000 wide leaves 920. The height is read back and kept.
    rect->SetSizeDelta({-offset, rect->SizeDelta().y});
  }
}

// The width is set before the base shows the tabs, so that whatever measures the panel during the
// show sees its final size. A change of orientation keeps the same order.
void AwardsWindowContentInnerTablet::ShowLogic() {
  ConfigurePanelWidth();
  AwardsWindowContentBase::ShowLogic();
}

void AwardsWindowContentInnerTablet::OnOrientationChanged() {
  ConfigurePanelWidth();
  AwardsWindowContentBase::OnOrientationChanged();
}

// Here the separator is hidden when there are no segmented controls, where the base moves it
// instead.
void AwardsWindowContentInnerTablet::ConfigureSeparator() {
  if (_separator) _separator->Owner().SetActive(_withSegmentControls);
}

void AwardsScreenVc::Describe(TypeBuilder<AwardsScreenVc>& type) {
  type.Base<AbstractWindowViewController>()
      .Field("headerPanel", &AwardsScreenVc::_headerPanel)
      .Field("awardsWindowContent", &AwardsScreenVc::_awardsWindowContent);
}

Ref<AwardsScreenVc> AwardsScreenVc::Show(IWindowsManager& windows, std::optional<AwardsScreenData> data) {
  return windows.Open<AwardsScreenVc>(data);
}

AwardsWindowContentBase& AwardsScreenVc::Content() const { return *_awardsWindowContent; }

void AwardsScreenVc::OnInit() {
  _awardManager = AwardsManager::Instance();
  _awardsWindowContent->OnInit(
      AwardsWindowContentData{_awardManager, Guarded(this, [this] { OnDone(); }), nullptr});
}

void AwardsScreenVc::ShowLogic(Action onComplete) {
  _headerPanel->Setup(_data.IsBackButtonType);
  _awardsWindowContent->ShowLogic();
  AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void AwardsScreenVc::OnSubscribe() {
  _awardsWindowContent->OnSubscribe();
  // Escape takes the same path as the close buttons. OnUnsubscribe clears it, so it works only
  // while the screen is subscribed.
  _manager->SetOnEscape(Guarded(this, [this] { OnDone(); }));
}

void AwardsScreenVc::OnUnsubscribe() {
  _awardsWindowContent->OnUnsubscribe();
  _manager->SetOnEscape(nullptr);
}

void AwardsScreenVc::HideLogic(Action onComplete) {
  _awardsWindowContent->HideLogic();
  AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void AwardsScreenVc::OnUnload() {
  _awardsWindowContent->OnUnload();
  AbstractWindowViewController::OnUnload();
}

void AwardsScreenVc::OnOrientationChanged(MirelScreenOrientation orientation) {
  AbstractWindowViewController::OnOrientationChanged(orientation);
  _awardsWindowContent->OnOrientationChanged();
}

void AwardsScreenVc::OnDone() {
  if (_awardManager && _awardManager->Sounds()) {
    _awardManager->Sounds()->SoundRequest(awards::AwardsSoundPlacements::click);
  }
  awards::Analytics::Action(awards::AwardsActions::back);
  // The transition comes from the data the screen was opened with. The toast is told of the hide
  // with true right after this call, while HideLogic tells it with false.
  _manager->Back(_data.CloseTransition);
  _awardsWindowContent->BeforeHideWithTransition();
}

}  // namespace plumbay
