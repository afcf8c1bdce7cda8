// The few board rows of the win-screen widget. After a game that changed the player's place, a copy of the
// player's row stays where it is, shows the new place at once, and the list scrolls beneath it; the copy then
// stays as the widget's row of the player. One animation per widget: once one ended, later data shows at
// once.
#pragma once

#include <functional>
#include <optional>

#include "modules/tournaments/ui/leaderboards/leaderboard_view.h"

namespace plumbay {

enum class DirectionAnimation { FirstUp = 0, FirstDown = 1, OtherUp = 2, OtherDown = 3 };

class WidgetLeaderboardView : public UiComponent {
 public:
  static constexpr float NewRankAfter = 0.01f;
  static constexpr float ScrollAfter = 0.3f;
  static constexpr float ScrollSeconds = 1;
  static constexpr float MiddleStepAfter = 1.3f;

  static void Describe(TypeBuilder<WidgetLeaderboardView>& type) {
    type.Base<UiComponent>().Field("dataList", &WidgetLeaderboardView::_dataList);
  }

  void Init(std::shared_ptr<PlayerEntryConfig> config, int oldRank, int newRank,
            const LeaderboardData& leaderboard);
  // Reads the seen place and score of board `index` and, when nothing is to animate, records the present
  // ones.
  void ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard,
                       TournamentEvent& currentTournamentEvent, bool isNeedAnimate, int index);
  // The same with the seen data given; `markSeen` records the present place as seen.
  void ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard,
                       LeaderboardsOpenData seen, bool isNeedAnimate, const std::function<void()>& markSeen);
  void TryPlayAnimation();
  void SetAnimating(bool animating);
  void ForceScrollToRank(int rank);
  static DirectionAnimation GetDirectionAnimation(int oldRank, int newRank);

  bool Animating() const { return _dataList->Animating(); }
  bool IsAnimateCompleted() const { return isAnimateComplited; }
  const std::vector<LeaderboardUserData>& Entries() const { return *_leaderboardData; }
  const Ref<TournamentUsersInfoDataList>& DataList() const { return _dataList; }
  // The player's row once an animation made it; it stays.
  const Ref<ListItem>& PlayerCopy() const { return _copy; }

  Event<bool> OnAnimatingStateChanged;

 private:
  void CopyEntries(const LeaderboardData& leaderboard);
  void FillLeaderboardData(bool resetScroll, int oldRank, int newRank, bool isForce);
  void ShowSortedBoard(int newRank);
  void OnAnimationEnded(int newRank);

  Ref<TournamentUsersInfoDataList> _dataList;

  std::shared_ptr<PlayerEntryConfig> _config;
  std::vector<LeaderboardUserData> _board;  // The current board, in order.
  std::shared_ptr<std::vector<LeaderboardUserData>> _leaderboardData =
      std::make_shared<std::vector<LeaderboardUserData>>();
  bool _updateLeaderboardsDuringAnimation = false;
  std::optional<LeaderboardsOpenData> _data;
  Tween _positionChangeAnimation;
  bool isAnimateComplited = false;  // Never cleared.
  Ref<ListItem> _copy;
};

}  // namespace plumbay
