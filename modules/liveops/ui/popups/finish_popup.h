// The popup that ends an event on the start screen: won all, partly, or nothing. Its body is an ending
// picture (the event's icon or its medals) made from a lazily loaded template of the event's resource pack,
// so the popup's own template stays the same for every event.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/config/live_ops_enums.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class Button;
class LiveOpsController;
class WindowsManager;
class Image;
class LiveOpsAwardView;
class LocalizedFont;
class RectTransform;
class Text;

struct EventFinishedPopUpSettings {
  enum class EventFinishStatus { All = 0, Partially = 1, Nothing = 2 };

  EventFinishStatus FinishStatus = EventFinishStatus::All;
  LiveOpsEventType EventType = LiveOpsEventType::map;
  std::function<void()> Callback;  // Runs after the popup closed.
};
constexpr auto NamesOf(EventFinishedPopUpSettings::EventFinishStatus) {
  return NamesInOrder<EventFinishedPopUpSettings::EventFinishStatus>("All", "Partially", "Nothing");
}

class LiveOpsFinishLayoutBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsFinishLayoutBase>& type);

  virtual void Show(const Ref<LiveOpsController>& /*controller*/) { Owner().SetActive(true); }
  virtual void Hide() { Owner().SetActive(false); }
};

class LiveOpsFinishLayoutEventIcon : public LiveOpsFinishLayoutBase {
 public:
  static void Describe(TypeBuilder<LiveOpsFinishLayoutEventIcon>& type);

  void Show(const Ref<LiveOpsController>& controller) override;

 private:
  bool _needSetBundleColors = true;  // Colour the gradient from the event's bundle data.
  Ref<Image> _gradientBack;
  Ref<Image> _gradientFront;
};

// A won postcard event's medals: one award is the gold, two are bronze and silver (swapped for a
// right-to-left reading), three are all of them.
class LiveOpsFinishLayoutMedals : public LiveOpsFinishLayoutBase {
 public:
  static void Describe(TypeBuilder<LiveOpsFinishLayoutMedals>& type);

  void Show(const Ref<LiveOpsController>& controller) override;
  void Hide() override;
  // Any other number of awards than one to three leaves the views as they were.
  void ShowAwards(const std::vector<std::uint32_t>& awardIds);

 private:
  bool _needSetAward = true;
  Ref<LiveOpsAwardView> _bronze;
  Ref<LiveOpsAwardView> _silver;
  Ref<LiveOpsAwardView> _gold;
};

struct LiveOpsFinishElementSetup {
  LazyRef<LiveOpsFinishLayoutBase> Template;
  float OffsetBefore = 0;  // Canvas units above the element.

  static void Describe(TypeBuilder<LiveOpsFinishElementSetup>& type);
};

class LiveOpsFinishPopupItemsScriptable : public Asset {
 public:
  static void Describe(TypeBuilder<LiveOpsFinishPopupItemsScriptable>& type);

  // The medals for a postcard event won in full, the event's icon for any other ending.
  const LiveOpsFinishElementSetup& GetTemplateAndOffset(EventFinishedPopUpSettings::EventFinishStatus status,
                                                        LiveOpsEventType type) const;

  LiveOpsFinishElementSetup EventIcon;
  LiveOpsFinishElementSetup Medals;
};

// Lengths in canvas units.
class LiveOpsFinishPopupDynamicConfigurator : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsFinishPopupDynamicConfigurator>& type);

  // Places the title, the ending picture, the timer plate (when there is one) and the message under each
  // other, and sizes the body to them.
  void BuildLayout(const WindowsManager* windows, Text& title, Text& message, RectTransform* picture,
                   float pictureOffset, RectTransform* timer);

 private:
  Ref<RectTransform> _popupRt;
  float _minIndent = 16;
  float _maxWidth = 327;
  float _titleSingleLineHeight = 0;
  float _heightBeforeMainAsset = 0;
  float _timerHeight = 0;
  float _afterMainOffset = 200;
  float _constHeight = 0;
};

class EventFinishedPopUpVc : public AbstractWindowViewController, public IOpen<EventFinishedPopUpSettings> {
 public:
  static void Describe(TypeBuilder<EventFinishedPopUpVc>& type);

  // "all_finished_event_popup" and so on, known once opened.
  std::string ScreenId() const override { return _screenId; }
  void Open(const EventFinishedPopUpSettings& settings) override;

 protected:
  void OnInit() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;

 private:
  void OnActiveButtonPressed();
  void BuildLayout();
  // Once per showing, however the popup closes.
  void Finish();

  Ref<Button> activeButton;
  Ref<Text> _titleText;
  Ref<Text> _messageText;
  Ref<Text> _buttonText;
  Ref<LocalizedFont> _titleFont;  // Found on the text objects when unset.
  Ref<LocalizedFont> _messageFont;
  Ref<LiveOpsFinishPopupDynamicConfigurator> _dynamicConfigurator;
  Ref<RectTransform> _timerTemplate;
  Ref<RectTransform> _templatesParent;

  EventFinishedPopUpSettings _settings;
  std::string _screenId;
  Ref<LiveOpsController> _controller;
  LiveOpsAnalytics::PopupType _windowType = LiveOpsAnalytics::PopupType::g_event_win;
  int _eventId = -1;
  std::string _eventName;
  int _segmentId = -1;
  bool _isFinished = false;
  Ref<RectTransform> _timerInstance;
  Ref<LiveOpsFinishLayoutBase> _finishLayoutInstance;
};

}  // namespace plumbay
