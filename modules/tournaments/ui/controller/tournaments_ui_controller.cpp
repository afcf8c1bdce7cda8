/*
 * Decides which tournament window the player sees after a tap on the banner or widget, after a
 * server answer or at the end of the event. Taps are sorted by the tournament's state into the
 * calibration screen, the leaderboards, the finish pop-up or a loading screen that asks the server
 * and then runs the same choice again. Pop-ups go through one handler per type, either at once or
 * as a single pending request that is shown when the UI is ready. Two flags steer this flow: one
 * stops a second tournament screen from opening over the first, the other stops the loading screen
 * from asking twice for one tap.
 */
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"

#include "engine/platform/screen.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/data/data_provider.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/resources/bundle_data.h"
#include "modules/tournaments/storage/stored_record.h"
#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/banner/tournaments_banner_view.h"
#include "modules/tournaments/ui/calibration/calibration_screen.h"
#include "modules/tournaments/ui/leaderboards/leaderboards_screen.h"
#include "modules/tournaments/ui/popups/tutorial_pop_up.h"
#include "modules/ui/catalogues/ui_scene_settings.h"
#include "modules/ui/transitions/modal_transitions.h"
#include "modules/ui_elements/windows/loading_screen.h"

namespace plumbay {

TournamentsUiController::TournamentsUiController(Ref<TournamentsController> controller,
                                                 TournamentsUiOptions options)
    : _controller(std::move(controller)), _options(std::move(options)) {
  // Options given by the caller are kept; only the missing ones get defaults, here and below.
  if (!_options.HasInternet) _options.HasInternet = [] { return ApplicationUtils::IsInternetConnection(); };
  // The bundle is looked up at each call instead of once, so these defaults give null while no
  // bundle data is there and start working as soon as it is.
  const auto bundle = [controller = _controller]() -> Ref<TournamentsBundleData> {
    if (!controller || !controller->BundleData()) return nullptr;
    return controller->BundleData()->CurrentBundleData();
  };
  if (!_options.WindowCatalogue) {
    _options.WindowCatalogue = [bundle]() -> Ref<UiSceneSettingsBase> {
      const Ref<TournamentsBundleData> data = bundle();
      return data ? data->UiScreenSettings : nullptr;
    };
  }
  if (!_options.TutorialPages) {
    _options.TutorialPages = [bundle]() -> Ref<SlidedPages> {
      const Ref<TournamentsBundleData> data = bundle();
      return data ? data->TutorialPages : nullptr;
    };
  }
  if (!_options.AwardPageTemplate) {
    _options.AwardPageTemplate = [bundle]() -> Ref<RectTransform> {
      const Ref<TournamentsBundleData> data = bundle();
      return data ? data->AwardPageTemplate : nullptr;
    };
  }
  // The handlers override the sorting only for orders from 0 upwards: -1 leaves the window's own
  // sorting alone, while 0 already replaces it.
  const int order = _options.PopUpSortingOrder;
  _popUpTypeHandlers.emplace(PopUpType::EventEnded,
                             std::make_unique<EventFinishedPopUpHandler>(*this, order));
  _popUpTypeHandlers.emplace(PopUpType::CalibrationPassed,
                             std::make_unique<CalibrationFinishedPopUpHandler>(*this, order));
  _popUpTypeHandlers.emplace(PopUpType::NoInternet, std::make_unique<NoInternetPopUpHandler>(*this, order));
  _popUpTypeHandlers.emplace(PopUpType::LeaderboardUpdateFail,
                             std::make_unique<LeaderboardUpdateFailPopUpHandler>(*this, order));
  _popUpTypeHandlers.emplace(PopUpType::SmthWrong, std::make_unique<SmthWrongPopUpHandler>(*this, order));
  // A missing event has no text of its own and uses the same alert as SmthWrong.
  _popUpTypeHandlers.emplace(PopUpType::NoEvent, std::make_unique<SmthWrongPopUpHandler>(*this, order));
}

TournamentsUiController::~TournamentsUiController() = default;

// More than a getter: each successful call also hands the current window catalogue to the manager,
// so that tournament windows can be opened from it. Callers must handle null, which means that the
// controller, its data or the manager is absent.
IWindowsManager* TournamentsUiController::WindowsManager() {
  if (!_controller || !_controller->Data()) return nullptr;
  IWindowsManager* windows = _controller->Data()->UiAdapter->GetWindowsManager();
  if (windows == nullptr) return nullptr;
  if (_options.WindowCatalogue) {
    if (const Ref<UiSceneSettingsBase> catalogue = _options.WindowCatalogue())
      windows->AddUiSceneSettings(catalogue);
  }
  return windows;
}

// Asks the adapter directly, so unlike WindowsManager it adds no catalogue and can stay const.
bool TournamentsUiController::HasWindowsManager() const {
  return _controller && _controller->Data() && _controller->Data()->UiAdapter->GetWindowsManager() != nullptr;
}

// A silent tournament counts as none, which keeps every path that starts here from showing any
// window for it.
std::shared_ptr<TournamentEvent> TournamentsUiController::VisibleTournament() const {
  if (!_controller) return nullptr;
  std::shared_ptr<TournamentEvent> current = _controller->CurrentTournament();
  return current && !current->Silent() ? current : nullptr;
}

// Needs a catalogue as well as a visible tournament, because the windows and banner templates come
// from it.
bool TournamentsUiController::CanShowUi() const {
  return VisibleTournament() && _options.WindowCatalogue && _options.WindowCatalogue();
}

bool TournamentsUiController::IsBannerShown() const {
  // A record that was never written reads as false, that is, not shown yet.
  return TournamentsStorage::ReadRecord<bool>(*_controller->Data()->DataProvider, std::string(BannerShownKey))
      .value_or(false);
}

bool TournamentsUiController::IsTutorialPopUpShown() const {
  return TournamentsStorage::ReadRecord<bool>(*_controller->Data()->DataProvider,
                                              std::string(TutorialShownKey))
      .value_or(false);
}

bool TournamentsUiController::HasInternet() const { return _options.HasInternet(); }

std::string TournamentsUiController::TopScreenId() {
  IWindowsManager* windows = WindowsManager();
  if (windows == nullptr) return {};
  const Ref<IWindowController> top = windows->GetTop();
  return top ? top->ScreenId() : std::string();
}

void TournamentsUiController::RequestClickSound() const {
  if (_controller && _controller->Data())
    _controller->Data()->SoundsAdapter->SoundRequested(TournamnetsSoundPlacement::click);
}

void TournamentsUiController::RunNextFrame(Action action) {
  _later.StartOn(*RoutineManager::Instance(), CallAfterFrames(1, std::move(action)));
}

std::shared_ptr<IMirelHelpDesk> TournamentsUiController::HelpDesk() const {
  return _controller && _controller->Data() ? _controller->Data()->Zendesk : nullptr;
}

Ref<RectTransform> TournamentsUiController::AwardPageTemplate() const {
  return _options.AwardPageTemplate ? _options.AwardPageTemplate() : nullptr;
}

int64_t TournamentsUiController::ServerNow() const { return _controller->TimeStamps()->ServerTimeStamp(); }

const std::shared_ptr<TournamentsEventController>& TournamentsUiController::EventController() const {
  return _controller->EventController();
}

void TournamentsUiController::OnBannerClicked() {
  // Handed on as the opening callback, so the click is reported only for an active tournament that
  // passed the internet check; a finished one opens its pop-up without this report.
  const auto sendClick = [](const std::string& name) {
    if (!name.empty())
      TournamentsAnalytics::TournamentScreenAction(name, TournamentsAnalytics::PopupType::tr_banner,
                                                   TournamentsAnalytics::CloseAction::play);
  };
  OpenCurrentTournamentInfoScreen(sendClick, TopScreenId(), true, nullptr);
}

void TournamentsUiController::OpenLeaderboardWithClientTransition(const WindowTransition& transition) {
  const auto sendEntry = [](const std::string& name) {
    if (!name.empty())
      TournamentsAnalytics::TournamentScreenAction(name, TournamentsAnalytics::PopupType::tr_game,
                                                   TournamentsAnalytics::CloseAction::back);
  };
  OpenCurrentTournamentInfoScreen(sendEntry, TopScreenId(), true, transition);
}

// Stricter than the banner: it reacts to an active tournament only, opens the leaderboards as a
// modal window, and does nothing for a calibrated tournament that has no leaderboards yet, where
// the banner would open the loading screen.
void TournamentsUiController::OnWidgetClicked() {
  const std::shared_ptr<TournamentEvent> tournament = VisibleTournament();
  if (!tournament || tournament->State() != TournamentState::Active) return;
  // Being offline blocks only the first visit. Once the tournament screen has been visited, it
  // opens without a connection too.
  if (!tournament->Data().Progress().VisitedTournamentScreen && !HasInternet()) {
    ShowPopUp_Internal(PopUpType::NoInternet);
    return;
  }
  const std::string placement = TopScreenId();
  if (!tournament->IsCalibrated()) {
    OpenCalibrationScreen(tournament, placement, nullptr);
  } else if (tournament->HasLeaderboards()) {
    OpenLeaderboardsScreen({.Tournament = tournament, .Placement = placement, .SendRequest = true}, true,
                           nullptr);
  }
}

bool TournamentsUiController::OpenCurrentTournamentInfoScreen(std::function<void()> onClosed,
                                                              const std::string& placement,
                                                              bool requestServer, bool /*withTransition*/) {
  // Adapts a callback without arguments to the overload below by dropping the tournament's name.
  // It therefore runs just before an active tournament's window is opened, and not at all for a
  // finished one. The last parameter has no effect.
  const auto callback = [onClosed = std::move(onClosed)](const std::string&) {
    if (onClosed) onClosed();
  };
  return OpenCurrentTournamentInfoScreen(callback, placement, requestServer, nullptr);
}

// True means that the tournament was in a state handled here, not that a window opened: an offline
// first visit also returns true after showing the alert. False means no visible tournament, or one
// that is still pending.
bool TournamentsUiController::OpenCurrentTournamentInfoScreen(
    const std::function<void(const std::string&)>& callback, const std::string& from, bool sendRequest,
    const WindowTransition& transition) {
  const std::shared_ptr<TournamentEvent> tournament = VisibleTournament();
  if (!tournament) return false;
  switch (tournament->State()) {
    case TournamentState::Finished:
      OpenFinishedTournamentInfo(tournament, from);
      return true;
    case TournamentState::Active:
      OpenActiveTournamentInfo(tournament, callback, from, sendRequest, transition);
      return true;
    case TournamentState::Pending:
      return false;
  }
  return false;
}

void TournamentsUiController::OpenActiveTournamentInfo(
    const std::shared_ptr<TournamentEvent>& tournament,
    const std::function<void(const std::string&)>& callback, const std::string& from, bool sendRequest,
    const WindowTransition& transition) {
  if (!tournament->Data().Progress().VisitedTournamentScreen && !HasInternet()) {
    ShowPopUp_Internal(PopUpType::NoInternet);
    return;
  }
  // Called after the internet check and before any window opens, so it also runs when the window
  // then fails to open.
  if (callback) callback(tournament->Name());
  if (!tournament->IsCalibrated()) {
    OpenCalibrationScreen(tournament, from, transition);
  } else if (tournament->HasLeaderboards()) {
    OpenLeaderboardsScreen({.Tournament = tournament, .Placement = from, .SendRequest = sendRequest}, false,
                           transition);
  } else {
    // Calibrated but without leaderboards: there is nothing to show until the server has answered.
    OpenLoadingScreen(tournament, from);
  }
}

void TournamentsUiController::OpenFinishedTournamentInfo(const std::shared_ptr<TournamentEvent>& tournament,
                                                         const std::string& from) {
  // The state can say that the tournament is over while its final result is not applied yet. Only
  // with the result can the pop-up be shown; otherwise the server is asked for it.
  if (tournament->IsFinished()) {
    // Makes the next-time pop-up due even when more than two days have passed or the player has no
    // points.
    tournament->ForceShowFinishPopUp = true;
    ShowFinishPopUp();
  } else if (HasInternet()) {
    OpenLoadingScreen(tournament, from);
  } else {
    ShowPopUp_Internal(PopUpType::NoInternet);
  }
}

void TournamentsUiController::OpenCalibrationScreen(const std::shared_ptr<TournamentEvent>& current,
                                                    const std::string& from,
                                                    const WindowTransition& transition) {
  if (_isOnTournamentsScreen) return;
  IWindowsManager* windows = WindowsManager();
  if (windows == nullptr) return;
  TournamentUISettings settings{.Tournament = current, .Placement = from};
  // The flag is set only when a window really opened, so a failed attempt does not block the next
  // tap.
  if (windows->Open<TournamentsCalibrationScreenController>(settings, transition, false)) {
    _isOnTournamentsScreen = true;
  }
}

void TournamentsUiController::OpenLeaderboardsScreen(const TournamentUISettings& settings, bool isModalWindow,
                                                     WindowTransition transition) {
  if (_isOnTournamentsScreen) return;
  IWindowsManager* windows = WindowsManager();
  if (windows == nullptr) return;
  // The full-screen variant uses the transition as given, even when it is empty; only the modal
  // variant below supplies its own.
  if (!isModalWindow) {
    if (windows->Open<TournamentsLeaderboardsScreenController>(settings, transition, false))
      _isOnTournamentsScreen = true;
    return;
  }
  // The device type picks both the default animation and the last argument of Open: a tablet gets
  // the modal transition and true, a phone a slide from the bottom and false. A transition passed
  // in by the caller replaces only the animation.
  const bool tablet = ScreenUtils::IsTablet();
  if (!transition) {
    transition = tablet ? WindowTransition(std::make_shared<ModalWindowTransition>(
                              MirelTransitionType::Forward, ModalOpenType::New))
                        : std::make_shared<MirelTransition>(MirelTransitionType::Forward,
                                                            MirelTransitionDirection::DownToUp);
  }
  if (windows->Open<TournamentsLeaderboardsModalScreenController>(settings, transition, tablet))
    _isOnTournamentsScreen = true;
}

bool TournamentsUiController::IsLeaderboardsOpen() const {
  if (!HasWindowsManager()) return false;
  const IWindowsManager& windows = *_controller->Data()->UiAdapter->GetWindowsManager();
  return windows.IsOpened<TournamentsLeaderboardsScreenController>() ||
         windows.IsOpened<TournamentsLeaderboardsModalScreenController>();
}

ILeaderboardsView* TournamentsUiController::OpenLeaderboardsView(IWindowsManager& windows) {
  // If the leaderboards are already on top, nothing is closed. Otherwise the manager goes back to
  // whichever variant is open, and the result is null when neither is.
  if (auto* top = dynamic_cast<ILeaderboardsView*>(windows.GetTop().Get())) return top;
  Ref<IWindowController> back;
  if (windows.IsOpened<TournamentsLeaderboardsScreenController>()) {
    back = windows.BackToSelectWindow<TournamentsLeaderboardsScreenController>();
  } else if (windows.IsOpened<TournamentsLeaderboardsModalScreenController>()) {
    back = windows.BackToSelectWindow<TournamentsLeaderboardsModalScreenController>();
  }
  return dynamic_cast<ILeaderboardsView*>(back.Get());
}

void TournamentsUiController::OpenLoadingScreen(std::shared_ptr<TournamentEvent> tournament,
                                                std::string from) {
  if (_isRerunningAfterAnswer) {
    ShowPopUp_Internal(PopUpType::SmthWrong);  // Asking again would only get the same answer.
    return;
  }
  IWindowsManager* windows = WindowsManager();
  // A live connection means that a loading screen is already waiting for its answer, so a second
  // one is not opened.
  if (windows == nullptr || _loadingAnswered) return;
  // Assumes that the player will close the screen, which deserves a click sound; an answer or a
  // failure clears this first.
  _isClickSoundDue = true;
  const Ref<TournamentsUiController> self(this);
  if (!windows->Open<LoadingScreen>(Action([self] {
                                      if (self) self->OnLoadingClosed();
                                    }),
                                    true)) {
    return;
  }
  const std::shared_ptr<TournamentsBackendController>& backend = _controller->BackendController();
  // Both subscriptions are made before the request is sent, so that even an immediate answer finds
  // its listener.
  _loadingFailed = backend->OnTournamentSingleUpdatedFailed.Connect([this] { OnLoadingFailed(); });
  _loadingAnswered =
      backend->OnResponseUpdated.Connect([this, tournament = std::move(tournament), from = std::move(from)](
                                             const std::shared_ptr<BackendSingleResponse>& response) {
        OnLoadingAnswered(tournament, from, response);
      });
  // The event controller stops listening while the loading screen waits, because the answer is
  // passed to it by hand in OnLoadingAnswered. Left subscribed, it would handle the same response
  // twice. OnLoadingClosed turns it on again.
  _controller->EventController()->SubscribeBackend(false);
  backend->TrySendRequestToServer(RequestReason::click);
}

void TournamentsUiController::OnLoadingFailed() {
  // Must come before Back, whose closing of the loading screen may already run OnLoadingClosed and
  // would then play the player's click sound.
  _isClickSoundDue = false;
  if (IWindowsManager* windows = WindowsManager()) windows->Back();
  // Covers the case that Back did not run the close action; if it did, this second call returns at
  // once.
  OnLoadingClosed();
  ShowPopUp_Internal(PopUpType::SmthWrong);
}

void TournamentsUiController::OnLoadingAnswered(const std::shared_ptr<TournamentEvent>& tournament,
                                                const std::string& from,
                                                const std::shared_ptr<BackendSingleResponse>& response) {
  _isClickSoundDue = false;
  if (IWindowsManager* windows = WindowsManager()) windows->Back();
  OnLoadingClosed();
  if (response && response->IsFinished()) {
    // Set before the response is passed on, so that a finish pop-up raised during that call
    // already sees it.
    tournament->ForceShowFinishPopUp = true;
    _controller->EventController()->OnResponseUpdated(response);
    return;
  }
  _controller->EventController()->OnResponseUpdated(response);
  // The answer may have brought calibration or leaderboards, so the choice of window is made
  // again. If an active, calibrated tournament still has no leaderboards, the path leads back to
  // OpenLoadingScreen, which sees this flag and shows the SmthWrong alert instead of looping.
  _isRerunningAfterAnswer = true;
  // The empty callback keeps the tap from being reported twice, and no new request is needed since
  // the data has just arrived.
  OpenCurrentTournamentInfoScreen(std::function<void(const std::string&)>(), from, false, nullptr);
  _isRerunningAfterAnswer = false;
}

void TournamentsUiController::OnLoadingClosed() {
  if (!_loadingAnswered) return;  // Closed already, by an answer.
  // The exchange also resets the flag, so one closing gives at most one sound.
  if (std::exchange(_isClickSoundDue, false)) RequestClickSound();
  _loadingFailed.Disconnect();
  _loadingAnswered.Disconnect();
  if (_controller) _controller->EventController()->SubscribeBackend(true);
}

// Holds one request only: a later type replaces an earlier one that is still waiting.
void TournamentsUiController::RequestShowPopUp(PopUpType type) {
  _isShowPopUpRequested = true;
  _requestedPopUpType = type;
  _controller->Data()->UiAdapter->RequestShowPopUp();
}

void TournamentsUiController::TryShowPendingPopUp() {
  // When the UI is not ready the request is kept, so this can be called again until it succeeds.
  if (!_isShowPopUpRequested || !CanShowUi() || !HasWindowsManager()) return;
  _isShowPopUpRequested = false;
  _controller->Data()->UiAdapter->CancelRequestShowPopup();
  // Only these two types are shown late. A pending NoInternet, for example, is cleared above and
  // then dropped.
  if (_requestedPopUpType == PopUpType::CalibrationPassed || _requestedPopUpType == PopUpType::EventEnded) {
    ShowPopUp_Internal(_requestedPopUpType);
  }
}

void TournamentsUiController::ShowPopUp_Internal(PopUpType popupType) {
  const std::shared_ptr<TournamentEvent> tournament = VisibleTournament();
  const auto handler = _popUpTypeHandlers.find(popupType);
  // Without a visible tournament even the alerts stay away, although their handlers make no use of
  // it.
  if (tournament && handler != _popUpTypeHandlers.end()) handler->second->ProceedPopUp(tournament);
}

void TournamentsUiController::ShowFinishPopUp() {
  // Drops a request that is still pending, whatever its type, so that the finish pop-up is not
  // shown a second time from the queue.
  if (std::exchange(_isShowPopUpRequested, false)) _controller->Data()->UiAdapter->CancelRequestShowPopup();
  ShowPopUp_Internal(PopUpType::EventEnded);
}

void TournamentsUiController::ProceedEventFinish(bool isForceShow) {
  if (IsLeaderboardsOpen()) {
    // IsLeaderboardsOpen has just confirmed that the manager exists, so it is dereferenced without
    // a check. The open leaderboards get to play their ending first, and the pop-up follows from
    // their callback.
    if (ILeaderboardsView* view = OpenLeaderboardsView(*WindowsManager())) {
      view->ProceedTournamentFinished(Guarded(this, [this] { ShowFinishPopUp(); }));
    }
    return;
  }
  if (HasWindowsManager() && isForceShow) {
    ShowFinishPopUp();
  } else {
    // Without a manager, or when the finish is not forced, the pop-up waits for
    // TryShowPendingPopUp.
    RequestShowPopUp(PopUpType::EventEnded);
  }
}

void TournamentsUiController::ShowTutorialPopUp() {
  _controller->Data()->DataProvider->SetValue(std::string(TutorialShownKey), true);
  IWindowsManager* windows = WindowsManager();
  if (windows == nullptr) return;
  TournamentWithStepsSettings settings;
  settings.Pages = _options.TutorialPages ? _options.TutorialPages() : nullptr;
  // The tutorial consists of these pages, so without them no window opens.
  if (!settings.Pages) return;
  settings.Tournament = _controller->CurrentTournament();
  settings.Placement = TopScreenId();
  settings.OverrideSorting = _options.PopUpSortingOrder >= 0;
  settings.SortingOrder = _options.PopUpSortingOrder;
  windows->Open<TournamentsTutorialPopUpVc>(settings, true);
}

Ref<TournamentsBannerView> TournamentsUiController::GetBannerTemplate() {
  if (!CanShowUi()) return nullptr;
  IWindowsManager* windows = WindowsManager();
  const bool isTablet = windows != nullptr && windows->IsTablet();
  // Used below without a null check, because CanShowUi has just required a catalogue.
  const Ref<UiSceneSettingsBase> catalogue = _options.WindowCatalogue();
  if (_controller->Data()->IsNeedRoundBanner)
    return catalogue->GetTemplate<TournamentsBannerRoundView>(isTablet);
  // A round view answers for its base too, so the default one is looked for by its exact type.
  for (const Ref<Object>& found : catalogue->GetAll(TemplateKind::Other, isTablet)) {
    const auto root = found.As<SceneObject>();
    const Ref<TournamentsBannerView> view = root ? root->GetComponent<TournamentsBannerView>() : nullptr;
    if (view && !view.As<TournamentsBannerRoundView>()) return view;
  }
  return nullptr;
}

void TournamentsUiController::OnBannerShown() {
  if (IsBannerShown()) return;
  // Stored before the notification, so a listener that asks IsBannerShown already gets true. Later
  // showings return above, which makes the notification a one-time event.
  _controller->Data()->DataProvider->SetValue(std::string(BannerShownKey), true);
  OnBannerHasBeenShown();
}

void TournamentsUiController::DisableAutorotation() const {
  // Setting the current orientation as a fixed one holds the screen as it is now, until
  // EnableAutorotation releases it. Both do nothing when the game does not use autorotation.
  if (_controller->Data()->EnabledAutorotation) Screen::SetOrientation(Screen::Orientation());
}

void TournamentsUiController::EnableAutorotation() const {
  if (_controller->Data()->EnabledAutorotation) Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

}  // namespace plumbay
