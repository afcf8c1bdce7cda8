// The one tournament the player takes part in now, as the server last described it: its window and state by
// the server's clock, calibration, boards with the player's rank and its change, trophies on offer and the
// achievements won at the end. What the player has seen and what was already reported is kept per
// tournament in the game's progress store, and saved at each change.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/routine_scope.h"
#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/contract.h"
#include "modules/tournaments/model/leaderboard_data.h"

namespace plumbay {

enum class TournamentState { Pending = 0, Active = 1, Finished = 2 };

class TournamentEvent;

// Tells the game once that the player became a participant, and of the rank when a tournament ends.
class TournamentsStatsEventsController {
 public:
  void Initialize(std::function<void(const std::string&)> becameParticipant,
                  std::function<void(const std::string&, int)> finished);
  void ProceedTournamentUpdated(TournamentEvent& tournament) const;
  void ProceedTournamentFinished(const TournamentEvent& tournament) const;
  static bool NeedSendEvent(const TournamentEvent* tournament);

 private:
  std::function<void(const std::string&)> _becameParticipant;
  std::function<void(const std::string&, int)> _finished;
};

// The stored flags and progress of one tournament.
class TournamentEventData {
 public:
  TournamentEventData(std::string id, std::shared_ptr<ITournamentsProgressCollection> collection);

  TournamentsEventProgress& Progress() { return _progress; }
  const TournamentsEventProgress& Progress() const { return _progress; }
  void OnProgressChanged();
  // Stores the progress and holds the analytics events that `tell` sends until it is on disk: a process ended
  // in between would otherwise send them again at the next start, whose record lacks the flag that they went.
  // They are noted in the same write, so that one ended after it and before they went tells them then.
  void StoreThenTell(const std::function<void()>& tell);

  // Setting a flag adds its key whatever the value; it is never taken away.
  bool IsBannerShown() const { return _progress.IsCustomValue(BannerShownKey); }
  void SetBannerShown(bool) { SetFlag(BannerShownKey); }
  bool IsParticipant() const { return _progress.IsCustomValue(ParticipantKey); }
  void SetParticipant(bool) { SetFlag(ParticipantKey); }
  bool AchievementsApplied() const { return _progress.IsCustomValue(AchievementsAppliedKey); }
  void SetAchievementsApplied(bool) { SetFlag(AchievementsAppliedKey); }
  bool NeedShowCalibration() const;
  void SetNeedShowCalibration(bool value);

  void SetVisitedTournamentScreen(bool value);
  // A new value also adds an unseen entry per current board.
  void SetVisitedLeaderboards(bool value, size_t boards);

 private:
  // The spellings are those of stored progress.
  static constexpr std::string_view BannerShownKey = "BannerShowed";
  static constexpr std::string_view ParticipantKey = "IsParticipant";
  static constexpr std::string_view AchievementsAppliedKey = "RewardsApplied";
  static constexpr std::string_view CalibrationKey = "NeedShowCalibration";

  void SetFlag(std::string_view key);

  std::string _id;
  std::shared_ptr<ITournamentsProgressCollection> _collection;
  TournamentsEventProgress _progress;
};

class TournamentEvent : public Tracked {
 public:
  struct Context {
    std::shared_ptr<TimeStampController> Time;
    std::shared_ptr<ITournamentsProgressCollection> Progress;
    std::shared_ptr<TournamentsStatsEventsController> Stats;
    // The module-wide note that some tournament's banner was shown.
    std::function<void()> OnBannerShown;
  };

  TournamentEvent(const BackendSingleResponse& response, Context context);

  const std::string& Id() const { return _id; }
  const std::string& Name() const { return _name; }
  int64_t StartDate() const { return _startDate; }
  int64_t FinishDate() const { return _finishDate; }
  bool Silent() const { return _silent; }
  int64_t TotalScore() const { return _totalScore; }
  bool IsFinished() const { return _isFinished; }
  int64_t CalibrationGamesLeft() const { return _calibrationGamesLeft; }
  bool HasPoints() const { return _hasPoints; }
  TournamentState State() const { return _state; }
  const std::vector<LeaderboardData>& Leaderboards() const { return _leaderboards; }
  const std::vector<AchievementInfo>& Achievements() const { return _achievements; }
  const std::map<LeaderboardType, std::vector<std::pair<TrophyType, int64_t>>>& AvailableTrophies() const {
    return _trophies;
  }
  bool WaitingForUpdate() const { return _waitingForUpdate; }
  TournamentEventData& Data() { return _data; }
  const TournamentEventData& Data() const { return _data; }

  bool ForceShowFinishPopUp = false;
  bool SkipTournamentUpdate = false;

  int64_t LocalTotalScore() const;
  bool IsCalibrated() const { return _calibrationGamesLeft == 0; }
  bool HasAchievements() const { return !_achievements.empty(); }
  bool HasLeaderboards() const { return !_leaderboards.empty(); }
  bool NeedShowBannerBadge() const { return LeaderboardProgressDiffers(-1); }

  void UpdateWithResponse(const TournamentResponse* response, bool isUpdatedFromServer);
  void UpdateWithResponse_Finished(const TournamentResponse* response);
  void TryCalculateState();
  void CalculateState();
  void LockState(bool locked) { _stateLocked = locked; }
  void SetState(TournamentState state) { _state = state; }
  void AddPendingScore(int64_t score);

  // -1 outside the boards.
  int GetPlayerRank(int index) const;
  int64_t GetPlayerScore(int index) const;
  int GetRankDelta(int index) const;
  // For one board, or for any when `pos` is outside them.
  bool LeaderboardProgressDiffers(int pos) const;
  void OnLeaderboardVisited(int index);
  void OnBannerShown();
  // Drops every subscriber and deletes the stored progress.
  void OnDestroyed();

  Event<> OnTournamentUpdated;

 private:
  struct PlayerEntry {
    int rank = -1;
    int64_t score = -1;
    int delta = 0;
  };

  void RetrieveInfo(const std::optional<TournamentInfoResponse>& info);
  void RetrieveCalibration(const TournamentResponse& response);
  void CheckCalibrationFinished(const TournamentResponse& response);
  void RetrieveLeaderBoards(
      const std::optional<std::vector<std::optional<TournamentLeaderboardResponse>>>& scores);
  void RetrieveAchievements(const std::optional<std::vector<AchievementResponse>>& achievements);
  void FinishTournament();
  void UpdateState();
  int64_t Now() const { return _context.Time->ServerTimeStamp(); }

  Context _context;
  std::string _id;
  std::string _name;
  int64_t _startDate = 0;
  int64_t _finishDate = 0;
  bool _silent = false;
  int64_t _totalScore = 0;
  bool _isFinished = false;
  int64_t _calibrationGamesLeft = 0;
  bool _hasPoints = false;
  TournamentState _state = TournamentState::Pending;
  std::vector<LeaderboardData> _leaderboards;
  std::vector<AchievementInfo> _achievements;
  std::map<LeaderboardType, std::vector<std::pair<TrophyType, int64_t>>> _trophies;
  bool _waitingForUpdate = false;
  bool _hasBestScoreBoard = false;
  bool _stateLocked = false;
  std::optional<std::vector<PlayerEntry>> _players;
  TournamentEventData _data;
};

// Wakes the event controller one second past the tournament's next boundary.
class EventStateController {
 public:
  explicit EventStateController(std::shared_ptr<TimeStampController> time) : _time(std::move(time)) {}

  void TryScheduleStateChange(const TournamentEvent& currentEvent, std::function<void()> callback);
  void TryStopScheduledAction() { _scheduled.Stop(); }
  int64_t CalculateTargetTime(int64_t targetTimeStamp) const;
  bool IsScheduled() const { return _scheduled.IsRunning(); }

 private:
  std::shared_ptr<TimeStampController> _time;
  RoutineScope _scheduled;
};

}  // namespace plumbay
