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
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class Button;
class DragListener;
class LiveOpsAwardView;
class LiveOpsMultiTextButtonTwoStates;
class LocalizedFont;
class LocalizedTextField;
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

 protected:
  Ref<RectTransform> _popupRt;
  Ref<RectTransform> _titleRt;
  Ref<RectTransform> _viewerRt;
  float _minIndent = 16;
  float _maxWidth = 327;
  float _heightBeforeTitle = 0;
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

// The pieces that the reward and the tutorial popups share: a title, one button, and a strip of pages that
// the player drags or the paginator turns.
template <class Configurator, class Viewer>
struct LiveOpsPagedPopupParts {
  Ref<LocalizedTextField> _titleLocalized;
  Ref<Text> _titleText;
  Ref<Button> _button;
  Ref<LiveOpsMultiTextButtonTwoStates> _buttonText;  // Next on every page but the last, Done there.
  Ref<RectTransform> _slidesContentLayoutRectTransform;
  Ref<DragListener> _dragListener;
  Ref<Configurator> _dynamicConfigurator;
  Ref<LiveOpsPaginator> _paginator;
  Ref<Viewer> _pagesViewer;

  template <class Window>
  static void DescribeParts(TypeBuilder<Window>& type) {
    type.Field("titleLocalized", &Window::_titleLocalized)
        .Field("titleText", &Window::_titleText)
        .Field("button", &Window::_button)
        .Field("buttonText", &Window::_buttonText)
        .Field("slidesContentLayoutRectTransform", &Window::_slidesContentLayoutRectTransform)
        .Field("dragListener", &Window::_dragListener)
        .Field("dynamicConfigurator", &Window::_dynamicConfigurator)
        .Field("paginator", &Window::_paginator)
        .Field("pagesViewer", &Window::_pagesViewer);
  }
};

class EventRewardPopUpVc
    : public AbstractWindowViewController,
      public IOpen<EventRewardPopupSettings>,
      public LiveOpsPagedPopupParts<LiveOpsRewardedPopupDynamicConfigurator, LiveOpsRewardsPagesViewer> {
 public:
  static void Describe(TypeBuilder<EventRewardPopUpVc>& type);

  std::string ScreenId() const override { return "event_reward_popup"; }
  void Open(const EventRewardPopupSettings& settings) override { _settings = settings; }

 private:
  EventRewardPopupSettings _settings;
};

}  // namespace plumbay
