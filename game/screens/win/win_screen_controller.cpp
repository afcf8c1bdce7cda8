/*
 * Runs the win screen from opening to exit. Open collects the widget slots and initialises the
 * view; OnShow then plays the opening, which leads through an optional advert to the main
 * animation and on to the widgets. Single-player results take the route with a picture of the
 * board, and other modes take the one with two scores. Callbacks that may arrive late are guarded
 * or check the view, since the window can be gone by then.
 */
#include "game/screens/win/win_screen_controller.h"

#include "engine/base/strings.h"
#include "game/rules/constants.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"
#include "game/screens/win/win_screen_field.h"
#include "game/services/ads/plumbay_ads_manager.h"
#include "game/services/scenes/scene_helper.h"
#include "modules/core/context/project_context.h"
#include "modules/localization/localization_controller.h"
#include "modules/rateus/rate_us_controller.h"
#include "modules/rateus/window/rate_us_window.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

// Lower comes first, so tournaments at 30 precede high scores at 31 although their slot is added
// second.
constexpr int TournamentsPriority = 30;
constexpr int HighScoresPriority = 31;

// A missing service or a missing inner controller counts as not due, which leaves the advert
// possible.
bool IsRatingDue() {
  const auto rateUs = ProjectContext::GetInstance<RateUsController>();
  return rateUs && rateUs->Controller() && rateUs->Controller()->NeedShowRateUs().Result;
}

// The prompt has a window manager of its own, which hears the back key too.
bool IsRatingPromptOpen() {
  for (const Ref<WindowsManager>& manager : Scene::FindComponents<WindowsManager>()) {
    // The name is compared in lower case, and the first manager that matches decides the answer;
    // later ones are not looked at.
    if (ToLower(manager->Owner().Name()).find("rateus") == std::string::npos) continue;
    return static_cast<bool>(manager->GetTop().As<RateUsWindowController>());
  }
  return false;
}

}  // namespace

WinScreenController::WinScreenController() : _adsManager(ProjectContext::GetInstance<PlumbayAdsManager>()) {}

void WinScreenController::Open(const WinScreenSettings& settings) {
  _settings = settings;
  // Slots are appended to the controller's own copy of the settings, so this must follow the
  // assignment and precede the view's Init, which receives them.
  ConfigureWidgets();
  _view->Init(_settings);
  // The list still holds the previous opening's slots here, because OnShow is what replaces it;
  // the new slots in the settings are untouched.
  ClearWidgets();
}

int WinScreenController::ConfigureWidgets() {
  int count = 0;
  CreateHighScoresWidget(count);
  CreateTournamentsWidget(count);
  return count;
}

template <class Adapter>
void WinScreenController::AddWidget(WinScreenWidgetType type, int priority, int& count) {
  const auto provider = ProjectContext::GetInstance<WinScreenWidgetsProvider>();
  if (!provider) return;
  if (const auto widget = provider->ProvideWidgetTemplate(type)) {
    _settings.Widgets.push_back(std::make_shared<Adapter>(widget, WidgetAdapterData{priority}));
    ++count;
  }
}

void WinScreenController::CreateHighScoresWidget(int& count) {
  AddWidget<HighScoresWidgetAdapter>(WinScreenWidgetType::HighScores, HighScoresPriority, count);
}

// Only a build that plugs the tournaments in registers their widget.
void WinScreenController::CreateTournamentsWidget(int& count) {
  AddWidget<TournamentsWidgetAdapter>(WinScreenWidgetType::Tournaments, TournamentsPriority, count);
}

// The show is complete: a pop-up that waited for the screen's animations may show now.
void WinScreenController::AfterShow() {
  if (!_view || !_view->IsAnimationFinished()) return;
  if (const auto provider = ProjectContext::GetInstance<WinScreenWidgetsProvider>())
    provider->ShowPendingPopUp(WinScreenWidgetType::Tournaments);
}

void WinScreenController::ClearWidgets() {
  // The list is emptied before the slots are torn down, so a second call finds nothing to do.
  for (const auto& widget : std::exchange(_widgetsList, {})) widget->UnInitialize();
}

void WinScreenController::OnShow(bool playAnimation, Action onComplete) {
  WindowsManager::OpenWindowStatic().Add(this, &WinScreenController::OnWindowOpened);
  // Left empty, the back key would close the window before it takes input.
  _manager->SetOnEscape([] {});
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  // The current game mode picks the buttons from the winner, so modes can differ without changes
  // here.
  _view->CreateButtons(ProjectContext::GetInstance<IGameModeController>()
                           ->GetWinScreenConfig(_settings.Result.Winner)
                           .ButtonsConfig);
  // Filled before OnSubscribe walks the list, so the slots of this opening are the ones
  // subscribed.
  _widgetsList = _settings.Widgets;

  if (HasPicture()) {
    _view->WinScreenAnimation(Guarded(this, &WinScreenController::ShowInterstitial));
  } else {
    _view->SetViewBeforeAnimation();
    ShowInterstitial();
  }
}

bool WinScreenController::HasPicture() const {
  return _settings.Result.PlayerMode == PlayerModeType::SinglePlayer;
}

void WinScreenController::ShowInterstitial() {
  // A due rating is tested first, so no advert is even requested then. If none can be shown, the
  // main animation starts at once; otherwise it waits for the advert to close.
  if (IsRatingDue() || !_adsManager->ShowInterstitial(Constants::AdsPlacements::GameWinInterstitial))
    return PlayWinAnimation();
  _adsManager->InterstitialStateChanged.Add(this, &WinScreenController::OnWinInterstitialStateChanged);
}

void WinScreenController::OnWinInterstitialStateChanged(AdState state) {
  // Other states leave the subscription in place; only closing moves the screen on.
  if (state != AdState::closed) return;
  // Removed before the animation starts, so the closing of a later advert cannot play it a second
  // time.
  _adsManager->InterstitialStateChanged.Remove(this, &WinScreenController::OnWinInterstitialStateChanged);
  if (_view) PlayWinAnimation();
}

void WinScreenController::PlayWinAnimation() {
  if (HasPicture()) {
    _view->GameFieldScaleAnimation(Guarded(this, [this] {
      // The picture gives up its own sorting only once it has finished moving, and the widgets
      // follow after that.
      _settings.Result.Field->ResetSortingOrder();
      OnWinAnimationFinished();
    }));
  } else {
    _view->ShowWinAnimationMulti(*ProjectContext::GetInstance<ILocalizationController>());
    OnWinAnimationFinished();
  }
}

void WinScreenController::OnWinAnimationFinished() {
  // The routine belongs to the view, and its handle is kept so that OnHide can stop it midway.
  _showWidgetsAnimationRoutine = _view->StartRoutine(_view->ShowWidgetsAnimationRoutine(_widgetsList));
  if (const auto rateUs = ProjectContext::GetInstance<RateUsController>()) {
    rateUs->ShowRateDialog(RateUsController::Placement::core);
  }
}

void WinScreenController::OnSubscribe() {
  for (const auto& widget : _widgetsList) widget->Subscribe();
  // Replaces the empty handler set in OnShow: from here the back key leads to the menu.
  _manager->SetOnEscape(Guarded(this, &WinScreenController::Back));
  _view->SubscribeButtons();
}

void WinScreenController::OnUnsubscribe() {
  for (const auto& widget : _widgetsList) widget->Unsubscribe();
}

// Any window but this one, of any manager, opens over the screen.
void WinScreenController::OnWindowOpened(IWindowController& window, WindowsManager& /*manager*/) {
  // The screen's own opening can be announced too, as OnShow subscribes before the base show, so
  // it is excluded.
  if (&window != this && _view) _view->EndConfetti();
}

void WinScreenController::OnHide(bool playAnimation, Action onComplete) {
  WindowsManager::OpenWindowStatic().Remove(this, &WinScreenController::OnWindowOpened);
  // Stopped before the base hide begins, so no further widgets appear while the window is closing.
  _showWidgetsAnimationRoutine.Stop();
  _manager->SetOnEscape(nullptr);
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

void WinScreenController::Back() {
  // While the rating prompt is on top, a back press must not also load the menu underneath it.
  if (!IsRatingPromptOpen()) SceneHelper::LoadSceneAsync(ProjectScenes::Menu);
}

}  // namespace plumbay
