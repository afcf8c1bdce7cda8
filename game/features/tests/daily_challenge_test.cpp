/*
 * Tests the game's side of daily challenges at three depths: title lookup as plain functions, the
 * sharing of preview pictures, and daily levels started through the module's controller with a
 * loopback service. The level fixture waits for the month pack in its constructor, so those tests
 * begin with the titles at hand. A start request goes from the sender, by way of the day's title,
 * to the mode controller and on to the game scene. The tests read the outcome from the mode, the
 * reported faults, the count of closed windows and the current scene.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/platform/notifications.h"
#include "engine/ui/graphics/image.h"
#include "game/app/modes/game_mode_controller.h"
#include "game/data/level/game_data.h"
#include "game/features/daily_challenge/daily_challenge_app_state_sender.h"
#include "game/features/daily_challenge/daily_challenge_facade.h"
#include "game/features/daily_challenge/daily_challenge_game_mode.h"
#include "game/features/daily_challenge/daily_challenge_level_preview_provider.h"
#include "game/features/daily_challenge/daily_challenge_notification_adapter.h"
#include "game/rules/handled_exceptions.h"
#include "game/services/scenes/scene_helper.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/dailychallenge/controller/daily_challenge_controller.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/game_support/game_services_test.h"
#include "tests/http_support/network_frames.h"
#include "tests/module_servers/cdn_service.h"
#include "tests/module_servers/daily_challenge_service.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

using DailyChallengeAnalytics::PlayClickSource;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

TEST(DailyChallengeTitlesTest, ADayTakesItsOwnEntryOrNone) {
  struct Case {
    std::string titles;
    DateTime day;
    std::optional<std::string> title;
  };
  // Keys are day, month and year with leading zeros, so 5 March 2024 is found as "05.03.2024".
  const std::string spring =
      R"([{"key": "04.03.2024", "value": "Rain"}, {"key": "05.03.2024", "value": "Spring"}])";
  // After a hit and a day without an entry come the malformed texts: a numeric key beside an entry
  // with no value, an object in place of the list, JSON cut short, and empty text. Each must give
  // no title instead of an error.
  for (const Case& c :
       {Case{spring, {2024, 3, 5}, "Spring"}, Case{spring, {2024, 3, 6}, std::nullopt},
        Case{R"([{"key": 5, "value": "Spring"}, {"key": "05.03.2024"}])", {2024, 3, 5}, std::nullopt},
        Case{R"({"key": "05.03.2024", "value": "Spring"})", {2024, 3, 5}, std::nullopt},
        Case{"[{", {2024, 3, 5}, std::nullopt}, Case{"", {2024, 3, 5}, std::nullopt}}) {
    EXPECT_EQ(DailyChallengeAppStateSender::FindTitle(c.titles, c.day), c.title) << c.titles;
  }
  // The asset name holds only the month and the year, so one asset serves all days of March 2024.
  // It pads the month to "03", while the fallback title writes day and month without zeros, as
  // "5.3.2024".
  EXPECT_EQ(DailyChallengeAppStateSender::TitlesAssetName({2024, 3, 5}), "dc03_2024");
  EXPECT_EQ(DailyChallengeAppStateSender::FallbackTitle({2024, 3, 5}), "Dc level 5.3.2024");
}

using DailyChallengePreviewsTest = RenderTest;

TEST_F(DailyChallengePreviewsTest, DaysShareAPictureUntilTheLastLetsItGo) {
  DailyChallengeLevelPreviewProvider previews;
  std::vector<Ref<Sprite>> given;
  const auto keep = [&](Ref<Sprite> sprite) { given.push_back(std::move(sprite)); };
  previews.GetCalendarDayLevelPreview({2024, 3, 1}, keep);
  previews.GetCalendarDayLevelPreview({2024, 3, 4}, keep);
  previews.GetWinScreenLevelPreview({2024, 3, 2}, keep);
  // No frames run between the requests and this check, so each callback must have been called
  // before its request returned.
  ASSERT_EQ(given.size(), 3U);
  ASSERT_TRUE(given[0]);
  EXPECT_EQ(given[0], given[1]);
  EXPECT_NE(given[0], given[2]);
  const std::string shared = DailyChallengeLevelPreviewProvider::PictureName({2024, 3, 1});
  // The 1st and the 4th of March were given the same sprite, which makes two uses of one picture.
  // The 2nd, asked for by the win screen, has another and does not count here.
  EXPECT_EQ(previews.Usages(shared), 2);

  const Ref<SceneObject> cell = SceneObject::Create("cell");
  const Ref<Image> image = cell->AddComponent<Image>();
  image->SetSprite(given[0]);
  previews.UnloadSprite({2024, 3, 1}, image);
  EXPECT_EQ(previews.Usages(shared), 1);
  // Uses are counted by picture and not by day, so the 4th gives back the second use of the
  // picture that the 1st shares.
  previews.UnloadSprite({2024, 3, 4}, image);
  EXPECT_EQ(previews.Usages(shared), 0);
  // One release too many must leave the count at 0 and not take it below.
  previews.UnloadSprite({2024, 3, 4}, image);
  EXPECT_EQ(previews.Usages(shared), 0);
}

// The game's side of a daily level with the real module, its loopback content service and the shipped
// settings, in empty scenes.
class DailyLevelTest : public GameServicesTest {
 protected:
  // The three kinds of day the tests need: the 15th names a board that the settings have, the 16th
  // one that they lack, and the 17th has no entry.
  static constexpr const char* Titles =
      R"([{"key": "15.03.2024", "value": "daily_tide"}, {"key": "16.03.2024", "value": "no_such_board"}])";

  DailyLevelTest() {
    const std::vector<std::string> scenes{"Gdpr", "Bootstrap", "Game", "Menu"};
    // A scene without children is enough for a scene change to complete, which GameSceneFollows
    // relies on.
    for (const std::string& name : scenes)
      EXPECT_FALSE(WriteFile(Folder() / "assets/scenes" / (name + ".json"), AsBytes(R"({"children": []})")));
    Assets::AddFolder(Folder() / "assets");
    Scenes::SetList(scenes);
    Clock::SetUtcOffset(TimeSpan(0, 0, 0));
    // It is noon on 15 March, and with no UTC offset the local date is the same day, the one whose
    // title names a real board.
    Clock::SetVirtual(DateTime(2024, 3, 15, 12, 0, 0).WithKind(DateTimeKind::Utc));
    StartGameServices();
    Profile->SetIsTutorialCompleted(true);
    Services().Context.Bind(std::make_shared<SoundManager>());

    _service.SetServerMonth(3, 2024);
    _service.SetCdns({_cdn.Link()}, "cdn-1");
    // The path here must match the one put on the CDN below, and the resource in the pack must
    // bear the name that TitlesAssetName gives for the month, "dc03_2024". If either differs, the
    // wait at the end of the constructor fails.
    _service.SetMonths({{"3_2024", "packs/3_2024", "2024-03-01T00:00:00Z", 31}}, "cat-1");
    ZorPackageWriter pack;
    pack.AddResource("dc03_2024", AsBytes(std::string_view(Titles)));
    _cdn.Put("/packs/3_2024", pack.Build());
    _settings.Url = _service.Link();

    Modes = std::make_shared<GameModeController>();
    Modes->Initialize(std::make_shared<DefaultGameModeProvider>());
    Services().Context.BindWithImplementation<IGameModeController>(Modes);
    // The sender takes the controller, and the controller is then initialized with the sender, so
    // the sender has to be built in between.
    Sender = std::make_shared<DailyChallengeAppStateSender>(Services().Utils, Services().App, nullptr, Modes,
                                                            User, Controller);
    Controller->Initialize({.Settings = &_settings,
                            .DataProvider = _store,
                            .AppStateSender = Sender,
                            .JsonProvider = std::make_shared<LibraryJsonProvider>(),
                            .MirelAppController = Services().App,
                            .MirelAbController = Services().Ab,
                            .AppVersion = "1.1.0"});
    const auto facade = std::make_shared<DailyChallengeFacade>(nullptr, Controller, Sender);
    // The lambda's copy of the pointer keeps the facade alive after the constructor's local one is
    // gone.
    Modes->RegisterGameModeProvider(
        GameMode::DailyChallenge,
        std::make_shared<DailyChallengeGameModeProvider>([facade] { return facade; }));
    Sender->CloseDailyUI.Add(&_listener, [this] { ++Closed; });
    _faults = GameHandledExceptions::Reported().Connect([this](auto& fault) { Faults.push_back(fault); });
    // The pack comes over the loopback network, so frames run until the day's resource can be
    // read. Missing and empty text both count as not arrived. Without this wait a test could ask
    // for a level before its title is known.
    EXPECT_TRUE(RunNetworkUntil([this] {
      return !Controller->GetResourceString({2024, 3, 15}, "dc03_2024").value_or("").empty();
    })) << "The month pack did not arrive";
  }

  // Runs frames before it looks, because the scene change that a start asks for is not complete
  // when the request returns. A false result after a refused start shows that no change was under
  // way.
  bool GameSceneFollows() {
    RunFrames();
    return SceneHelper::CurrentScene() == ProjectScenes::Game;
  }

  std::shared_ptr<GameModeController> Modes;
  std::shared_ptr<DailyChallengeController> Controller = std::make_shared<DailyChallengeController>();
  std::shared_ptr<DailyChallengeAppStateSender> Sender;
  std::vector<GameHandledException> Faults;
  int Closed = 0;

 private:
  // Both services take this server by reference when they are built, so it must be declared before
  // them; it is then also destroyed after them.
  LoopbackServer _server;
  DailyChallengeService _service{_server};
  CdnService _cdn{_server, "/cdn"};
  DailyChallengeSettings _settings;
  std::shared_ptr<IDataProvider> _store =
      std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  Tracked _listener;
  Connection _faults;
};

TEST_F(DailyLevelTest, TheDaysTitleStartsThatBoardInTheDailyModeAndClosesTheModulesWindows) {
  // Four finished levels make the player's next one the fifth, which the play event below reports
  // as "5".
  Profile->SetTotalFinishedLevels(4);
  Sender->RequestLevelStart({2024, 3, 15}, 0.25F, PlayClickSource::calendar, /*isLocal=*/false);
  EXPECT_EQ(Modes->ActualGameMode(), GameMode::DailyChallenge);
  const std::shared_ptr<GameDataBase> level = Modes->GameData();
  EXPECT_EQ(level->LevelId, "daily_tide");
  EXPECT_FALSE(level->IsSave);
  EXPECT_FLOAT_EQ(level->LevelProgress, 0.25F);
  // Asking for a daily level does not add to the profile's count of started levels.
  EXPECT_EQ(Profile->TotalStartedLevels(), 0);
  EXPECT_EQ(Closed, 1);
  EXPECT_EQ(Services().Utils->StatusBar(), StatusBarStyle::Dark);
  EXPECT_TRUE(Services().Utils->IsStatusBarShowLastInvoke());
  EXPECT_THAT(Faults, IsEmpty());
  EXPECT_TRUE(GameSceneFollows());

  // The module's play event names the player's next level and the day's board.
  Modes->OnLevelStarted(*level);
  ASSERT_THAT(Native().Events("dc_calendar_play"), testing::SizeIs(1));
  EXPECT_EQ(Native().Events("dc_calendar_play")[0].Parameter("user_level"), "5");
  EXPECT_EQ(Native().Events("dc_calendar_play")[0].Parameter("level_id"), "daily_tide");
}

TEST_F(DailyLevelTest, ATitleTheSettingsLackStartsNothingAndLeavesTheWindowsOpen) {
  // The 16th has a title without a board and the 17th has no title. Both must end alike: one fault
  // from settings.zor and the mode still at its default.
  for (const DateTime day : {DateTime(2024, 3, 16), DateTime(2024, 3, 17)}) {
    // Cleared for each day, so that the check below sees the faults of this request alone.
    Faults.clear();
    Sender->RequestLevelStart(day, 0, PlayClickSource::calendar, /*isLocal=*/false);
    EXPECT_EQ(Modes->ActualGameMode(), GameMode::Default);
    EXPECT_THAT(Faults, ElementsAre(Field(&GameHandledException::Source, "settings.zor")));
  }
  // The count covers both refused requests: the windows close only when a level does start.
  EXPECT_EQ(Closed, 0);
  EXPECT_FALSE(GameSceneFollows());
  // The menu's next game is an ordinary one.
  EXPECT_EQ(Modes->Strategy().Mode(), GameMode::Default);
}

TEST_F(DailyLevelTest, LeavingRecordsTheProgressAndHandsTheMenuBackToTheDefaultMode) {
  // Set to something other than game_screen, so that the change checked at the end can be seen.
  Controller->ActualPlacement = DailyChallengeAnalytics::ShowCalendarPlacement::start_screen;
  Sender->RequestLevelStart({2024, 3, 15}, 0, PlayClickSource::calendar, /*isLocal=*/false);
  ASSERT_TRUE(GameSceneFollows());
  const std::shared_ptr<GameDataBase> level = Modes->GameData();
  Modes->OnLevelStarted(*level);
  // Stands for play up to the half. The back click must carry this value from the level's data to
  // the controller, under the day the level was started for.
  level->LevelProgress = 0.5F;
  Modes->OnGameScreenBackClick(*level);
  EXPECT_FLOAT_EQ(Controller->GetProgressForDay({2024, 3, 15}), 0.5F);

  const Ref<SceneObject> menu = SceneObject::Create("menu");
  const Ref<WindowsManager> windows = menu->AddComponent<WindowsManager>();
  Services().Context.Bind(windows);
  // Opening the main screen is the step that ends the daily mode. It also marks the calendar's
  // placement as reached from the game screen.
  Modes->OpenMainScreen(*windows);
  EXPECT_EQ(Controller->ActualPlacement, DailyChallengeAnalytics::ShowCalendarPlacement::game_screen);
  EXPECT_EQ(Modes->ActualGameMode(), GameMode::Default);

  // The calendar's next start is a daily level again.
  Sender->RequestLevelStart({2024, 3, 15}, 0.5F, PlayClickSource::calendar, /*isLocal=*/false);
  EXPECT_EQ(Modes->ActualGameMode(), GameMode::DailyChallenge);
}

TEST_F(DailyLevelTest, EachSessionStartReplacesTheRemindersScheduledBefore) {
  const auto store = std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>());
  DailyChallengeNotificationAdapter adapter(store, Services().App);
  int requests = 0;
  // The handler is added before Initialize, since a request raised during that call would
  // otherwise find no listener.
  adapter.NotificationsRequest.Add(&adapter, [&] {
    ++requests;
    adapter.AddNotifications({{.Id = 1, .Title = "a"}, {.Id = 2, .Title = "b"}});
  });
  adapter.Initialize();
  Native().Send("VLSessionStateChanged", R"({"state":"started"})");
  RunFrames();
  // Initialize and the session message together raise two requests, and each one adds two
  // reminders. Two remain scheduled and not four, so the second batch replaced the first.
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(Notifications::Scheduled().size(), 2U);
  // An empty batch still withdraws the earlier one, which leaves nothing scheduled.
  adapter.AddNotifications({});
  EXPECT_THAT(Notifications::Scheduled(), IsEmpty());
}

}  // namespace
}  // namespace plumbay
