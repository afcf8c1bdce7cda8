// Holds one tab component per award tab, made once for the viewer's life, shows the current one and switches
// between them. On the screen the tabs are pages side by side that the player may swipe between; in the
// tablet's inner panel they lie on top of each other on an island that takes the current tab's height, and a
// switch animates that height and cross-fades the tabs.
#pragma once

#include <map>

#include "modules/awards/award_records.h"
#include "modules/awards/ui/awards_tabs.h"
#include "modules/awards/ui/pages_viewer.h"

namespace plumbay {

class ScrollView;

class AwardsTabsViewerBase : public UiComponent {
 public:
  static void Describe(TypeBuilder<AwardsTabsViewerBase>& type);

  // The current tab changed by a swipe.
  Event<int> TabChanged;
  // A neighbouring tab was prepared because a drag started.
  Event<int> TabActivated;

  virtual void Initialize(Ref<awards::AwardsManager> manager) { _awardsManager = std::move(manager); }
  virtual void ShowLogic(const std::vector<awards::AwardsTabType>& tabs, int tabIndex, bool withSegmented);
  virtual void HideLogic();
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}
  virtual void OnOrientationChanged();
  virtual void Select(int index);
  virtual void ResetCurrentScroller();

  int CurrentIndex() const { return _currentIndex; }
  const std::vector<Ref<AwardsTabAbstract>>& Tabs() const { return _tabs; }

 protected:
  virtual void ShowTabsRects(const std::vector<Ref<RectTransform>>& rects) = 0;
  virtual void ConfigureTabCreated(AwardsTabAbstract& tab) = 0;
  virtual void ConfigureTab(AwardsTabAbstract& tab) = 0;

  std::vector<Ref<RectTransform>> PrepareTabs(const std::vector<awards::AwardsTabType>& tabs);
  std::vector<Ref<RectTransform>> GetTabsRts() const;
  void InvokeActivated(int index) { TabActivated(index); }
  void InvokeChanged(int index) { TabChanged(index); }

  Ref<RectTransform> _rootRt;
  std::map<awards::AwardsTabType, Ref<AwardsTabAbstract>> _instantiatedTabs;
  std::vector<Ref<AwardsTabAbstract>> _tabs;
  Ref<awards::AwardsManager> _awardsManager;
  int _currentIndex = 0;
  bool _withSegmented = false;

 private:
  Ref<RectTransform> _parent;
  Ref<AwardsTabAbstract> _tabChallenges;
  Ref<AwardsTabAbstract> _tabEvents;
};

class AwardsTabsViewer : public AwardsTabsViewerBase {
 public:
  static void Describe(TypeBuilder<AwardsTabsViewer>& type);

  void ShowLogic(const std::vector<awards::AwardsTabType>& tabs, int tabIndex, bool withSegmented) override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnOrientationChanged() override;
  void Select(int index) override;
  bool UsesSwipes() const { return _useSwipes; }

 private:
  void ShowTabsRects(const std::vector<Ref<RectTransform>>& rects) override;
  void ConfigureTabCreated(AwardsTabAbstract& tab) override;
  void ConfigureTab(AwardsTabAbstract& tab) override;
  void OnDragStarted(Vector2 movement);
  void OnPageChanged(int index);

  Ref<PagesViewer> _pagesViewer;
  bool _isSwipesEnabled = true;
  Ref<ScrollView> _scrollRect;
  Ref<AwardsDragListener> _dragListener;
  Ref<SafeAreaContent> _safeArea;
  bool _useSwipes = false;
};

class AwardsTabsViewerInnerTablet : public AwardsTabsViewerBase {
 public:
  static void Describe(TypeBuilder<AwardsTabsViewerInnerTablet>& type);

  static constexpr float AnimInnerTotalDuration = 0.3f;
  static constexpr float AnimInnerChangeDuration = 0.15f;
  static constexpr float AnimInnerChangeDelay = 0.15f;
  static constexpr Ease AnimInnerEase = Ease::InOutCubic;

  void ShowLogic(const std::vector<awards::AwardsTabType>& tabs, int tabIndex, bool withSegmented) override;
  void HideLogic() override;
  void OnOrientationChanged() override;
  void Select(int index) override;
  float GetIslandHeight() const;

 private:
  void ShowTabsRects(const std::vector<Ref<RectTransform>>& rects) override;
  void ConfigureTabCreated(AwardsTabAbstract& tab) override;
  void ConfigureTab(AwardsTabAbstract& tab) override;
  void ConfigureIsland();
  void ConfigureIslandAnimated(int oldIndex);

  Ref<Image> _background;  // The island.
  float _offsetWithSegmented = 0;
  float _additionalOffset = 0;
  Tween _sequence;
};

}  // namespace plumbay
