// The popup that hands out an event's rewards, one page per reward. Each kind of reward has its page template
// in the event's resource pack, loaded lazily, so an event brings only the pages it uses.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "modules/liveops/ui/components/live_ops_pages.h"
#include "modules/liveops/ui/popups/paged_popup_base.h"

namespace plumbay {

class LiveOpsController;
class LiveOpsEvent;
class WindowsManager;
class LiveOpsAwardView;
class LocalizedFont;
class RectTransform;
class Text;

struct EventRewardPopupSettings {
  std::vector<LiveOpsRewardItem_v3> Rewards;
  int EventId = 0;
  std::string EventName;  // The analytics id.
  int SegmentId = -1;
  LiveOpsAnalytics::OpenPlacement Placement = LiveOpsAnalytics::OpenPlacement::none;
  std::function<void()> OnCloseCallback;
  int TargetRewardPage = 0;
};

class LiveOpsSliderPageRewardBase : public LiveOpsSliderPage {
 public:
  static void Describe(TypeBuilder<LiveOpsSliderPageRewardBase>& type);

  using LiveOpsSliderPage::ShowAndGetHeight;
  float ShowAndGetHeight(const LiveOpsRewardItem_v3& item);
  void Hide() { OnHide(); }

  LiveOpsRewardItem_v3 RewardItem;

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
};

class LiveOpsSliderPageRewardCounted : public LiveOpsSliderPageRewardBase {
 public:
  static void Describe(TypeBuilder<LiveOpsSliderPageRewardCounted>& type);

 protected:
  void OnShow() override;

 private:
  Ref<RectTransform> _counterGO;  // The amount badge.
  Ref<Text> _counterText;
  Ref<LocalizedFont> _localizedFont;
  bool _useCounter = false;
  bool _isCounterWithPlus = false;
  float _minWidth = 38;  // Canvas units.
  float _offsets = 16;
};

class LiveOpsSliderPageRewardMedal : public LiveOpsSliderPageRewardBase {
 public:
  static void Describe(TypeBuilder<LiveOpsSliderPageRewardMedal>& type);

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  Ref<LiveOpsAwardView> award;
};

struct LiveOpsRewardPopupItemSetup {
  LiveOpsRewardType RewardType = LiveOpsRewardType::Hint;
  LazyRef<LiveOpsSliderPageRewardBase> Template;

  static void Describe(TypeBuilder<LiveOpsRewardPopupItemSetup>& type);
};

class LiveOpsRewardPopupPagesScriptable : public Asset {
 public:
  static void Describe(TypeBuilder<LiveOpsRewardPopupPagesScriptable>& type);

  // The template of the first item of that type; none without one.
  const LiveOpsRewardPopupItemSetup* GetTemplate(LiveOpsRewardType type) const;

  std::vector<LiveOpsRewardPopupItemSetup> Items;
};

// One page per reward, in the rewards' order; a reward whose type has no page in the pack is left out.
class LiveOpsRewardsPagesViewer : public LiveOpsPagesViewerBase<LiveOpsSliderPageRewardBase> {
 public:
  static void Describe(TypeBuilder<LiveOpsRewardsPagesViewer>& type);

  // Returns the tallest page's height.
  float ShowPages(const std::vector<LiveOpsRewardItem_v3>& rewards, const Ref<LiveOpsController>& controller,
                  float pageWidth);
  // Also lets go of the pages asset.
  void ClearPages() override;

 protected:
  Ref<LiveOpsSliderPageRewardBase> GetPageTemplate(int index) override;
  float ShowAndGetPageHeight(LiveOpsSliderPageRewardBase& page, int index) override;
  void ClearPageAction(const Ref<LiveOpsSliderPageRewardBase>& page) override;

 private:
  Ref<LiveOpsRewardPopupPagesScriptable> _settings;
  std::vector<LiveOpsRewardItem_v3> _items;
};

// The width and the fixed heights of a paged popup's body. Lengths in canvas units.
class LiveOpsPagedPopupDynamicConfiguratorBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsPagedPopupDynamicConfiguratorBase>& type);

  // The body's width: the canvas less an indent on each side, at most `_maxWidth`.
  void ConfigureWidth(const WindowsManager* windows);
  float Width() const { return _width; }

 protected:
  Ref<RectTransform> _popupRt;
  Ref<RectTransform> _titleRt;
  Ref<RectTransform> _viewerRt;
  float _minIndent = 16;
  float _maxWidth = 327;
  float _heightBeforeTitle = 0;
  float _width = 327;
};

class LiveOpsRewardedPopupDynamicConfigurator : public LiveOpsPagedPopupDynamicConfiguratorBase {
 public:
  static void Describe(TypeBuilder<LiveOpsRewardedPopupDynamicConfigurator>& type);

  void ConfigureHeight(float titleHeight, float viewerHeight, bool withPaginator);

 private:
  float _constHeightWithPaginator = 0;
  float _constHeightWithoutPaginator = 0;
  float _offsetWithPaginator = 0;
  float _offsetWithoutPaginator = 0;
};

class EventRewardPopUpVc : public LiveOpsPagedPopupBase, public IOpen<EventRewardPopupSettings> {
 public:
  static void Describe(TypeBuilder<EventRewardPopUpVc>& type);

  std::string ScreenId() const override { return "event_reward_popup"; }
  void Open(const EventRewardPopupSettings& settings) override;

 protected:
  void OnInit() override;
  // It shows animated, but goes at once: its last button opens the event screen over it and then runs the
  // caller's callback, which expects the popup gone.
  void InitShowHideAnimations() override;
  void ShowLogic(Action onComplete) override;
  void AfterHide() override;
  void OnLastPageButton() override;

 private:
  Ref<LiveOpsController> _controller;
  std::shared_ptr<LiveOpsEvent> _gameEvent;
  Ref<LiveOpsRewardedPopupDynamicConfigurator> _dynamicConfigurator;
  Ref<LiveOpsRewardsPagesViewer> _pagesViewer;
  EventRewardPopupSettings _settings;
};

}  // namespace plumbay
