/*
 * Shows the widget's board and animates one change of the player's place in two stages.
 * ShowLeaderboard either fills the list at once or only stores the seen data in _data;
 * TryPlayAnimation later takes that data and runs the sequence. _board holds the true order
 * throughout, while _leaderboardData is a working copy that may have the player moved back to the
 * old place. Every finished sequence goes through OnAnimationEnded, which puts the true order
 * back.
 */
#include "modules/tournaments/ui/leaderboards/widget_leaderboard_view.h"

#include "engine/ui/canvas/canvas.h"
#include "modules/tournaments/model/tournament_event.h"

namespace plumbay {

void WidgetLeaderboardView::Init(std::shared_ptr<PlayerEntryConfig> config, int oldRank, int newRank,
                                 const LeaderboardData& leaderboard) {
  _config = std::move(config);
  // The data list needs the config before the fill below, which already makes it show rows.
  _dataList->SetConfig(_config);
  CopyEntries(leaderboard);
  FillLeaderboardData(true, oldRank, newRank, false);
  if (oldRank != -1) ForceScrollToRank(oldRank);
}

void WidgetLeaderboardView::CopyEntries(const LeaderboardData& leaderboard) {
  _board = leaderboard.data;
  // Pos is overwritten with the index, so places count from 0 and follow the order of the data.
  for (size_t index = 0; index < _board.size(); ++index) _board[index].Pos = static_cast<int>(index);
}

void WidgetLeaderboardView::ForceScrollToRank(int rank) {
  // One place below the centre, so that the row above the player shows too.
  _dataList->ForceScrollToIndexCentered(rank > 0 ? rank - 1 : 0);
}

void WidgetLeaderboardView::FillLeaderboardData(bool resetScroll, int oldRank, int newRank, bool isForce) {
  // A fresh copy each time, so that moving the player in it leaves _board in its true order.
  _leaderboardData = std::make_shared<std::vector<LeaderboardUserData>>(_board);
  _dataList->SetPlayerPos(newRank);
  _dataList->ForceScrollToIndexCentered(newRank);
  // With isForce the true order is shown. Without it the player is put back at oldRank where that
  // can be done, and the marked position must then follow to oldRank.
  if (!isForce && LeaderboardView::MoveToSeenPlace(*_leaderboardData, oldRank, newRank))
    _dataList->SetPlayerPos(oldRank);
  _dataList->SetData(_leaderboardData, resetScroll);
}

void WidgetLeaderboardView::ShowSortedBoard(int newRank) {
  _leaderboardData = std::make_shared<std::vector<LeaderboardUserData>>(_board);
  _dataList->SetPlayerPos(newRank);
  _dataList->SetData(_leaderboardData, false);
}

void WidgetLeaderboardView::ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard,
                                            TournamentEvent& currentTournamentEvent, bool isNeedAnimate,
                                            int index) {
  // The seen data is built before the call, so it is read before OnLeaderboardVisited can replace
  // it. The callback may hold the event by reference because it is run or dropped before the call
  // returns, never stored.
  ShowLeaderboard(oldRank, newRank, leaderboard, LeaderboardsOpenData(currentTournamentEvent, index),
                  isNeedAnimate,
                  [&currentTournamentEvent, index] { currentTournamentEvent.OnLeaderboardVisited(index); });
}

void WidgetLeaderboardView::ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard,
                                            LeaderboardsOpenData seen, bool isNeedAnimate,
                                            const std::function<void()>& markSeen) {
  _dataList->OnOrientationChanged();
  CopyEntries(leaderboard);
  const int count = static_cast<int>(_board.size());
  if (oldRank >= count) oldRank = -1;  // The board shrank since the last visit.
  if (seen.OldRank >= count) seen.OldRank = -1;
  // First place, old or new, gets the viewport offset, which must be set before the scrolling
  // below uses the viewport's height.
  if (oldRank == 0 || newRank == 0) _dataList->AddOffsetViewPort();
  const bool newInList = newRank >= 0 && newRank < count && seen.NewRank >= 0 && seen.NewRank < count;
  // Without a known old place, a real change or a valid new place there is nothing to play. On a
  // board of 10, an old rank of 12 became -1 above and ends here.
  if (oldRank == -1 || oldRank == newRank || !newInList || !isNeedAnimate || Animating() ||
      isAnimateComplited) {
    FillLeaderboardData(false, oldRank, newRank, true);
    _data.reset();
    if (markSeen) markSeen();
    return;
  }
  // The rows are not refilled here and markSeen is not called; the list keeps its earlier rows
  // until TryPlayAnimation.
  _updateLeaderboardsDuringAnimation = true;
  _data = seen;
  _dataList->ForceScrollToIndexCentered(_data->OldRank);
}

DirectionAnimation WidgetLeaderboardView::GetDirectionAnimation(int oldRank, int newRank) {
  if (oldRank == 0 && newRank > oldRank) return DirectionAnimation::FirstDown;
  if (oldRank == 0) return DirectionAnimation::FirstUp;
  return newRank < oldRank ? DirectionAnimation::OtherUp : DirectionAnimation::OtherDown;
}

void WidgetLeaderboardView::TryPlayAnimation() {
  if (!_data || (_data->OldRank == -1 && _data->NewRank == -1)) return;
  const LeaderboardsOpenData d = *std::exchange(_data, std::nullopt);  // Played once.
  _copy = _dataList->CreateCopyOfEntry(d.OldRank, true);
  const Ref<LeaderboardPlayerEntryView> entry = _copy.As<LeaderboardPlayerEntryView>();
  if (entry) entry->SetScore(d.NewScore);
  // With no copy to animate, the final state is shown directly.
  if (!_copy) {
    ShowSortedBoard(d.NewRank);
    ForceScrollToRank(d.NewRank);
    return;
  }
  // The row hidden is the one the copy stands for. A move from 5 to 2 keeps the earlier order for
  // now and hides 5. Moves from 5 to 0 or from 2 to 7 switch to the true order first and hide the
  // new place. A move from 0 to 3 hides 0.
  int hidden = d.OldRank;
  if (d.NewRank == 0 || (d.OldRank != 0 && d.NewRank > d.OldRank)) {
    FillLeaderboardData(false, d.OldRank, d.NewRank, true);
    if (d.NewRank != 0) {
      ForceScrollToRank(d.OldRank);
    } else {
      _dataList->ForceScrollToIndexCentered(d.OldRank + 1);
    }
    hidden = d.NewRank;
  }
  _dataList->EnableEntryAtIndex(hidden, false);
  _dataList->AddOffsetToMask(d.NewRank == 0 || d.OldRank == 0);
  if (GetDirectionAnimation(d.OldRank, d.NewRank) == DirectionAnimation::FirstDown)
    ForceScrollToRank(d.OldRank + 2);
  // This must come before the new sequence is assigned, because SetAnimating kills whatever
  // sequence the member holds.
  SetAnimating(true);
  OnAnimatingStateChanged(true);
  // Decides which neighbour of the new place ends at the top of the list: 5 to 2 scrolls to index
  // 1, 5 to 0 also to index 1, and 0 to 3 to index 4.
  const int offset = d.NewRank >= 1 && d.OldRank != 0 ? -1 : 1;
  Canvas::UpdateAll();

  // The scroll's target is computed while the sequence is being built, from the content and
  // viewport sizes of this moment. The scroll runs from 0.3 s for 1 s, so the middle step at 1.3 s
  // falls exactly on its end.
  _positionChangeAnimation =
      Tweens::NewSequence(this)
          .SetUnscaled()
          .InsertCallback(NewRankAfter,
                          [entry, d] {
                            // The row may have been destroyed by the time the callback runs.
                            if (!entry) return;
                            entry->SetRank(d.NewRank, true);
                            entry->AdjustScoreAndUsername();
                          })
          .Insert(ScrollAfter, _dataList->AnimateScrollToIndex(d.NewRank + offset, ScrollSeconds))
          .InsertCallback(MiddleStepAfter,
                          [this, d, offset] {
                            if (_updateLeaderboardsDuringAnimation) {
                              FillLeaderboardData(false, d.OldRank, d.NewRank, false);
                              // The fill centres the new place; the list stays where the scroll took
                              // it, with the copy beside the rows it ended on.
                              _dataList->ForceScrollToIndex(d.NewRank + offset);
                              _updateLeaderboardsDuringAnimation = false;
                            }
                            LeaderboardView::ApplyNewPosForModifiedEntries(*_leaderboardData, d.OldRank,
                                                                           d.NewRank);
                            _dataList->SetPlayerPos(d.NewRank);
                          })
          .OnComplete([this, d] { OnAnimationEnded(d.NewRank); });
}

void WidgetLeaderboardView::OnAnimationEnded(int newRank) {
  // Emptied first, so that SetAnimating below does not kill the sequence that is just completing.
  _positionChangeAnimation = {};
  _updateLeaderboardsDuringAnimation = false;
  if (!_dataList) return;  // The widget is going with its scene.
  // The current board in order, rather than the animated one moved back: the same rows, with true places.
  ShowSortedBoard(newRank);
  _dataList->OnDataUpdated();
  // Listeners are told before isAnimateComplited is set.
  OnAnimatingStateChanged(false);
  SetAnimating(false);
}

void WidgetLeaderboardView::SetAnimating(bool animating) {
  _dataList->SetAnimating(animating);
  // The member is emptied before the kill, so a completion callback that comes back here finds
  // nothing left to kill.
  std::exchange(_positionChangeAnimation, {}).Kill(Finish::Complete);
  if (!animating) isAnimateComplited = true;
}

}  // namespace plumbay
