/*
 * Shows one tournament board in a recycled list and animates the player's row from the rank last
 * seen to the present one. The board is copied with each entry's Pos set to its index, and the
 * list is first laid out with the player at the old place. A copy of the row then travels to the
 * new place while the list moves beneath it, ranks are renumbered on the way, and the end of the
 * animation refills the list in its true order. User scrolling is locked meanwhile. Scroll moves
 * also drive the edge shadows, which fade out after a pause.
 */
#include "modules/tournaments/ui/leaderboards/leaderboard_view.h"

#include <cmath>

#include "engine/scene/frame_time.h"
#include "engine/tween/easing.h"
#include "modules/tournaments/model/tournament_event.h"

namespace plumbay {
namespace {

// The seen lists have an entry per board only once the boards were visited.
template <class T>
T SeenAt(const std::vector<T>& seen, int index) {
  // The -1 for an unseen board is what ScrollToPlayer takes as a first visit, and a score of -1
  // keeps the score from counting up.
  return index >= 0 && static_cast<size_t>(index) < seen.size() ? seen[static_cast<size_t>(index)] : T(-1);
}

}  // namespace

LeaderboardsOpenData::LeaderboardsOpenData(const TournamentEvent& tournament, int index)
    : OldRank(SeenAt(tournament.Data().Progress().SeenPlayerRanks, index)),
      OldScore(SeenAt(tournament.Data().Progress().SeenPlayerScores, index)),
      NewRank(tournament.GetPlayerRank(index)),
      NewScore(tournament.GetPlayerScore(index)) {}

void TournamentUsersInfoDataList::OnStart() {
  // Passes the scroll's moves on as the list's own event, which LeaderboardView uses for its
  // shadows.
  if (const Ref<InnerScrollRect> inner = ListView()->Scroll().As<InnerScrollRect>())
    inner->OnVerticalMove.Add(this, [this] { OnVerticalMove(); });
}

void TournamentUsersInfoDataList::SetItemContent(const Ref<ListItem>& item) {
  const Ref<LeaderboardPlayerEntryView> row = item.As<LeaderboardPlayerEntryView>();
  if (!row) return;
  const LeaderboardUserData* user = ItemOf(*item);
  if (!user) return;
  row->SetConfig(_config);
  // The player's row and the one just above it have no divider: with the player at 5, rows 4 and 5
  // go without. This is why _playerPos must be set before the data is.
  const bool hasDivider = !user->IsPlayer() && user->Pos != _playerPos - 1;
  row->ConfigureEntryView(user->Pos, *user, hasDivider);
}

void TournamentUsersInfoDataList::SetAnimating(bool animating) {
  _animating = animating;
  // Stops a scroll under way and locks the vertical axis, so that the user can't move the list
  // while the tweens do.
  if (animating) StopScroll();
  ListView()->Scroll()->SetScrolls(AxisY, !animating);
}

Tween TournamentUsersInfoDataList::AnimateEntryMovement(int indexFrom, int indexTo, float seconds) {
  // An index outside the list gives an empty tween.
  if (indexFrom < 0 || indexTo < 0 || indexFrom >= Count() || indexTo >= Count()) return {};
  const Ref<RecycledListView> view = ListView();
  return Tweens::NewSequence(this)
      .Append(view->AnimateEntryReplacement(indexFrom, indexTo, seconds))
      .Join(AnimateScrollToIndexCentered(indexTo, seconds).OnUpdate([] {}))
      .OnUpdate([view] {
        if (view) view->TryUpdateView();
      });
}

Ref<ListItem> TournamentUsersInfoDataList::CreateCopyOfEntry(int index, bool isWidget) {
  const auto found = ItemViews().find(index);
  // A row without a view at the moment can't be copied, so callers scroll to it first and must
  // handle null.
  if (found == ItemViews().end() || !found->second.As<LeaderboardPlayerEntryView>()) return nullptr;
  const Ref<ListItem>& row = found->second;
  const Ref<ListItem> copy = CreateItem();
  if (!copy) return nullptr;
  copy->SetPosition(row->Position());
  SetItemContent(copy);
  copy->Rectangle().SetAnchoredPosition(row->Rectangle().AnchoredPosition());
  // The copy hangs outside the scrolled content, so the list can move beneath it; Keep::World
  // holds it where the row was on the screen.
  Ref<SceneObject> parent = row->Owner().Parent()->Parent();  // The viewport.
  if (isWidget && parent) parent = parent->Parent();
  copy->Owner().SetParent(parent, Keep::World);
  copy->Owner().SetActive(true);
  return copy;
}

// The y that the travelling copy heads for: the entry's own place less the list's place for an
// index that lies EntriesShiftToCenter entries earlier.
float TournamentUsersInfoDataList::GetAnchoredPositionForIndexCentered(int index) const {
  const RecycledListView& view = *ListView();
  return view.GetAnchoredOyPositionForIndex(index) -
         view.GetParentAnchoredOyPositionForIndex(index - view.EntriesShiftToCenter());
}

void LeaderboardView::Describe(TypeBuilder<LeaderboardView>& type) {
  type.Base<UiComponent>()
      .OptionalField("shadows", &LeaderboardView::_shadows)
      .Field("dataList", &LeaderboardView::_dataList)
      .Field("scroll", &LeaderboardView::_scroll)
      .OptionalField("layout", &LeaderboardView::_layout);
}

void LeaderboardView::Init(std::shared_ptr<PlayerEntryConfig> config, int oldRank, int newRank,
                           const LeaderboardData& leaderboard, bool isScoreChangeAnimated) {
  _config = std::move(config);
  // The list needs the config before it is filled, as each row receives it along with its content.
  _dataList->SetConfig(_config);
  ResetValues();
  CopyEntries(leaderboard);
  FillLeaderboardData(true, oldRank, newRank);
  if (oldRank != -1) ForceScrollToRank(oldRank);
  _animateScore = isScoreChangeAnimated;
}

void LeaderboardView::CopyEntries(const LeaderboardData& leaderboard) {
  _board = leaderboard.data;
  // Pos is the zero-based place in the list and replaces whatever the board carried.
  for (size_t index = 0; index < _board.size(); ++index) _board[index].Pos = static_cast<int>(index);
}

void LeaderboardView::FillLeaderboardData(bool resetScroll, int oldRank, int newRank) {
  // A fresh list each time: the adapter may still hold the one it was given before.
  _leaderboardData = std::make_shared<std::vector<LeaderboardUserData>>(_board);
  _dataList->SetPlayerPos(newRank);
  // The dividers follow the place where the player's row now stands, which is the old rank once
  // the row has been moved there.
  if (MoveToSeenPlace(*_leaderboardData, oldRank, newRank)) _dataList->SetPlayerPos(oldRank);
  _dataList->SetData(_leaderboardData, resetScroll);
}

// Takes the player from the new rank and puts them back at the old one. With old 3 and new 1, A P
// B C D becomes A B C P D, and Pos is rewritten for places 1 to 3. Equal or out-of-range ranks, -1
// included, leave the list as it is and return false.
bool LeaderboardView::MoveToSeenPlace(std::vector<LeaderboardUserData>& list, int oldRank, int newRank) {
  const int count = static_cast<int>(list.size());
  if (oldRank < 0 || oldRank >= count || newRank < 0 || newRank >= count || oldRank == newRank) return false;
  LeaderboardUserData moved = list[static_cast<size_t>(newRank)];
  list.erase(list.begin() + newRank);
  list.insert(list.begin() + oldRank, std::move(moved));
  for (int index = std::min(oldRank, newRank); index <= std::max(oldRank, newRank); ++index)
    list[static_cast<size_t>(index)].Pos = index;
  return true;
}

// An old rank of -1 moves nothing, so the list is filled in its true order and keeps its scroll
// position.
void LeaderboardView::RevertLeaderboardChange(int newRank) { FillLeaderboardData(false, -1, newRank); }

void LeaderboardView::ShowLeaderboard(const LeaderboardsOpenData& data, const LeaderboardData& leaderboard) {
  ResetValues();
  CopyEntries(leaderboard);
  FillLeaderboardData(true, data.OldRank, data.NewRank);
  ScrollToPlayer(data, false);
  // Removed before it is added, so that showing the board again doesn't register the handler
  // twice.
  _dataList->OnVerticalMove.RemoveAll(this);
  _dataList->OnVerticalMove.Add(this, &LeaderboardView::OnVerticalMove);
}

void LeaderboardView::HideLeaderboard() {
  _dataList->OnVerticalMove.RemoveAll(this);
  KillChangeAnimation();
  ResetValues();
}

// Completes the animation instead of just dropping it, as the steps at its end unlock the scroll
// and, for a move, restore the true order.
void LeaderboardView::KillChangeAnimation() { _positionChangeAnimation.Kill(Finish::Complete); }

void LeaderboardView::OnLeaderboardUpdated(int oldRank, int newRank, const LeaderboardData& leaderboard) {
  KillChangeAnimation();
  CopyEntries(leaderboard);
  if (oldRank == newRank) {
    FillLeaderboardData(false, -1, newRank);
    return;
  }
  // The list still shows the old entries, and MiddleStep swaps in the new ones during the move.
  // Set after the kill above, since the end of an earlier animation clears the flag.
  _updateLeaderboardsDuringAnimation = true;
  ScrollToPlayer(LeaderboardsOpenData(oldRank, newRank), false);
}

void LeaderboardView::ScrollToPlayer(LeaderboardsOpenData data, bool delayOnComplete) {
  KillChangeAnimation();
  if (data.OldRank >= Count()) data.OldRank = -1;  // The board shrank since the last visit.
  // Locked here for both paths; ForceScrollToRank or the end of the animation unlocks it.
  SetScrollAnimating(true);
  if (data.OldRank == -1) {
    ProceedFirstVisit(data.NewRank, delayOnComplete);
  } else {
    ProceedVisit(data);
  }
}

void LeaderboardView::ForceScrollToRank(int rank) {
  _dataList->ForceScrollToIndexCentered(rank);
  SetScrollAnimating(false);
  _positionChangeAnimation = {};
}

void LeaderboardView::ProceedFirstVisit(int newRank, bool delayOnComplete) {
  // Where the list can't animate to the rank, it jumps there and unlocks at once.
  if (!_dataList->CanAnimateScrollToIndexCentered(newRank)) {
    ForceScrollToRank(newRank);
    return;
  }
  const auto done = [this] {
    SetScrollAnimating(false);
    _positionChangeAnimation = {};
  };
  const Tween scroll = _dataList->AnimateScrollToIndexCentered(newRank, ScrollSeconds);
  // The pause is part of the sequence, so scrolling stays locked until it has passed.
  if (delayOnComplete) {
    _positionChangeAnimation =
        Tweens::NewSequence(this).Append(scroll).AppendInterval(EndPauseSeconds).OnComplete(done);
  } else {
    _positionChangeAnimation = Tween(scroll).OnComplete(done);
  }
}

void LeaderboardView::ProceedVisit(LeaderboardsOpenData data) {
  const int oldRank = data.OldRank;
  const int newRank = data.NewRank;
  // With no move to show, the list takes its true order and jumps to the rank.
  if (oldRank == newRank || newRank < 0 || newRank >= Count()) {
    RevertLeaderboardChange(newRank);
    ForceScrollToRank(newRank);
    return;
  }
  // Brings the old row into view, without which there may be nothing to copy.
  _dataList->ForceScrollToIndexCentered(oldRank);
  _copy = _dataList->CreateCopyOfEntry(oldRank, false);
  if (!_copy) {
    RevertLeaderboardChange(newRank);
    ForceScrollToRank(newRank);
    return;
  }
  // The copy stands in for this row, which is turned off until the animation ends.
  _dataList->EnableEntryAtIndex(oldRank, false);
  const Ref<ListItem> copy = _copy;
  const Ref<LeaderboardPlayerEntryView> entry = copy.As<LeaderboardPlayerEntryView>();
  SceneObject& copyObject = copy->Owner();
  const Vector3 size = copyObject.LocalScale();

  Sequence sequence = Tweens::NewSequence(this).SetUnscaled();
  if (_animateScore && data.OldScore >= 0 && entry) {
    entry->SetScore(data.OldScore);
    // The count takes a fixed time per point, for a gain or a loss alike, up to MaxScoreSeconds.
    const float seconds = std::min(
        static_cast<float>(std::abs(data.NewScore - data.OldScore)) * ScoreSecondsPerPoint, MaxScoreSeconds);
    sequence.Append(Tweens::Value<double>(entry.Get(), static_cast<double>(data.OldScore),
                                          static_cast<double>(data.NewScore), seconds,
                                          [entry](double value) {
                                            if (entry) entry->SetScore(std::llround(value));
                                          })
                        .SetEase(Ease::OutSine));
  }
  sequence.Append(Tweens::Scale(copyObject, size * GrownScale, ScaleSeconds));
  const float place = copy->Rectangle().AnchoredPosition().y;
  const float target = _dataList->GetAnchoredPositionForIndexCentered(newRank);
  sequence.Append(_dataList->AnimateEntryMovement(oldRank, newRank, MoveSeconds));
  // Found by going back from the end of what has been appended. If the steps before the move take
  // 0.5 s and the move 1 s, the duration is 1.5 s and the move starts at 0.5 s; the insertions
  // below are timed from there.
  const double moveStart = sequence.Duration() - MoveSeconds;
  sequence.InsertCallback(moveStart + RenumberAfter,
                          [this, oldRank, newRank] { MiddleStep(oldRank, newRank); });
  // If the row's present place already matches its place when centred on the new rank, the copy
  // stays still and the list alone moves.
  if (std::abs(place - target) > 0.001f) {
    sequence.Insert(moveStart, Tweens::Value<float>(&copyObject, place, target, MoveSeconds, [copy](float y) {
                      if (copy) copy->Rectangle().SetAnchoredY(y);
                    }));
  }
  sequence.InsertCallback(moveStart + NewRankAfter, [entry, newRank] {
    if (entry) entry->SetRank(newRank, true);
  });
  sequence.Append(Tweens::Scale(copyObject, size, ScaleSeconds));
  sequence.AppendCallback([this, copy, oldRank, newRank] {
    // A smaller rank is a better place, so the particles are for a rise and not for a fall.
    if (newRank < oldRank && copy) OnParticles(Ref(&copy->Rectangle()));
  });
  // The clean-up sits here so that it also runs when the animation is cut short. It removes the
  // copy, unlocks scrolling, restores the true order and turns on the row at the old index, the
  // one that was turned off.
  sequence.OnKill([this, copy, oldRank, newRank] {
    _updateLeaderboardsDuringAnimation = false;
    if (copy) copy->Owner().Destroy();
    // Leaves the field alone if it already holds another copy.
    if (_copy == copy) _copy = nullptr;
    if (!_dataList) return;  // The page is going with its scene.
    SetScrollAnimating(false);
    _positionChangeAnimation = {};
    RevertLeaderboardChange(newRank);
    _dataList->EnableEntryAtIndex(oldRank, true);
    _dataList->OnDataUpdated();
  });
  _positionChangeAnimation = sequence;
}

void LeaderboardView::MiddleStep(int oldRank, int newRank) {
  if (_updateLeaderboardsDuringAnimation) {
    // Fills in the updated board with the player still at the old place. It replaces
    // _leaderboardData, so the renumbering has to come after it.
    FillLeaderboardData(false, oldRank, newRank);
    _updateLeaderboardsDuringAnimation = false;
  }
  ApplyNewPosForModifiedEntries(*_leaderboardData, oldRank, newRank);
  _dataList->SetPlayerPos(newRank);
}

// Changes the numbers but not the order of the rows. With old 3 and new 1, A B C P keeps its order
// while P gets 1, B gets 2 and C gets 3, the numbers they have in the final order A P B C.
void LeaderboardView::ApplyNewPosForModifiedEntries(std::vector<LeaderboardUserData>& list, int oldRank,
                                                    int newRank) {
  if (oldRank >= static_cast<int>(list.size()) || newRank >= static_cast<int>(list.size())) return;
  list[static_cast<size_t>(oldRank)].Pos = newRank;
  if (newRank < oldRank) {
    for (int index = newRank; index < oldRank; ++index) list[static_cast<size_t>(index)].Pos = index + 1;
  } else {
    for (int index = oldRank + 1; index <= newRank; ++index) list[static_cast<size_t>(index)].Pos = index - 1;
  }
}

void LeaderboardView::SetScrollAnimating(bool animating) {
  _dataList->SetAnimating(animating);
  OnAnimatingStateChanged();
}

void LeaderboardView::ResetValues() {
  ShowShadows(false, false);
  _isShadowVisible = false;
  _updateLeaderboardsDuringAnimation = false;
  _dataList->StopScroll();
}

void LeaderboardView::OnVerticalMove() {
  // Each move restarts the wait, so the shadows stay while the list keeps moving.
  _timeDelta = ShadowSeconds;
  if (!_isShadowVisible) ShowShadows(true, true);
}

void LeaderboardView::OnUpdate() {
  // Below 0 means that no wait is running.
  if (_timeDelta < 0) return;
  _timeDelta -= Time::Delta();
  if (_timeDelta > 0) return;
  if (_isShadowVisible) ShowShadows(false, true);
  // Ends the wait, so the shadows are not hidden anew on each frame.
  _timeDelta = -1;
}

void LeaderboardView::ShowShadows(bool visible, bool animated) {
  _isShadowVisible = visible;
  if (!_shadows) return;
  // A fade still under way would otherwise go on changing the alpha against the new value.
  _shadowFade.Kill();
  const float alpha = visible ? 1 : 0;
  if (!animated) {
    _shadows->SetAlpha(alpha);
    return;
  }
  _shadowFade =
      Tweens::Property(*_shadows, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, ShadowFadeSeconds);
}

void LeaderboardView::UpdateTheme(std::shared_ptr<LeaderboardPlayerEntryTheme> theme) {
  if (!theme || !_config) return;
  // The rows in view are themed again just below; others get the theme with this config when they
  // are next filled.
  _config->Theme = std::move(theme);
  for (const auto& [index, row] : _dataList->ItemViews())
    if (row) _config->Theme->ApplyThemed(row.As<LeaderboardPlayerEntryView>().Get());
}

void LeaderboardView::OnOrientationChanged() { _dataList->OnOrientationChanged(); }

void LeaderboardView::SetMinWidth(float width) {
  if (_layout) _layout->SetMinWidth(width);
}

void LeaderboardView::InitOuterScroll(Ref<ScrollView> scroll, Ref<ScrollSnap> snap) {
  if (_scroll) _scroll->InitOuterScroll(std::move(scroll), std::move(snap));
}

}  // namespace plumbay
