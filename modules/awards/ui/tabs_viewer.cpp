/*
 * Builds the award tabs on first request, keeps them by type and shows the requested ones. `_tabs`
 * holds the tabs of the last ShowLogic in the order asked for, and each index here is a position
 * in that list, not a tab type. ShowLogic stores the index, prepares the tabs, lets the subclass
 * lay out their rectangles and then calls OnShow on the current one. The paged viewer also decides
 * there whether swipes are used, so its ShowLogic has to come before Subscribe. The inner tablet
 * viewer stacks the tabs and animates one sequence per switch.
 */
#include "modules/awards/ui/tabs_viewer.h"

#include "engine/ui/controls/scroll_view.h"
#include "modules/awards/awards_manager.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/ui/screen/safe_area.h"

namespace plumbay {

using awards::AwardsTabType;

namespace {

// A hidden group is only transparent and deaf to input; its object stays active, so it can be
// faded in later without being set up again.
void ShowGroup(const Ref<CanvasGroup>& group, bool shown) {
  if (!group) return;
  group->SetAlpha(shown ? 1 : 0);
  group->SetInteractable(shown);
  group->SetBlocksRaycasts(shown);
}

}  // namespace

void AwardsTabsViewerBase::Describe(TypeBuilder<AwardsTabsViewerBase>& type) {
  type.Base<UiComponent>()
      .Field("rootRt", &AwardsTabsViewerBase::_rootRt)
      .Field("parent", &AwardsTabsViewerBase::_parent)
      .Field("tabChallenges", &AwardsTabsViewerBase::_tabChallenges)
      .Field("tabEvents", &AwardsTabsViewerBase::_tabEvents);
}

std::vector<Ref<RectTransform>> AwardsTabsViewerBase::PrepareTabs(const std::vector<AwardsTabType>& tabs) {
  _tabs.clear();
  for (const AwardsTabType type : tabs) {
    // The lookup adds an empty entry for a type seen for the first time, and the assignment below
    // fills that same entry through the reference. Later calls find the tab and only configure it
    // again.
    Ref<AwardsTabAbstract>& tab = _instantiatedTabs[type];
    if (tab) {
      ConfigureTab(*tab);
    } else {
      tab = Instantiate(type == AwardsTabType::Challenges ? _tabChallenges : _tabEvents, &_parent->Owner());
      ConfigureTabCreated(*tab);
    }
    _tabs.push_back(tab);
  }
  return GetTabsRts();
}

std::vector<Ref<RectTransform>> AwardsTabsViewerBase::GetTabsRts() const {
  std::vector<Ref<RectTransform>> rects;
  for (const Ref<AwardsTabAbstract>& tab : _tabs) rects.emplace_back(&tab->Rectangle());
  return rects;
}

void AwardsTabsViewerBase::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex,
                                     bool withSegmented) {
  // Set before the layout, because the paged viewer's ShowTabsRects reads it to choose the page to
  // open on.
  _currentIndex = tabIndex;
  _withSegmented = withSegmented;
  ShowTabsRects(PrepareTabs(tabs));
  // An index outside the list is allowed: the tabs are laid out and none gets OnShow.
  if (_currentIndex >= 0 && _currentIndex < static_cast<int>(_tabs.size())) _tabs[_currentIndex]->OnShow();
}

void AwardsTabsViewerBase::HideLogic() {
  for (const Ref<AwardsTabAbstract>& tab : _tabs) {
    if (!tab->IsShowed()) continue;
    tab->Scroller().StopMovement();
    tab->OnHide();
  }
}

void AwardsTabsViewerBase::OnOrientationChanged() {
  for (const Ref<AwardsTabAbstract>& tab : _tabs) {
    if (!tab->IsShowed()) continue;
    tab->Init();
    tab->SetupScroller();
  }
}

void AwardsTabsViewerBase::Select(int index) {
  _currentIndex = index;
  if (index >= 0 && index < static_cast<int>(_tabs.size())) _tabs[index]->OnShow();
}

void AwardsTabsViewerBase::ResetCurrentScroller() {
  if (_currentIndex >= 0 && _currentIndex < static_cast<int>(_tabs.size()))
    _tabs[_currentIndex]->ResetScroller();
}

void AwardsTabsViewer::Describe(TypeBuilder<AwardsTabsViewer>& type) {
  type.Base<AwardsTabsViewerBase>()
      .Field("pagesViewer", &AwardsTabsViewer::_pagesViewer)
      .Field("isSwipesEnabled", &AwardsTabsViewer::_isSwipesEnabled)
      .Field("scrollRect", &AwardsTabsViewer::_scrollRect)
      .Field("dragListener", &AwardsTabsViewer::_dragListener)
      .OptionalField("safeArea", &AwardsTabsViewer::_safeArea);
}

void AwardsTabsViewer::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex, bool withSegmented) {
  // Needs the manager from Initialize; without one, swipes are off. Subscribe and Unsubscribe both
  // test this flag, so a pair of them must see the same value.
  _useSwipes = _awardsManager && _awardsManager->Settings().EnabledSwipes && _isSwipesEnabled;
  _scrollRect->SetEnabled(_useSwipes);
  AwardsTabsViewerBase::ShowLogic(tabs, tabIndex, withSegmented);
}

void AwardsTabsViewer::ShowTabsRects(const std::vector<Ref<RectTransform>>& rects) {
  _pagesViewer->Show(rects, _rootRt->Width(), _currentIndex);
}

void AwardsTabsViewer::ConfigureTabCreated(AwardsTabAbstract& tab) {
  // Done once per tab, since the tab keeps its scroller for the viewer's life; the safe area and
  // the mode are set again at each ShowLogic.
  tab.Scroller().SetParentCompoments(_scrollRect, _dragListener);
  ConfigureTab(tab);
}

void AwardsTabsViewer::ConfigureTab(AwardsTabAbstract& tab) {
  tab.SetSafeAreaData(!ScreenUtils::IsTablet(), _safeArea);
  tab.SetInnerMode(false);
}

void AwardsTabsViewer::Subscribe() {
  if (!_useSwipes) return;
  _pagesViewer->Subscribe();
  _pagesViewer->PageChanged.Add(this, &AwardsTabsViewer::OnPageChanged);
  _dragListener->DragStarted.Add(this, &AwardsTabsViewer::OnDragStarted);
}

void AwardsTabsViewer::Unsubscribe() {
  if (!_useSwipes) return;
  _pagesViewer->Unsubscribe();
  _pagesViewer->PageChanged.Remove(this, &AwardsTabsViewer::OnPageChanged);
  _dragListener->DragStarted.Remove(this, &AwardsTabsViewer::OnDragStarted);
}

void AwardsTabsViewer::OnDragStarted(Vector2 /*movement*/) {
  // Both neighbours are shown as the drag starts, so whichever page slides in already has its
  // content. On the first tab, index 0, this tries 1 and -1 and skips -1. TabActivated is raised
  // even for a neighbour that was shown before.
  for (const int index : {_currentIndex + 1, _currentIndex - 1}) {
    if (index < 0 || index >= static_cast<int>(_tabs.size())) continue;
    if (!_tabs[index]->IsShowed()) _tabs[index]->OnShow();
    InvokeActivated(index);
  }
}

void AwardsTabsViewer::OnPageChanged(int index) {
  // No OnShow is needed here, as the drag that led to the swipe has already shown the neighbour.
  _currentIndex = index;
  InvokeChanged(index);
}

void AwardsTabsViewer::Select(int index) {
  // The direction is decided against the old index, so this has to run before the base call
  // overwrites it.
  _currentIndex < index ? _pagesViewer->MoveToNextPage(true) : _pagesViewer->MoveToPreviousPage(true);
  AwardsTabsViewerBase::Select(index);
}

void AwardsTabsViewer::OnOrientationChanged() {
  // The page width is the root's width, so the pages are laid out anew before the shown tabs set
  // themselves up again.
  ShowTabsRects(GetTabsRts());
  AwardsTabsViewerBase::OnOrientationChanged();
}

void AwardsTabsViewerInnerTablet::Describe(TypeBuilder<AwardsTabsViewerInnerTablet>& type) {
  type.Base<AwardsTabsViewerBase>()
      .Field("background", &AwardsTabsViewerInnerTablet::_background)
      .Field("offsetWithSegmented", &AwardsTabsViewerInnerTablet::_offsetWithSegmented)
      .Field("additionalOffset", &AwardsTabsViewerInnerTablet::_additionalOffset);
}

void AwardsTabsViewerInnerTablet::ConfigureTabCreated(AwardsTabAbstract& tab) {
  tab.Scroller().SetParentCompomentsNull();
  ConfigureTab(tab);
}

void AwardsTabsViewerInnerTablet::ConfigureTab(AwardsTabAbstract& tab) {
  tab.SetSafeAreaData(false, nullptr);
  tab.SetInnerMode(true);
}

void AwardsTabsViewerInnerTablet::ShowTabsRects(const std::vector<Ref<RectTransform>>& rects) {
  for (const Ref<RectTransform>& rect : rects) {
    // Stretched anchors with a zero size delta make each tab exactly fill its parent, so all of
    // them cover the same area.
    rect->SetAnchors(Anchors::Stretch());
    rect->SetSizeDelta(Vector2(0));
  }
}

void AwardsTabsViewerInnerTablet::ShowLogic(const std::vector<AwardsTabType>& tabs, int tabIndex,
                                            bool withSegmented) {
  AwardsTabsViewerBase::ShowLogic(tabs, tabIndex, withSegmented);
  // Goes over every tab made so far, not just the requested ones, so a tab left from an earlier
  // list is hidden too.
  for (const auto& [type, tab] : _instantiatedTabs) ShowGroup(tab->GetCanvasGroup(), false);
  if (_currentIndex >= 0 && _currentIndex < static_cast<int>(_tabs.size())) {
    ShowGroup(_tabs[_currentIndex]->GetCanvasGroup(), true);
  }
  ConfigureIsland();
}

float AwardsTabsViewerInnerTablet::GetIslandHeight() const {
  if (_currentIndex < 0 || _currentIndex >= static_cast<int>(_tabs.size())) return 0;
  float height = _tabs[_currentIndex]->GetContentHeight();
  // Content taller than the root is cut to the root's height plus an extra. With a root of 600, an
  // extra of 20 and a segmented offset of 50, content of 400 gives 450 and content of 900 gives
  // 670.
  if (height > _rootRt->Height()) height = _rootRt->Height() + _additionalOffset;
  if (_withSegmented) height += _offsetWithSegmented;
  return height;
}

void AwardsTabsViewerInnerTablet::ConfigureIsland() {
  // A switch still running would go on writing the height after it is set here.
  _sequence.Kill();
  _background->Rectangle().SetHeight(GetIslandHeight());
}

void AwardsTabsViewerInnerTablet::Select(int index) {
  // Kept because the base call replaces the index, and the fade needs the tab being left.
  const int oldIndex = _currentIndex;
  AwardsTabsViewerBase::Select(index);
  ConfigureIslandAnimated(oldIndex);
}

void AwardsTabsViewerInnerTablet::ConfigureIslandAnimated(int oldIndex) {
  const float height = GetIslandHeight();
  const auto groupOf = [this](int index) -> Ref<CanvasGroup> {
    return index >= 0 && index < static_cast<int>(_tabs.size()) ? _tabs[index]->GetCanvasGroup() : nullptr;
  };
  const Ref<CanvasGroup> before = groupOf(oldIndex), after = groupOf(_currentIndex);
  if (before) {
    // Input moves to the new tab at once, before any fade, so a tap during the animation does not
    // reach the tab that is leaving.
    before->SetBlocksRaycasts(false);
    before->SetInteractable(false);
  }
  if (after) {
    after->SetBlocksRaycasts(true);
    after->SetInteractable(true);
  }
  _sequence.Kill();
  RectTransform& island = _background->Rectangle();
  // The tween works on the size delta, which is the height less what the anchors span. With a
  // height of 300 and a size delta of -100 the span is 400, so a target of 350 becomes 350 - 100 -
  // 300 = -50.
  Sequence sequence = Tweens::NewSequence(this).Append(
      island
          .SizeDeltaTo({island.SizeDelta().x, height + island.SizeDelta().y - island.Height()},
                       AnimInnerTotalDuration)
          .SetEase(AnimInnerEase));
  if (before) sequence.Join(before->FadeTo(0, AnimInnerChangeDuration).SetEase(AnimInnerEase));
  if (after) {
    // The old tab fades out from 0 to 0.15 seconds and the new one fades in from 0.15 to 0.3,
    // ending together with the height.
    sequence.Insert(AnimInnerChangeDelay, after->FadeTo(1, AnimInnerChangeDuration).SetEase(AnimInnerEase));
  }
  _sequence = sequence.OnComplete([this] { _sequence = {}; });
}

void AwardsTabsViewerInnerTablet::HideLogic() {
  AwardsTabsViewerBase::HideLogic();
  // A switch cut short here leaves the fades and the height midway; the next ShowLogic sets both
  // outright.
  _sequence.Kill();
}

void AwardsTabsViewerInnerTablet::OnOrientationChanged() {
  // Waits two frames so that sizes are read then and not at the moment of the call. The island
  // comes last, as its height is taken from the content of the tab that the base call has just set
  // up.
  StartRoutine(CallAfterFrames(2, [this] {
    AwardsTabsViewerBase::OnOrientationChanged();
    ConfigureIsland();
  }));
}

}  // namespace plumbay
