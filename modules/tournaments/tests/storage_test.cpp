/*
 * Checks what the tournaments module keeps in the data store: game results waiting to be sent, the
 * manager's records and the data taken over from older formats. A result is saved with the
 * device's time, moved onto the server's clock once that is known, handed out in a group per user
 * token, and held as pending until it is removed. The tests share one store, and build new objects
 * over it or call Restart to prove that a value was stored and not just remembered. The older
 * format is converted when the saved games are first read.
 */
#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/contract.h"
#include "modules/tournaments/storage/api_migration.h"
#include "modules/tournaments/storage/manager_data.h"
#include "modules/tournaments/storage/migration_controller.h"
#include "modules/tournaments/storage/saved_games.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int64_t Start = 1'772'366'400;  // 2026-03-01 12:00 UTC

class TournamentStorage : public NativeServicesTest {
 protected:
  // With a virtual clock the device's time is exactly Start, so the expected times can be written
  // as offsets from it.
  TournamentStorage() { Clock::SetVirtual(DateTime::FromUnixSeconds(Start)); }

  SavedGamesProvider Games() {
    // The counter takes the place of a real tick source, so two saves never share an id by
    // accident. The provider also points at the fixture's migration and must not outlive the
    // fixture.
    return SavedGamesProvider(store, time, &migration, [this] { return ++tick; });
  }
  std::string Stored(std::string_view key) { return store->GetValue<std::string>(std::string(key)); }
  // Reads GameInfo without a check, so it is meant for results that carry one.
  static std::vector<int64_t> Times(const SavedGameResults& results) {
    std::vector<int64_t> times;
    for (const auto& result : results) times.push_back(result.Result.GameInfo->time);
    return times;
  }

  std::shared_ptr<IJsonProvider> json = std::make_shared<LibraryJsonProvider>();
  std::shared_ptr<IDataProvider> store = std::make_shared<PreferencesDataProvider>(json);
  std::shared_ptr<TimeStampController> time = std::make_shared<TimeStampController>();
  TournamentsApiMigration migration{store};
  int64_t tick = 1000;
};

TEST_F(TournamentStorage, AnOfflineScoreWaitsForTheServerClockAndSurvivesARestart) {
  {
    SavedGamesProvider games = Games();
    // A negative score is not stored at all, whereas 0 counts as a result, as a later test shows.
    games.SavePassedLevel(-1, "tok1");
    EXPECT_FALSE(games.HasSavedGameResults());
    games.SavePassedLevel(120, "tok1");
    // Unstamped results are not sent until a server time is known.
    EXPECT_THAT(*games.GetGameResultsToSendPerUser(), IsEmpty());
  }
  // The flag is stored next to the device's time, so the correction can still be made after a
  // restart.
  EXPECT_THAT(Stored("TournamentsSavedGameResults"),
              testing::HasSubstr(
                  R"("Result":{"GameInfo":{"time":1772366400,"score":120},"hasServerTimeStamp":false})"));
  Restart();
  SavedGamesProvider games = Games();
  ASSERT_TRUE(games.HasSavedGameResults());
  // The server runs 100 s ahead: the device's time is moved onto its clock once, not twice.
  time->UpdateTimeStamp(Start + 100);
  const auto groups = games.GetGameResultsToSendPerUser();
  ASSERT_EQ(groups->size(), 1u);
  EXPECT_THAT(Times(*groups->Find("tok1")), ElementsAre(Start + 100));
  // Asking for the results to send has already corrected the time, so this explicit call must
  // leave it alone.
  games.TryApplyServerTimestamp();
  EXPECT_THAT(Times(*games.GameResults()), ElementsAre(Start + 100));
}

TEST_F(TournamentStorage, ACorrectedTimeLaterThanTheDeviceBecomesServerNow) {
  SavedGamesProvider games = Games();
  games.SavePassedLevel(5, "tok1");
  // The server is 50 s behind the device, so the saved time would lie in the server's future; it
  // is pulled back to the server's present.
  time->UpdateTimeStamp(Start - 50);
  games.TryApplyServerTimestamp();
  EXPECT_THAT(Times(*games.GameResults()), ElementsAre(Start - 50));
}

TEST_F(TournamentStorage, GroupsPendingAndSameTick) {
  // A server time is known before the first save, so these results can be sent without a later
  // correction.
  time->UpdateTimeStamp(Start);
  SavedGamesProvider games = Games();
  games.SavePassedLevel(0, "b");
  games.SavePassedLevel(1, "a");
  games.SavePassedLevel(2, "b");
  // The counter now holds the id of the third save; it has to be read before the next save moves
  // it on.
  const int64_t third = tick;
  games.SavePassedLevel(3, "");
  games.SaveGameResult(third, "b", games.CreateGameResult(9));  // the same tick replaces
  auto groups = *games.GetGameResultsToSendPerUser();
  std::vector<std::string> tokens;
  for (const auto& [token, results] : groups) tokens.push_back(token);
  // Groups follow the order in which their tokens were first saved. The result with an empty token
  // has no user yet and is not offered.
  EXPECT_THAT(tokens, ElementsAre("b", "a"));
  // Scores 0 and 9: the 9 took the place of the 2 saved under the same id.
  ASSERT_EQ(groups.Find("b")->size(), 2u);
  EXPECT_EQ(groups.Find("b")->back().Result.GameInfo->score, 9);

  // Pending results are no longer offered for sending, so they cannot go out twice while a request
  // is open.
  games.AppToPending(*groups.Find("b"));
  EXPECT_FALSE(games.GetGameResultsToSendPerUser()->Find("b"));
  games.RemoveFromPending(true, *groups.Find("b"));
  // Gives the result saved without a user to "c", which makes it ready to send.
  games.OverrideEmptyTokensForSavedGameResults("c");
  groups = *games.GetGameResultsToSendPerUser();
  EXPECT_FALSE(groups.Find("b"));
  EXPECT_EQ(groups.Find("c")->size(), 1u);
  // Four results were held, with scores 0, 1, 9 and 3; the two of "b" are gone for good, which
  // leaves those of "a" and "c".
  EXPECT_EQ(games.GameResults()->size(), 2u);
}

TEST_F(TournamentStorage, ResultFormatMigration) {
  // The older format names the member RequestInfo and writes its numbers as text. Result 5
  // converts, 6 is dropped because its score "x" is no number, and 7 converts with its missing
  // flag read as false.
  store->SetValue(
      "TournamentsSavedGameResults",
      std::string(
          R"({"Results":[{"ResultId":5,"Token":"t","Result":{"RequestInfo":{"time":"100","score":"7"},)"
          R"("hasServerTimeStamp":true}},{"ResultId":6,"Token":"t","Result":{"RequestInfo":)"
          R"({"time":"100","score":"x"}}},{"ResultId":7,"Token":"t","Result":{"RequestInfo":)"
          R"({"time":"101","score":"0"}}}]})"));
  SavedGamesProvider games = Games();
  ASSERT_TRUE(games.GameResults());
  ASSERT_EQ(games.GameResults()->size(), 2u);
  EXPECT_EQ(games.GameResults()->front().ResultId, 5);
  EXPECT_TRUE(games.GameResults()->front().Result.hasServerTimeStamp);
  EXPECT_FALSE(games.GameResults()->back().Result.hasServerTimeStamp);
  EXPECT_TRUE(migration.AreGamesMigrated());
  EXPECT_EQ(ReadSavedGameResults(Stored("TournamentsSavedGameResults"))->size(), 2u);
  // Dropping a single bad entry is silent; only text that cannot be read as a whole is reported,
  // as the next test shows.
  EXPECT_THAT(Native().Events("game_handled_exception"), IsEmpty());
}

TEST_F(TournamentStorage, UnreadableOlderResultsAreReportedOnceAndDropped) {
  store->SetValue("TournamentsSavedGameResults", std::string("{broken"));
  EXPECT_FALSE(migration.GetGamesToMigrate());
  EXPECT_TRUE(migration.AreGamesMigrated());
  // The broken text is overwritten, so the second call finds nothing to convert and sends no
  // second report.
  EXPECT_EQ(Stored("TournamentsSavedGameResults"), "null");
  EXPECT_FALSE(migration.GetGamesToMigrate());
  RunFrames(2);
  EXPECT_THAT(
      Native().EventParameters("game_handled_exception"),
      ElementsAre(R"({"source":"tournaments_migration","reason":"invalid_value","version":"1.6.2"})"));
}

TEST_F(TournamentStorage, ModuleMigration) {
  // Records the ids it is given and ends a background save at once, so the migration completes
  // within the call.
  struct Collection : ITournamentsProgressCollection {
    std::optional<TournamentsEventProgress> GetProgress(const std::string&) const override { return {}; }
    void SetProgress(const std::string& id, const TournamentsEventProgress&) override { ids.push_back(id); }
    bool DeleteProgress(const std::string&) override { return false; }
    void SaveInBackground(Action ended) override { ended(); }
    std::vector<std::string> ids;
  } collection;
  TournamentsMigrationData data;
  // Three entries go in and one is stored: the empty slot and the result without a token are
  // skipped.
  data.SavedGames = {std::nullopt, TournamentsSavedGameResult{3, "t", {TournamentsGameRequest{10, 1}, true}},
                     TournamentsSavedGameResult{4, "", {TournamentsGameRequest{10, 1}, true}}};
  TournamentsMigrationController::MigrateToTournamentsModule(&data, store.get(), &collection);
  EXPECT_EQ(ReadSavedGameResults(Stored("TournamentsSavedGameResults"))->size(), 1u);
  // An absent token leaves the key unset instead of storing an empty string.
  EXPECT_FALSE(store->HasKey("TournamentsUserToken"));
  // The results are current already, so the format conversion leaves them.
  EXPECT_FALSE(migration.GetGamesToMigrate());
  EXPECT_EQ(ReadSavedGameResults(Stored("TournamentsSavedGameResults"))->size(), 1u);

  data.SavedUserToken = "tok";
  data.SavedTournament = "t9";
  // A default progress is enough: what matters is that it is passed on under the saved
  // tournament's id.
  data.SavedTournamentProgress.emplace();
  TournamentsMigrationController::MigrateToTournamentsModule(&data, store.get(), &collection);
  EXPECT_EQ(Stored("TournamentsUserToken"), "tok");
  EXPECT_EQ(migration.GetTournamentIdToMigrate(), "t9");
  EXPECT_THAT(collection.ids, ElementsAre("t9"));
  // The id stays available until this call, so a migration that was cut short can still find it.
  migration.FinishMigration();
  EXPECT_FALSE(migration.GetTournamentIdToMigrate());
}

TEST_F(TournamentStorage, ManagerDataOutlastsARestartUntilCleared) {
  {
    TournamentsManagerData data(store);
    // The test never asks for a save; the values must reach the store without one.
    data.SetUserToken("tok1");
    auto response = std::make_shared<BackendSingleResponse>(
        ReadSingleResponse(R"({"username":"a","tournament":{"uuid":"t"}})"));
    data.SetSingleResponse(response);
    data.SetLastRequestData(LastRequestData{"a", 2, -1, "S1"});
  }
  EXPECT_EQ(Stored("TournamentsUserToken"), "tok1");
  Restart();
  TournamentsManagerData data(store);
  EXPECT_EQ(data.UserToken(), "tok1");
  EXPECT_EQ(data.SingleResponse()->tournament->uuid, "t");
  EXPECT_EQ(data.GetLastRequestData()->serverState, "S1");
  data.Clear();
  // A second object reads the store afresh, which shows that Clear removed the records there and
  // not only in memory.
  TournamentsManagerData cleared(store);
  EXPECT_EQ(cleared.UserToken(), "");
  EXPECT_FALSE(cleared.SingleResponse());
  EXPECT_FALSE(cleared.GetLastRequestData());
}

TEST_F(TournamentStorage, UnreadableRecordsAreSetAsideReportedAndReadAsNone) {
  // Without this the broken results would be taken for the older format and reported as a
  // migration failure instead.
  migration.SetGamesMigrated(true);
  // The middle record is proper JSON with a wrong type, which counts as unreadable just like
  // broken text.
  const std::pair<const char*, const char*> damaged[] = {{"TournamentsSavedGameResults", "[{broken"},
                                                         {"TournamentsSingleRequest", R"({"tournament": 5})"},
                                                         {"TournamentsSingleRequestInfo", "{broken"}};
  for (const auto& [key, text] : damaged) store->SetValue(key, std::string(text));
  // The reads below set off the reports, so the expected order of sources is the games first and
  // then the manager's two records.
  EXPECT_FALSE(Games().GameResults());
  const TournamentsManagerData data(store);
  EXPECT_FALSE(data.SingleResponse());
  EXPECT_FALSE(data.GetLastRequestData());
  // The original text is kept under the key with ".Unreadable" added, so the damaged data is not
  // lost.
  for (const auto& [key, text] : damaged) EXPECT_EQ(Stored(std::string(key) + ".Unreadable"), text) << key;
  RunFrames(2);
  std::vector<std::string> reported;
  for (const AnalyticsEvent& event : Native().Events("game_handled_exception"))
    reported.push_back(event.Parameter("source"));
  EXPECT_THAT(reported, ElementsAre("TournamentsSavedGameResults", "TournamentsSingleRequest",
                                    "TournamentsSingleRequestInfo"));
}

TEST(TournamentProgress, SeenDataAndCustomValues) {
  TournamentsEventProgress progress;
  // The lists are indexed by board. Only ranks are set, so populating adds a score of 0 for each
  // of the two.
  progress.SeenPlayerRanks = {3, 7};
  progress.TryPopulateSeen();
  EXPECT_THAT(progress.SeenPlayerScores, ElementsAre(0, 0));
  EXPECT_EQ(progress.GetSeenPlayerRanks(LeaderboardType::max_score), 7);
  EXPECT_EQ(progress.GetSeenPlayerRanks(LeaderboardType::None), -1);
  // A rank of -1 means "leave it": the 3 stays and only the score becomes 40.
  progress.ModifySeenData(0, -1, 40);
  EXPECT_THAT(progress.SeenPlayerRanks, ElementsAre(3, 7));
  EXPECT_THAT(progress.SeenPlayerScores, ElementsAre(40, 0));
  // The list is now shorter than the board's index, which must read as unseen (-1) and not reach
  // past the end.
  progress.SeenPlayerRanks.pop_back();
  EXPECT_EQ(progress.GetSeenPlayerRanks(LeaderboardType::max_score), -1);
  // A board beyond the lists: both are padded with unseen entries up to it.
  progress.ModifySeenData(3, 2, 50);
  EXPECT_THAT(progress.SeenPlayerRanks, ElementsAre(3, -1, -1, 2));
  EXPECT_THAT(progress.SeenPlayerScores, ElementsAre(40, 0, -1, 50));

  // The return value tells whether anything changed. A key without a value is a change the first
  // time, not the second, and giving it a value is a change again.
  EXPECT_TRUE(progress.SetCustomValue("BannerShowed", std::nullopt));
  EXPECT_FALSE(progress.SetCustomValue("BannerShowed", std::nullopt));
  EXPECT_TRUE(progress.IsCustomValue("BannerShowed"));
  EXPECT_TRUE(progress.SetCustomValue("BannerShowed", "x"));
  std::optional<std::string> value;
  EXPECT_TRUE(progress.GetCustomValue("BannerShowed", value));
  EXPECT_EQ(value, "x");
  EXPECT_THROW(progress.SetCustomValue("", "x"), std::invalid_argument);

  const TournamentsEventProgress copy = ReadEventProgress(WriteEventProgress(progress));
  EXPECT_EQ(WriteEventProgress(copy), WriteEventProgress(progress));
}

}  // namespace
}  // namespace plumbay
