// The game with every feature, on the sample servers, as the build with features plugs them in.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/preferences.h"
#include "game/app/feature_build.h"
#include "modules/tournaments/tournaments_controller.h"
#include "tests/whole_game_support/game_test.h"
#include "tests/whole_game_support/noting_keeper.h"
#include "tools/sample_servers/sample_servers.h"

namespace plumbay {
namespace {

const DateTime SampleDay(2026, 12, 15, 12, 0, 0, DateTimeKind::Utc);
// Where the tournament keeps the games that its server has not yet taken.
constexpr char SavedGamesKey[] = "TournamentsSavedGameResults";

std::size_t SavedGames() {
  const nlohmann::json saved =
      nlohmann::json::parse(Preferences::GetString(SavedGamesKey, "[]"), nullptr, /*allow_exceptions=*/false);
  return saved.is_array() ? saved.size() : 0;
}

class TournamentGameKeptTest : public GameTest {
 protected:
  TournamentGameKeptTest() {
    Against = Opponent::None;
    Clock::SetVirtual(SampleDay);
    _servers.emplace(
        PLUMBAY_SAMPLE_CONTENT,
        SampleSettings{.Packs = PLUMBAY_BUILT_PACKS, .Month = {{SampleDay.Month(), SampleDay.Year()}}});
  }

  void AddAssets() override {
    AddFeatureAssets(ParseFeatureConfigs(_servers->FeatureConfigs("")), Folder() / "feature_assets");
    _plugging = RunAfterAbPhase(CreationSteps());
  }

 private:
  std::optional<SampleServers> _servers;
  Connection _plugging;
};

// A kill may land just after any event, so a won level's game of the tournament is written before the game's
// event of the win goes out.
TEST_F(TournamentGameKeptTest, AWonLevelsTournamentGameIsWrittenBeforeTheGameTellsOfTheWin) {
  LaunchToMenu();
  Player.WaitFor("the tournament", [] {
    const TournamentsController* tournaments = TournamentsController::Instance();
    return tournaments && tournaments->CurrentTournament();
  });
  // For each text written from here on: the events sent by then, and the games it keeps for the server.
  std::vector<std::pair<std::size_t, std::size_t>> writes;
  const KeptInFor kept(
      std::make_shared<NotingKeeper>([&] { writes.emplace_back(Native().Events().size(), SavedGames()); }));
  const std::size_t saved = SavedGames(), before = Native().Events().size();
  PressPlay();
  Level()->SetScore(Target() - 10, /*isBot=*/false);
  Player.Autoplay();
  Player.Await("win_screen");

  const std::vector<std::string> names = Native().EventNames();
  const auto told =
      std::find(names.begin() + static_cast<std::ptrdiff_t>(before), names.end(), "g_game_finish");
  ASSERT_NE(told, names.end());
  const auto written = std::ranges::find_if(writes, [&](const auto& write) { return write.second > saved; });
  ASSERT_NE(written, writes.end()) << "the tournament's game was never written";
  EXPECT_LE(written->first, static_cast<std::size_t>(told - names.begin()))
      << "the game told of the win before the tournament's game was written";
}

}  // namespace
}  // namespace plumbay
