// The base of every event screen (map, postcard), and what a screen and the tutorial popup are opened with.
// The base knows the event it was opened for and its back, info and level-preview parts; each kind of screen
// adds its own body. A screen closes itself once its event has run out, unless it was opened where the
// player still expects to see the ending (the banner, a deep link) or rewards still wait to be shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/integration/live_ops_placements.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

class Button;
class ILiveOpsUiAdapter;
class LiveOpsController;
class LiveOpsEvent;
class LiveOpsLevelPreviewController;
class MirelTimer;
enum class LiveOpsEventState;
struct LiveOpsLevel;

struct EventScreenSettings {
  LiveOpsAnalytics::OpenPlacement Placement = LiveOpsAnalytics::OpenPlacement::none;  // none sends no event.
  LiveOpsScreenPlacement OpenPlacement = LiveOpsScreenPlacement::None;
  int CurrentPage = -1;  // -1: none asked for.
  bool IsOnBoarding = false;
  int TargetTutorialPage = 0;
};

class LiveOpsEventScreenBase : public AbstractWindowViewController, public IOpen<EventScreenSettings> {
 public:
  static void Describe(TypeBuilder<LiveOpsEventScreenBase>& type);

  std::string ScreenId() const override { return "event_screen"; }
  void Open(const EventScreenSettings& settings) override;

  // The level the screen points at; none where the screen has no levels.
  virtual const LiveOpsLevel* CurrentLevel() const { return nullptr; }

  int EventId() const { return _eventId; }
  bool IsLost() const { return _isLost; }
  bool IsAwaitHide() const { return _isAwaitHide; }
  const EventScreenSettings& ScreenSettings() const { return _screenSettings; }
  // The event asks for level previews and the screen has a template for them.
  bool IsPreview() const { return _isPreview; }
  // Made from the template on first use, faded out; none without previews.
  Ref<LiveOpsLevelPreviewController> PreviewController();

 protected:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void HideLogic(Action onComplete) override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;

  virtual void OnInfoButtonPressed();
  virtual void OnPreviewClick() {}
  virtual void OnBackButton();
  virtual void OnBoardingAnalytics();

  // The game's own popup over the screen: input pauses, and comes back only if it was on before.
  void OnAppPopupStateChanged(bool opened);
  // A screen starts hearing of the game's popups as it shows; hiding stops it.
  void WatchAppPopups();
  void SoundClick() const;
  void AnalyticsClosePopup(LiveOpsAnalytics::CloseAction action) const;
  // `showMethod`: called as the screen shows, or as a reward popup over it closes.
  void CheckEventLost(bool showMethod);
  void CloseToStartScreen();
  void OnHidePreviewButtonClick();

  Ref<Button> _backButton;
  Ref<Button> _infoButton;
  Ref<MirelTimer> _timer;
  std::vector<Ref<Button>> _hidePreviewButtons;  // Each fades the level preview out.
  Ref<LiveOpsLevelPreviewController> _previewControllerTemplate;

  std::shared_ptr<LiveOpsEvent> _event;
  Ref<LiveOpsController> _eventsController;
  std::shared_ptr<ILiveOpsUiAdapter> _uiAdapter;
  EventScreenSettings _screenSettings;
  std::string _eventAnalyticsId;
  int _eventId = -1;
  bool _isAwaitHide = false;
  bool _isLost = false;
  bool _wasSubscribed = false;
  bool _isPreview = false;
  bool _isOrientationChanging = false;  // While the preview follows a turn.
  Connection _appPopupConnection;       // Set by a screen as it shows.

 private:
  Routine CloseLostNextFrame();

  std::vector<Connection> _subscriptions;
  Ref<LiveOpsLevelPreviewController> _previewController;
};

}  // namespace plumbay
