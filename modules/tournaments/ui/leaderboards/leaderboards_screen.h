// The boards windows of a calibrated tournament, full-screen and modal, with one controller base. On opening
// they record the visit, play the player's change of place since the last one, may ask the server for fresh
// data, and follow the tournament's later updates. A refresh that failed shows its alert and then closes the
// window, once the window is the top one again.
#pragma once

#include "engine/scene/routine_scope.h"
#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/ui/controller/tournament_ui_settings.h"
#include "modules/tournaments/ui/leaderboards/leaderboards_screen_view.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

class TournamentsController;
class TournamentsUiController;

// What the screens' controller asks of an open boards window when the tournament ends.
class ILeaderboardsView {
 public:
  virtual ~ILeaderboardsView() = default;
  virtual void ProceedTournamentFinished(Action callback) = 0;
};

enum class ActionAfterRequest { None = 0, Close = 1, ShowFailPopUp = 2 };

template <class View>
class TournamentsLeaderboardsScreenControllerBase : public AbstractWindowController<View>,
                                                    public IOpen<TournamentUISettings>,
                                                    public ILeaderboardsView {
 public:
  TournamentsLeaderboardsScreenControllerBase();

  std::string ScreenId() const override { return "tournaments_leaderboards"; }
  void Open(const TournamentUISettings& value) override { _settings = value; }
  void ProceedTournamentFinished(Action callback) override;
  void SetParticleScale(float particlesReferenceLossyScale);
  void SetParticleGravityModifierMultiplier(float particlesReferenceLossyScale);

  ActionAfterRequest PendingAction() const { return _action; }

 protected:
  void OnSubscribe() override;
  void OnShow(bool playAnimation, Action onComplete) override;
  void OnHide(bool playAnimation, Action onComplete) override;
  virtual void TryShowTutorial();
  virtual void MarkLeaderboardsVisited();
  virtual void OnBackButtonLogic() = 0;
  virtual void OnPlayButton(const Ref<RectTransform>& button) = 0;

  bool IsSettingsValid() const;
  void ReportAction(TournamentsAnalytics::CloseAction action) const;
  std::shared_ptr<TournamentsUiController> Ui() const;
  void RequestClickSound() const;

  Ref<TournamentsController> _controller;

 private:
  void OnBackButton();
  void OnInfoButton();
  void OnTabButton(int index);
  void OnRefreshed(bool success);
  void OnTournamentUpdated();
  void ReportOpen() const;

  TournamentsAnalytics::PopupType _leaderboardsType = TournamentsAnalytics::PopupType::tr_screen;
  std::optional<TournamentUISettings> _settings;
  ActionAfterRequest _action = ActionAfterRequest::None;
  RoutineScope _later;
};

class TournamentsLeaderboardsScreenController
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView> {
 protected:
  void OnBackButtonLogic() override;
  void OnPlayButton(const Ref<RectTransform>& button) override;
};

// A sheet from the bottom on a phone, a modal window on a tablet; it plays nothing and shows no tutorial by
// itself.
class TournamentsLeaderboardsModalScreenController
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView> {
 public:
  static constexpr float CloseSeconds = 0.4f;

  static WindowTransition GetCloseTransition();

 protected:
  void TryShowTutorial() override {}
  void OnBackButtonLogic() override;
  void OnPlayButton(const Ref<RectTransform>& /*button*/) override {}
};

}  // namespace plumbay
