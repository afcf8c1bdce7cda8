/*
 * Turns server answers into the current tournament's state, boards, ranks and trophies, and
 * reports its milestones. An answer is read in steps: dates first, then calibration, boards and
 * state, and subscribers are called once these agree. Flags in the stored progress keep the
 * milestone events from being repeated, also after a restart, so a flag is set before the progress
 * is stored. Points earned between answers are added up locally until a new leaderboard arrives.
 * The scheduler at the end picks the next moment when the clock changes the state.
 */
#include "modules/tournaments/model/tournament_event.h"

#include <algorithm>

#include "modules/tournaments/analytics/tournaments_analytics.h"
#include "modules/tournaments/backend/saturating.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay {
namespace {

std::string_view TrophyName(TrophyType type) {
  switch (type) {
    case TrophyType::Gold:
      return "gold";
    case TrophyType::Silver:
      return "silver";
    case TrophyType::Bronze:
      return "bronze";
    case TrophyType::Copper:
      return "copper";
    case TrophyType::None:
      break;
  }
  return "none";
}

// Ranks count from 0 and reported places from 1: rank 0 gives "1", while -1, a player who is not
// on the board, gives "0".
std::string Place(int rank) { return rank >= 0 ? std::to_string(rank + 1) : "0"; }

}  // namespace

// --- Stats ---

void TournamentsStatsEventsController::Initialize(std::function<void(const std::string&)> becameParticipant,
                                                  std::function<void(const std::string&, int)> finished) {
  _becameParticipant = std::move(becameParticipant);
  _finished = std::move(finished);
}

bool TournamentsStatsEventsController::NeedSendEvent(const TournamentEvent* tournament) {
  return tournament && !tournament->Silent();
}

// Needs points and finished calibration, so merely receiving a tournament does not make the player
// a participant. UpdateWithResponse calls this after the boards are read, because HasPoints comes
// from the player's row.
void TournamentsStatsEventsController::ProceedTournamentUpdated(TournamentEvent& tournament) const {
  if (!NeedSendEvent(&tournament) || !tournament.IsCalibrated() || !tournament.HasPoints()) return;
  if (tournament.Data().IsParticipant()) return;
  // Stored before the callback runs, so a callback that leads to another update finds the flag set
  // and is not called twice.
  tournament.Data().SetParticipant(true);
  if (_becameParticipant) _becameParticipant(tournament.Id());
}

void TournamentsStatsEventsController::ProceedTournamentFinished(const TournamentEvent& tournament) const {
  if (!NeedSendEvent(&tournament) || !tournament.IsCalibrated() || !tournament.HasPoints()) return;
  // Board 0 is the total score board, which RetrieveLeaderBoards puts first. The rank passed on
  // counts from 0.
  const int rank = tournament.GetPlayerRank(0);
  if (rank >= 0 && _finished) _finished(tournament.Id(), rank);
}

// --- Stored data ---

TournamentEventData::TournamentEventData(std::string id,
                                         std::shared_ptr<ITournamentsProgressCollection> collection)
    : _id(std::move(id)), _collection(std::move(collection)) {
  // A tournament without a stored record starts from default progress, and nothing is written for
  // it until the first change.
  if (auto stored = _collection->GetProgress(_id)) {
    _progress = std::move(*stored);
    _progress.TryPopulateSeen();
  }
}

void TournamentEventData::OnProgressChanged() { _collection->SetProgress(_id, _progress); }

void TournamentEventData::StoreThenTell(const std::function<void()>& tell) {
  // The guard has to exist before tell() sends anything and to last until the progress is handed
  // over, so both calls stay inside its scope. The lambda holds its own pointer to the collection
  // and does not depend on this object.
  const TovanikAnalytics::KeptFirst kept(
      [collection = _collection](const Action& ended) { collection->SaveInBackground(ended); },
      TovanikAnalytics::KeptFirst::Untold::ToldAtNextStart);
  tell();
  OnProgressChanged();
}

void TournamentEventData::SetFlag(std::string_view key) {
  // The key's presence is the flag, as the IsCustomValue getters show. The progress is handed to
  // the collection only when SetCustomValue returns true.
  if (_progress.SetCustomValue(key, std::string())) OnProgressChanged();
}

// Unlike the flags set through SetFlag, this one can be switched off again, so its value is read
// and not just the presence of its key.
bool TournamentEventData::NeedShowCalibration() const {
  std::optional<std::string> value;
  return _progress.GetCustomValue(CalibrationKey, value) && value && !value->empty();
}

void TournamentEventData::SetNeedShowCalibration(bool value) {
  if (_progress.SetCustomValue(CalibrationKey, value ? _id : std::string())) OnProgressChanged();
}

void TournamentEventData::SetVisitedTournamentScreen(bool value) {
  if (_progress.VisitedTournamentScreen == value) return;
  _progress.VisitedTournamentScreen = value;
  OnProgressChanged();
}

void TournamentEventData::SetVisitedLeaderboards(bool value, size_t boards) {
  if (_progress.VisitedLeaderboards == value) return;
  _progress.VisitedLeaderboards = value;
  for (size_t i = 0; i < boards; ++i) {
    // -1 marks a board as not yet seen, and LeaderboardProgressDiffers does not count such an
    // entry as a change. Ranks and scores grow together so that one index fits both lists.
    _progress.SeenPlayerRanks.push_back(-1);
    _progress.SeenPlayerScores.push_back(-1);
  }
  OnProgressChanged();
}

// --- The tournament ---

TournamentEvent::TournamentEvent(const BackendSingleResponse& response, Context context)
    : _context(std::move(context)),
      _id(response.GetActualTournamentResponse() ? response.GetActualTournamentResponse()->uuid
                                                 : std::string()),
      _data(_id, _context.Progress) {
  // Comes first because the check below needs the finish date and the name. Boards and calibration
  // are not read here; they wait for UpdateWithResponse or UpdateWithResponse_Finished.
  if (const TournamentResponse* actual = response.GetActualTournamentResponse()) RetrieveInfo(actual->info);
  // Set only here, so later updates build the same set of boards, even though they are given just
  // the tournament part of an answer.
  _hasBestScoreBoard = response.application && response.application->has_max_score;
  TournamentsEventProgress& progress = _data.Progress();
  if (Now() < _finishDate && !progress.NewTournamentEventSend) {
    // The flag must be in the progress before StoreThenTell stores it, or the event would be sent
    // again at the next start.
    progress.NewTournamentEventSend = true;
    _data.StoreThenTell(
        [&] { TournamentsAnalytics::NewTournament(_name, Now() < _startDate ? "wait" : "active"); });
  }
}

// The last total known from the server plus the points AddPendingScore has gathered since the last
// non-empty leaderboard.
int64_t TournamentEvent::LocalTotalScore() const {
  return SaturatingAdd(_totalScore, _data.Progress().PendingScore);
}

// An answer without info changes nothing, and one without trophies keeps the trophies known so far
// while dates and name are replaced.
void TournamentEvent::RetrieveInfo(const std::optional<TournamentInfoResponse>& info) {
  if (!info) return;
  _startDate = info->start_time;
  _finishDate = info->end_time;
  _silent = info->is_silent;
  _name = info->name;
  if (!info->trophies) return;
  _trophies.clear();
  for (const auto& trophy : *info->trophies) {
    if (!trophy) continue;
    _trophies[LeaderboardTypeFromWire(trophy->type)].emplace_back(TrophyTypeFromWire(trophy->medal),
                                                                  trophy->max_place);
  }
  for (auto& [type, list] : _trophies) {
    // The best trophy comes first, as it has the smallest last place: limits of 10, 1 and 3 become
    // 1, 3 and 10.
    std::ranges::stable_sort(list, {}, &std::pair<TrophyType, int64_t>::second);
  }
}

void TournamentEvent::RetrieveCalibration(const TournamentResponse& response) {
  _calibrationGamesLeft = response.games_left;
  if (_calibrationGamesLeft != 0) {
    TournamentsEventProgress& progress = _data.Progress();
    // Zero means not recorded yet. Only the first count above zero is kept, so with 5 games left
    // and later 3 it stays 5, the number the finish event reports.
    if (progress.InitialGamesToCalibrate == 0) {
      progress.InitialGamesToCalibrate =
          static_cast<int>(std::clamp<int64_t>(response.games_left, 0, INT32_MAX));
      _data.OnProgressChanged();
    }
    // The state as last computed: this runs before the state is worked out again.
    _data.SetNeedShowCalibration(_state == TournamentState::Active);
  }
  CheckCalibrationFinished(response);
}

// Runs on each answer but reports once per tournament. A tournament whose first answer already has
// no games left is reported too.
void TournamentEvent::CheckCalibrationFinished(const TournamentResponse& response) {
  TournamentsEventProgress& progress = _data.Progress();
  if (_calibrationGamesLeft != 0 || progress.CalibrationEventSend) return;
  progress.CalibrationEventSend = true;
  _data.StoreThenTell([&] {
    TournamentsAnalytics::TournamentCalibrationFinish(_name, progress.InitialGamesToCalibrate,
                                                      static_cast<int>(response.score_group),
                                                      static_cast<int>(response.timezone));
  });
}

// Rebuilds the boards from the server's rows and compares the player's ranks with those of the
// previous boards. A missing or empty list keeps the old boards, ranks and pending points.
void TournamentEvent::RetrieveLeaderBoards(
    const std::optional<std::vector<std::optional<TournamentLeaderboardResponse>>>& scores) {
  if (!scores || scores->empty()) return;
  // The new rows replace the local count. Points left here would be added by LocalTotalScore on
  // top of the new total.
  _data.Progress().PendingScore = 0;
  _data.OnProgressChanged();
  LeaderboardData total{LeaderboardType::total_score, {}};
  LeaderboardData best{LeaderboardType::max_score, {}};
  bool playerMet = false;
  for (size_t i = 0; i < scores->size(); ++i) {
    // Empty entries are skipped but still use up an index, so positions may have gaps until Sort
    // renumbers them. The order they give stays that of the server.
    if (!(*scores)[i]) continue;
    const TournamentLeaderboardResponse& row = *(*scores)[i];
    total.data.emplace_back(row, false, static_cast<int>(i));
    // Only the first row marked as the player's sets the total. If there is none, the earlier
    // total and HasPoints remain.
    if (!playerMet && row.p) {
      playerMet = true;
      _totalScore = row.ts;
      _hasPoints = row.ts > 0;
    }
    if (_hasBestScoreBoard) best.data.emplace_back(row, true, static_cast<int>(i));
  }
  // The order is fixed: index 0 is the total score and index 1, if present, the best score. The
  // rank getters and the stored seen ranks rely on it.
  _leaderboards = {std::move(total)};
  if (_hasBestScoreBoard) _leaderboards.push_back(std::move(best));
  std::vector<PlayerEntry> players;
  for (size_t board = 0; board < _leaderboards.size(); ++board) {
    LeaderboardData& data = _leaderboards[board];
    // Must come before the search below, since the player's rank is the row's index in the sorted
    // board.
    data.Sort();
    PlayerEntry entry;
    const auto player = std::ranges::find_if(data.data, &LeaderboardUserData::IsPlayer);
    if (player != data.data.end()) {
      entry.rank = static_cast<int>(player - data.data.begin());
      entry.score = player->Score();
    }
    if (_players && board < _players->size() && (*_players)[board].rank >= 0 && entry.rank >= 0) {
      // Positive means the player climbed: from rank 7 to rank 4 gives 3. It stays 0 when the
      // player is missing from the old or the new board.
      entry.delta = (*_players)[board].rank - entry.rank;
    }
    players.push_back(entry);
  }
  // Replaced only after the loop, which still reads the old ranks for the deltas.
  _players = std::move(players);
}

void TournamentEvent::RetrieveAchievements(
    const std::optional<std::vector<AchievementResponse>>& achievements) {
  if (!achievements || achievements->empty()) return;
  _achievements.clear();
  for (const AchievementResponse& achievement : *achievements)
    _achievements.push_back(AchievementInfo::From(achievement));
  // Groups achievements by board type in enum order and keeps the server's order within a type.
  // FinishTournament reads the first one when there is a single board.
  std::ranges::stable_sort(_achievements, {}, &AchievementInfo::type);
}

// The calibration step uses the state from before this answer, so UpdateState has to follow it,
// and it needs the dates RetrieveInfo has just set. Subscribers are told after all of that, and
// the participant check comes last.
void TournamentEvent::UpdateWithResponse(const TournamentResponse* response, bool isUpdatedFromServer) {
  if (!response) return;
  _waitingForUpdate = !isUpdatedFromServer;
  RetrieveInfo(response->info);
  RetrieveCalibration(*response);
  RetrieveLeaderBoards(response->scores);
  UpdateState();
  OnTournamentUpdated();
  if (_context.Stats) _context.Stats->ProceedTournamentUpdated(*this);
}

void TournamentEvent::UpdateWithResponse_Finished(const TournamentResponse* response) {
  if (!response) return;
  _waitingForUpdate = false;
  _isFinished = true;
  RetrieveInfo(response->info);
  // Set directly and not through RetrieveCalibration, so a finished tournament neither records a
  // starting count nor touches the flag for showing calibration.
  _calibrationGamesLeft = response->games_left;
  CheckCalibrationFinished(*response);
  RetrieveLeaderBoards(response->scores);
  RetrieveAchievements(response->achievements);
  // Set whatever the clock says: the server has closed the tournament. Boards and achievements are
  // already in place for FinishTournament to report.
  _state = TournamentState::Finished;
  FinishTournament();
  OnTournamentUpdated();
}

void TournamentEvent::FinishTournament() {
  TournamentsEventProgress& progress = _data.Progress();
  // One stored flag covers both the game's callback and the analytics event, so a repeated final
  // answer reports neither again.
  if (progress.FinishEventSend) return;
  if (_context.Stats) _context.Stats->ProceedTournamentFinished(*this);
  std::string awardSum, placeSum, awardBest, placeBest;
  // Without calibration or boards all four texts stay empty, yet the event is still sent.
  if (IsCalibrated() && HasLeaderboards()) {
    if (_leaderboards.size() == 1) {
      awardSum = _achievements.empty() ? "" : std::string(TrophyName(_achievements.front().medal));
      placeSum = Place(GetPlayerRank(0));
    } else {
      placeSum = placeBest = "-1";
      for (size_t board = 0; board < _leaderboards.size(); ++board) {
        (_leaderboards[board].type == LeaderboardType::total_score ? placeSum : placeBest) =
            Place(GetPlayerRank(static_cast<int>(board)));
      }
      // If a board type has several achievements, the last one in the list is reported.
      for (const AchievementInfo& achievement : _achievements) {
        (achievement.type == LeaderboardType::total_score ? awardSum : awardBest) =
            TrophyName(achievement.medal);
      }
    }
  }
  progress.FinishEventSend = true;
  _data.StoreThenTell(
      [&] { TournamentsAnalytics::TournamentFinish(_name, awardSum, placeSum, awardBest, placeBest); });
}

void TournamentEvent::UpdateState() {
  const int64_t now = Now();
  // The start second still counts as Pending and the finish second already as Finished. With start
  // 100 and finish 200, 100 is Pending, 101 to 199 Active and 200 Finished.
  _state = now >= _finishDate  ? TournamentState::Finished
           : now <= _startDate ? TournamentState::Pending
                               : TournamentState::Active;
}

void TournamentEvent::TryCalculateState() {
  // The lock holds back only this method. CalculateState and UpdateWithResponse work out the state
  // all the same.
  if (!_stateLocked) CalculateState();
}

void TournamentEvent::CalculateState() {
  UpdateState();
  OnTournamentUpdated();
}

void TournamentEvent::AddPendingScore(int64_t score) {
  if (_state != TournamentState::Active) return;
  // Set before the calibration check: a game played during calibration also calls for a fresh
  // answer, though its points are not counted.
  _waitingForUpdate = true;
  if (!IsCalibrated()) return;
  TournamentsEventProgress& progress = _data.Progress();
  // Added in 64 bits and then clamped, so the count stops at the limit instead of wrapping:
  // 2147483000 plus 1000 is kept as 2147483647.
  progress.PendingScore =
      static_cast<int>(std::clamp<int64_t>(int64_t{progress.PendingScore} + score, INT32_MIN, INT32_MAX));
  _data.OnProgressChanged();
}

int TournamentEvent::GetPlayerRank(int index) const {
  return _players && index >= 0 && static_cast<size_t>(index) < _players->size() ? (*_players)[index].rank
                                                                                 : -1;
}

int64_t TournamentEvent::GetPlayerScore(int index) const {
  return _players && index >= 0 && static_cast<size_t>(index) < _players->size() ? (*_players)[index].score
                                                                                 : -1;
}

int TournamentEvent::GetRankDelta(int index) const {
  return _players && index >= 0 && static_cast<size_t>(index) < _players->size() ? (*_players)[index].delta
                                                                                 : -1;
}

bool TournamentEvent::LeaderboardProgressDiffers(int pos) const {
  const TournamentsEventProgress& progress = _data.Progress();
  if (!progress.VisitedLeaderboards || progress.SeenPlayerRanks.empty() || !_players) return false;
  const size_t count = _players->size();
  // Another number of boards than was last seen counts as a change, and the check also keeps the
  // index below inside the seen list.
  if (progress.SeenPlayerRanks.size() != count) return true;
  const auto differs = [&](size_t board) {
    const int seen = progress.SeenPlayerRanks[board];
    // A player seen at rank 4 who has since dropped off the board, now -1, counts as changed.
    return seen >= 0 && seen != (*_players)[board].rank;
  };
  if (pos >= 0 && static_cast<size_t>(pos) < count) return differs(static_cast<size_t>(pos));
  for (size_t board = 0; board < count; ++board) {
    if (differs(board)) return true;
  }
  return false;
}

void TournamentEvent::OnLeaderboardVisited(int index) {
  const int rank = GetPlayerRank(index);
  const int64_t score = GetPlayerScore(index);
  if (index < 0) return;
  // The seen score is kept as an int, so 3000000000 is stored as 2147483647.
  _data.Progress().ModifySeenData(static_cast<size_t>(index), rank,
                                  static_cast<int>(std::clamp<int64_t>(score, -1, INT32_MAX)));
  _data.OnProgressChanged();
}

void TournamentEvent::OnBannerShown() {
  // The stored flag limits both the analytics event and the module-wide callback to the first
  // showing in this tournament.
  if (_data.IsBannerShown()) return;
  TournamentsAnalytics::ShowBannerFirst(_name);
  _data.SetBannerShown(true);
  if (_context.OnBannerShown) _context.OnBannerShown();
}

void TournamentEvent::OnDestroyed() {
  OnTournamentUpdated.Clear();
  _context.Progress->DeleteProgress(_id);
}

// --- Boundaries ---

int64_t EventStateController::CalculateTargetTime(int64_t targetTimeStamp) const {
  // The extra second steps past the boundary, because UpdateState still says Pending at the start
  // itself. At 90 with the target 100 the result is 11, which wakes at 101. A target well in the
  // past gives 0.
  return std::max<int64_t>(0, targetTimeStamp - _time->ServerTimeStamp() + 1);
}

void EventStateController::TryScheduleStateChange(const TournamentEvent& currentEvent,
                                                  std::function<void()> callback) {
  // Comes before the early returns, so an old timer does not survive a call that schedules
  // nothing.
  _scheduled.Stop();
  const int64_t now = _time->ServerTimeStamp();
  if (now >= currentEvent.FinishDate()) return;
  // Only the nearest boundary is scheduled: the start until it has passed, then the finish. After
  // the start another call is needed to get the finish scheduled.
  const int64_t delay = CalculateTargetTime(currentEvent.StartDate() < now ? currentEvent.FinishDate()
                                                                           : currentEvent.StartDate());
  if (delay <= 0) return;
  _scheduled.Start(CallAfterRealSeconds(static_cast<double>(delay), std::move(callback)));
}

}  // namespace plumbay
