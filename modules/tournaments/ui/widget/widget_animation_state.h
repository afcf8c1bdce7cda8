// The newer widget's part: a few rows of the configured board that move the player from the place last seen
// to the new one. While the results are not there it shows a loader, and after five seconds without them the
// no-connection view with a retry button. Once the board has been shown, later updates leave it as it is.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "engine/ui/controls/button.h"
#include "modules/tournaments/protocol/single_response.h"
#include "modules/tournaments/ui/leaderboards/player_entry_view.h"
#include "modules/tournaments/ui/widget/widget_states.h"

namespace plumbay {

class TournamentsController;
class WidgetLeaderboardView;

enum class WidgetState { Show = 0, NoInternet = 1, Loading = 2 };

class WidgetAnimationState : public UiComponent, public ITournamentsWidgetState {
 public:
  static constexpr float LoaderTime = 5.0f;
  static constexpr float RetryButtonMinWidth = 72;
  static constexpr float RetryButtonMaxWidth = 110;
  static constexpr float RetryButtonPadding = 20;

  static void Describe(TypeBuilder<WidgetAnimationState>& type);

  // The board's index for a type: the total first, the best score second.
  static int LeaderboardIndex(LeaderboardType type) { return type == LeaderboardType::total_score ? 0 : 1; }

  void Initialize(std::shared_ptr<ILocalizationController> localization,
                  Ref<TournamentsController> controller);
  void SetWidgetParameters(bool isPlayAnimation, LeaderboardType type);
  void Subscribe();
  void Unsubscribe();
  // Prepares the board of `type`; then the loader shows until the results are there.
  void ConfigureLeaderboard(LeaderboardType type);
  void StartLoading();
  void TryPlayAnimation();
  void Stop();

  float PreferredHeight() const override;
  float MinHeight() const override;
  void SetWaitingForUpdate(bool /*waiting*/) override {}
  void UpdateState(TournamentEvent& tournament) override;
  void SetEnabled(bool enabled) override { Owner().SetActive(enabled); }

  void ShowState(WidgetState state);
  void ShowNoConnection();
  void UpdateRetryButtonSize();
  void OnRetryClicked();

  WidgetState State() const { return _state; }
  bool IsLeaderboardShown() const { return _isWidgetShown; }
  const Ref<WidgetLeaderboardView>& Leaderboard() const { return _widgetLeaderboardView; }
  const Ref<Button>& RetryButton() const { return _retryButton; }
  const Ref<Text>& RetryText() const { return _retryText; }
  // The rank decorations of the places, for the trophies of `type`.
  std::vector<RankInfo> RanksFor(const TournamentEvent& tournament, LeaderboardType type) const;

  Event<bool> OnAnimatingStateChanged;
  Event<bool> OnEndStateChanged;

 private:
  std::shared_ptr<TournamentEvent> Current() const;
  const LeaderboardData* BoardOf(const TournamentEvent& tournament, LeaderboardType type) const;
  void ShowLeaderboard(TournamentEvent& tournament);
  void OnLeaderboardAnimating(bool animating);
  Routine Loading();
  Routine TryConnect();

  Ref<WidgetLeaderboardView> _widgetLeaderboardView;
  std::vector<RankInfo> _ranksInfo;
  Ref<SceneObject> _leaderboard, _loader, _noConnection;
  Ref<Button> _retryButton;
  Ref<Text> _retryText;
  Ref<LayoutElement> _retryLayoutElement;
  Ref<LayoutElement> _layoutElement;

  bool _isLeaderboardConfigured = false;
  RoutineHandle _loading;
  RoutineHandle _tryConnect;
  bool _isWidgetShown = false;
  bool _isPlayAnimation = false;
  LeaderboardType _type = LeaderboardType::total_score;
  WidgetState _state = WidgetState::Loading;
  Ref<TournamentsController> _controller;
  std::shared_ptr<ILocalizationController> _localization;
  std::shared_ptr<PlayerEntryFontsProvider> _fonts;
};

}  // namespace plumbay
