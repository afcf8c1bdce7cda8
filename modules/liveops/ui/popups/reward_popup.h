// The popup that hands out an event's rewards, one page per reward. Each kind of reward has its page template
// in the event's resource pack, loaded lazily, so an event brings only the pages it uses.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/data/live_ops_progress.h"
#include "modules/liveops/ui/components/live_ops_pages.h"
#include "modules/liveops/ui/popups/paged_popup_base.h"

namespace plumbay {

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
};

class LiveOpsSliderPageRewardCounted : public LiveOpsSliderPageRewardBase {
 public:
  static void Describe(TypeBuilder<LiveOpsSliderPageRewardCounted>& type);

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

class LiveOpsRewardsPagesViewer : public LiveOpsPagesViewerBase<LiveOpsSliderPageRewardBase> {
 public:
  static void Describe(TypeBuilder<LiveOpsRewardsPagesViewer>& type);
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
  void Open(const EventRewardPopupSettings& settings) override { _settings = settings; }

 protected:
  void OnLastPageButton() override;

 private:
  Ref<LiveOpsRewardedPopupDynamicConfigurator> _dynamicConfigurator;
  Ref<LiveOpsRewardsPagesViewer> _pagesViewer;
  EventRewardPopupSettings _settings;
};

}  // namespace plumbay
