// The window that closes a level, whatever its outcome. Between its opening fade and its main animation it
// shows an advert, unless the player is about to be asked for a rating.
#pragma once

#include "game/rules/constants.h"
#include "game/screens/win/widgets/win_screen_widgets_provider.h"
#include "game/screens/win/win_screen_view.h"
#include "modules/core/context/service.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

class PlumbayAdsManager;
enum class AdState;

class WinScreenController : public AbstractWindowController<WinScreenView>, public IOpen<WinScreenSettings> {
 public:
  WinScreenController();

  std::string ScreenId() const override { return Constants::ScreenId::WinScreen; }
  void Open(const WinScreenSettings& settings) override;
  bool CanShowPopUp() const { return _view->IsAnimationFinished(); }

 private:
  void OnShow(bool playAnimation, Action onComplete) override;
  void OnHide(bool playAnimation, Action onComplete) override;
  void OnSubscribe() override;
  void AfterShow() override;
  void OnUnsubscribe() override;

  // The slots of the registered widgets; the number added.
  int ConfigureWidgets();
  template <class Adapter>
  void AddWidget(WinScreenWidgetType type, int priority, int& count);
  void CreateHighScoresWidget(int& count);
  void CreateTournamentsWidget(int& count);
  void ClearWidgets();
  bool HasPicture() const;
  void ShowInterstitial();
  void OnWinInterstitialStateChanged(AdState state);
  void PlayWinAnimation();
  void OnWinAnimationFinished();
  void OnWindowOpened(IWindowController& window, WindowsManager& manager);
  void Back();

  Service<PlumbayAdsManager> _adsManager;
  WinScreenSettings _settings;
  WidgetAdapters _widgetsList;  // Those on the screen, from its show until the next opening.
  RoutineHandle _showWidgetsAnimationRoutine;
};

}  // namespace plumbay
