// The view of the boards window: one page per board in a horizontal pager, a tab bar when there is more
// than one board, the time left, and the calibration view's back, info and play buttons. Pages are made on
// first need and kept for the view's life; each show prepares them again from the tournament. The modal
// form is a sheet over the screen that keeps its layout when the device turns.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/components/particle_system.h"
#include "engine/scene/routine_scope.h"
#include "engine/ui/controls/scroll_snap.h"
#include "modules/tournaments/ui/calibration/calibration_screen.h"
#include "modules/tournaments/ui/count_down.h"
#include "modules/tournaments/ui/leaderboards/leaderboard_view.h"
#include "modules/tournaments/ui/leaderboards/leaderboards_layout.h"

namespace plumbay {

class FormatterUtils;
class TournamentEvent;

class TournamentsLeaderboardsScreenView : public TournamentsCalibrationScreenView {
 public:
  static void Describe(TypeBuilder<TournamentsLeaderboardsScreenView>& type);

  // A tap on a tab that opened its page; swipes raise nothing.
  Event<int> TabClicked;

  void Init() override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  virtual bool IsModal() const { return false; }

  void ConfigureView(const std::shared_ptr<TournamentEvent>& tournament);
  void UpdateLeaderboards();
  // Stops the buttons, lets a running change end, scrolls to the player, then calls back.
  void FinishTournament(Action callback);
  void SetParticleScale(float particlesReferenceLossyScale);
  void SetParticleGravityModifierMultiplier(float particlesReferenceLossyScale);

  // The place records of the first places, from the board's trophies in ascending order of place.
  std::vector<RankInfo> CreateRanksInfo(const std::vector<std::pair<TrophyType, int64_t>>& trophies) const;
  // Equal titles would make one tab of two; each gets a title of its own.
  static std::vector<std::string> UniqueTitles(std::vector<std::string> titles);

  int LastTab() const { return _lastTab; }
  const std::vector<Ref<LeaderboardView>>& Pages() const { return _leaderboardsView; }
  bool IsAnyPageAnimating() const;

 protected:
  void OnUnsubscribe() override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  virtual void UpdateLeaderboardsLayout();

 private:
  bool HasLeaderboards() const;
  bool HasOpenPage() const;
  void StartTimer();
  void ConfigureSegmentedControlsView();
  void ConfigureLeaderboards();
  Ref<LeaderboardView> PageAt(size_t index);
  bool OpenTab(int index, bool isAlreadyOpened, bool animateOpen);
  void OnTabOpened(int index);
  void UpdateBadgesForTabs();
  void OnTabClicked(int index);
  void OnPageSwiped(int page);
  bool TryOpenTab(int index, bool isAlreadyOpened);
  void UpdatePage(int index);
  void ShowFinish(int index, Action callback);
  void OnPageAnimatingStateChanged();
  void ConfigureParticles();
  void OnParticlesRequired(const Ref<RectTransform>& place);
  void OnThemeChanged();
  float ParticleScaleQuotient(float reference) const;

  Ref<Text> _timerText;
  Ref<LeaderboardView> _leaderboardViewTemplate;
  Ref<RectTransform> _leaderboardsContainer;
  Ref<ScrollView> _parentScroll;
  Ref<ScrollSnap> _parentScrollSnap;
  Ref<ParticleSystem> _particles;
  std::vector<RankInfo> _ranksInfo;
  Ref<LeaderboardsLayoutConfigurator> _layout;

  std::vector<Ref<LeaderboardView>> _leaderboardsView;
  TournamentCountDown _timerRoutine;
  RoutineScope _waitForAnimationRoutine, _relayout;
  std::shared_ptr<FormatterUtils> _formatter;
  std::shared_ptr<ILocalizationController> _localization;
  std::shared_ptr<PlayerEntryFontsProvider> _fontsProvider;
  int _lastTab = -1;
  bool _hasSegmentedControls = false;
  std::shared_ptr<TournamentEvent> _currentTournament;
};

class TournamentsLeaderboardsModalScreenView : public TournamentsLeaderboardsScreenView {
 public:
  static void Describe(TypeBuilder<TournamentsLeaderboardsModalScreenView>& type);

  bool IsModal() const override { return true; }
  void SubscribeButtons(Action onBack, Action onInfo,
                        std::function<void(const Ref<RectTransform>&)> onPlay) override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;

 protected:
  void ShowLogic(Action onComplete) override;
  void OnUnsubscribe() override;
  void UpdateLeaderboardsLayout() override {}

 private:
  void AlignTopBackground();

  Ref<RectTransform> _parentRt, _safeAreaRt, _topBackground;
  Ref<Button> _modalBackgroundBackButton;
};

}  // namespace plumbay
