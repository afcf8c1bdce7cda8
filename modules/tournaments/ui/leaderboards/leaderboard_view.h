// One page of the boards window: a recycled list of one board, and the rank change since the last visit.
// The page first shows the board as it was, with the player at the old place; a floating copy of the
// player's row then travels to the new place while the rows between slide by one. Whichever way the
// change ends (done, cut short, nothing to copy) the page shows the current board in order, each entry's
// Pos its index.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/layout/layout_element.h"
#include "modules/tournaments/ui/leaderboards/player_entry_view.h"
#include "modules/tournaments/ui/list/data_list_adapter.h"
#include "modules/tournaments/ui/list/inner_scroll_rect.h"

namespace plumbay {

class TournamentEvent;

// Ranks are 0-based places, -1 for none; scores -1 for none.
struct LeaderboardsOpenData {
  LeaderboardsOpenData(int oldRank, int newRank) : OldRank(oldRank), NewRank(newRank) {}
  // From the seen place and score of the board, and the present ones.
  LeaderboardsOpenData(const TournamentEvent& tournament, int index);

  int OldRank = -1;
  int64_t OldScore = -1;
  int NewRank = -1;
  int64_t NewScore = -1;
};

class TournamentUsersInfoDataList : public DataListAdapter<LeaderboardUserData, LeaderboardPlayerEntryView> {
 public:
  static void Describe(TypeBuilder<TournamentUsersInfoDataList>& type) {
    type.Base<DataListAdapter<LeaderboardUserData, LeaderboardPlayerEntryView>>();
  }

  Event<> OnVerticalMove;

  void SetConfig(std::shared_ptr<const PlayerEntryConfig> config) { _config = std::move(config); }
  void SetAnimating(bool animating);
  bool Animating() const { return _animating; }
  int PlayerPos() const { return _playerPos; }
  void SetPlayerPos(int position) { _playerPos = position; }

  // Empty when either index is outside the list.
  Tween AnimateEntryMovement(int indexFrom, int indexTo, float seconds);
  // A row like the one at the index, above the list's rows and owned by the caller; null without that row.
  Ref<ListItem> CreateCopyOfEntry(int index, bool isWidget);
  // Where the index's row stands below the viewport's top once the list is centred on it.
  float GetAnchoredPositionForIndexCentered(int index) const;
  void EnableEntryAtIndex(int index, bool enabled) { ListView()->EnableEntryAtIndex(index, enabled); }

  void SetItemContent(const Ref<ListItem>& item) override;

 protected:
  void OnStart() override;

 private:
  std::shared_ptr<const PlayerEntryConfig> _config;
  bool _animating = false;
  int _playerPos = -1;
};

class LeaderboardView : public UiComponent {
 public:
  static constexpr float ScrollSeconds = 1;
  static constexpr float EndPauseSeconds = 1;
  static constexpr float ScoreSecondsPerPoint = 0.25f;
  static constexpr float MaxScoreSeconds = 2;
  static constexpr float GrownScale = 1.02f;
  static constexpr float ScaleSeconds = 0.5f;
  static constexpr float MoveSeconds = 1;
  static constexpr float RenumberAfter = 0.25f;
  static constexpr float NewRankAfter = 0.9f;
  static constexpr float ShadowSeconds = 1;
  static constexpr float ShadowFadeSeconds = 0.25f;

  static void Describe(TypeBuilder<LeaderboardView>& type);

  void Init(std::shared_ptr<PlayerEntryConfig> config, int oldRank, int newRank,
            const LeaderboardData& leaderboard, bool isScoreChangeAnimated);
  void ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& leaderboard);
  void HideLeaderboard();
  void OnLeaderboardUpdated(int oldRank, int newRank, const LeaderboardData& leaderboard);
  void ScrollToPlayer(LeaderboardsOpenData data, bool delayOnComplete);
  void ForceScrollToRank(int rank);
  void UpdateTheme(std::shared_ptr<LeaderboardPlayerEntryTheme> theme);
  void OnOrientationChanged();
  void SetMinWidth(float width);
  void InitOuterScroll(Ref<ScrollView> scroll, Ref<ScrollSnap> snap);

  bool Animating() const { return _dataList->Animating(); }
  const Ref<TournamentUsersInfoDataList>& DataList() const { return _dataList; }
  // The entries as the list shows them now.
  const std::vector<LeaderboardUserData>& Entries() const { return *_leaderboardData; }

  Event<Ref<RectTransform>> OnParticles;
  Event<> OnAnimatingStateChanged;

  // Puts the player's entry back at the seen place, the entries between renumbered; false, changing nothing,
  // unless both places are in the list and differ.
  static bool MoveToSeenPlace(std::vector<LeaderboardUserData>& list, int oldRank, int newRank);
  // The places the rows show while the player's entry, still at the old index, travels to the new one.
  static void ApplyNewPosForModifiedEntries(std::vector<LeaderboardUserData>& list, int oldRank, int newRank);

 protected:
  void OnUpdate() override;

 private:
  void CopyEntries(const LeaderboardData& leaderboard);
  void FillLeaderboardData(bool resetScroll, int oldRank, int newRank);
  // The current board in order, with the player at the new place, whatever the list showed meanwhile.
  void RevertLeaderboardChange(int newRank);
  void ProceedFirstVisit(int newRank, bool delayOnComplete);
  void ProceedVisit(LeaderboardsOpenData data);
  void MiddleStep(int oldRank, int newRank);
  void SetScrollAnimating(bool animating);
  void ResetValues();
  void KillChangeAnimation();
  void OnVerticalMove();
  void ShowShadows(bool visible, bool animated);
  int Count() const { return static_cast<int>(_board.size()); }

  Ref<CanvasGroup> _shadows;
  Ref<TournamentUsersInfoDataList> _dataList;
  Ref<InnerScrollRect> _scroll;
  Ref<LayoutElement> _layout;

  std::shared_ptr<PlayerEntryConfig> _config;
  bool _animateScore = false;
  std::vector<LeaderboardUserData> _board;  // The current board, in order.
  std::shared_ptr<std::vector<LeaderboardUserData>> _leaderboardData =
      std::make_shared<std::vector<LeaderboardUserData>>();
  float _timeDelta = -1;
  bool _isShadowVisible = false;
  bool _updateLeaderboardsDuringAnimation = false;
  Tween _positionChangeAnimation;
  Tween _shadowFade;
  Ref<ListItem> _copy;
};

}  // namespace plumbay
