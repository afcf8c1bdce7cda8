// Decides which tournament window opens, and when: the calibration screen, the loading screen that asks the
// server first, and the pop-ups. It keeps the one pop-up request that waits for the host, never opens two
// tournament screens at once, adds the loaded bundle's window catalogue to the host's manager each time it
// fetches it, and pins the screen while something animates.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "modules/tournaments/controllers/ui_controller.h"
#include "modules/tournaments/ui/controller/pop_up_handlers.h"
#include "modules/tournaments/ui/controller/tournament_ui_settings.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

class IMirelHelpDesk;
class RectTransform;
class SlidedPages;
class TournamentsBannerView;
class TournamentsController;
class TournamentsEventController;
class UiSceneSettingsBase;
struct BackendSingleResponse;

struct TournamentsUiOptions {
  int PopUpSortingOrder = -1;  // Below 0: the pop-ups keep their canvas's own order.
  // The window catalogue and the tutorial's pages of the loaded tournament bundle; none while none is loaded.
  // Default: those of the module's current bundle.
  std::function<Ref<UiSceneSettingsBase>()> WindowCatalogue;
  std::function<Ref<SlidedPages>()> TutorialPages;
  std::function<Ref<RectTransform>()> AwardPageTemplate;  // One page of the several-awards pop-up.
  std::function<bool()> HasInternet;                      // Default: the device's connection.
};

class TournamentsUiController : public virtual Tracked, public ITournamentsUiController {
 public:
  static constexpr std::string_view BannerShownKey = "TournamentsBannerShown";
  static constexpr std::string_view TutorialShownKey = "TournamentsTutorialShown";

  // The facade gives the current tournament, the event and back-end controllers and the host's services.
  TournamentsUiController(Ref<TournamentsController> controller, TournamentsUiOptions options);
  ~TournamentsUiController() override;

  // The first time a tournament banner is shown on this install.
  Event<> OnBannerHasBeenShown;

  // The host's manager, with the bundle's catalogue added; none when the host has none.
  IWindowsManager* WindowsManager();
  bool HasWindowsManager() const override;
  // A visible current tournament, and its bundle loaded.
  bool CanShowUi() const;
  bool IsBannerShown() const;
  bool IsTutorialPopUpShown() const;

  void OnBannerClicked();
  // For hosts that open the tournament from a button of their own, with their own transition.
  void OpenLeaderboardWithClientTransition(const WindowTransition& transition);
  // The win-screen widget's button: the modal boards, or the calibration screen.
  void OnWidgetClicked();
  bool OpenCurrentTournamentInfoScreen(std::function<void()> onClosed, const std::string& placement,
                                       bool requestServer, bool withTransition) override;
  bool OpenCurrentTournamentInfoScreen(const std::function<void(const std::string&)>& callback,
                                       const std::string& from, bool sendRequest,
                                       const WindowTransition& transition);
  void OpenCalibrationScreen(const std::shared_ptr<TournamentEvent>& current, const std::string& from,
                             const WindowTransition& transition);
  void OpenLeaderboardsScreen(const TournamentUISettings& settings, bool isModalWindow,
                              WindowTransition transition);
  void CloseTournamentsScreen() { _isOnTournamentsScreen = false; }
  bool IsOnTournamentsScreen() const { return _isOnTournamentsScreen; }
  bool IsLeaderboardsOpen() const override;

  void RequestShowPopUp(PopUpType type) override;
  void TryShowPendingPopUp() override;
  void ShowPopUp_Internal(PopUpType popupType);
  void ShowFinishPopUp();
  void ProceedEventFinish(bool isForceShow) override;

  void ShowTutorialPopUp();
  // The banner's view from the bundle, for the device; none unless the screens can be shown.
  Ref<TournamentsBannerView> GetBannerTemplate();
  void OnBannerShown() override;
  void DisableAutorotation() const;
  void EnableAutorotation() const;

  // For the handlers and windows.
  std::string TopScreenId();
  void RequestClickSound() const;
  // On the shared runner, which outlasts the windows that ask.
  void RunNextFrame(Action action);
  int64_t ServerNow() const;
  const std::shared_ptr<TournamentsEventController>& EventController() const;
  std::shared_ptr<IMirelHelpDesk> HelpDesk() const;
  Ref<RectTransform> AwardPageTemplate() const;

 private:
  void OpenActiveTournamentInfo(const std::shared_ptr<TournamentEvent>& tournament,
                                const std::function<void(const std::string&)>& callback,
                                const std::string& from, bool sendRequest,
                                const WindowTransition& transition);
  // The top window when it is a boards window, else the open one brought to the top; none when none is open.
  class ILeaderboardsView* OpenLeaderboardsView(IWindowsManager& windows);
  void OpenFinishedTournamentInfo(const std::shared_ptr<TournamentEvent>& tournament,
                                  const std::string& from);
  void OpenLoadingScreen(std::shared_ptr<TournamentEvent> tournament, std::string from);
  void OnLoadingFailed();
  void OnLoadingAnswered(const std::shared_ptr<TournamentEvent>& tournament, const std::string& from,
                         const std::shared_ptr<BackendSingleResponse>& response);
  void OnLoadingClosed();
  std::shared_ptr<TournamentEvent> VisibleTournament() const;
  bool HasInternet() const;

  Ref<TournamentsController> _controller;
  TournamentsUiOptions _options;
  bool _isOnTournamentsScreen = false;
  bool _isShowPopUpRequested = false;
  PopUpType _requestedPopUpType = PopUpType::SmthWrong;
  std::map<PopUpType, std::unique_ptr<PopUpTypeHandlerBase>> _popUpTypeHandlers;
  // While the loading screen waits for the server.
  Connection _loadingFailed, _loadingAnswered;
  bool _isClickSoundDue = false;
  // The rerun after an answer would open the loading screen again.
  bool _isRerunningAfterAnswer = false;
  RoutineScope _later;
};

}  // namespace plumbay
