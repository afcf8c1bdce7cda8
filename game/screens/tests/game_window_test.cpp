/*
 * Drives the game screen on simulated time: a test sets scores or level data, opens a level alone
 * or against the bot, lets frames run, and reads back texts, bar fills, recorded mode calls and
 * analytics events. Values that the window is to start from are set before OpenLevel, and changes
 * meant to reach a live window come after it. The second fixture repeats layout checks for every
 * pairing of device and language, comparing positions on the screen.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "game/screens/game/scores/progress_bar.h"
#include "game/screens/tests/level_screens_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GameWindowTest : public LevelScreensTest {
 protected:
  static float FillOf(std::string_view path) {
    return Visible(path).GetComponent<ProgressBar>()->FillAmount();
  }

  // Measures a routine by counting frames until its handle stops running. The limit of 600 frames
  // ends the wait for a routine that hangs, and the caller's comparison then fails on the time.
  double SecondsOf(Routine routine) {
    const RoutineHandle handle = Windows->StartRoutine(std::move(routine));
    int frames = 0;
    for (; handle.IsRunning() && frames < 600; ++frames) RunFrames();
    return frames * FrameSeconds;
  }
};

TEST_F(GameWindowTest, AScoreCountsUpAndItsFieldWidens) {
  Scores->Player = 990;
  // German groups thousands with a dot, so the goal of 2000 reads 2.000.
  OpenLevel(PlayAlone, "de");
  const auto field = Visible("Player/Number").GetComponent<LayoutElement>();
  EXPECT_EQ(field->MinWidth(), 30);
  EXPECT_EQ(TextOf("Goal/Number"), "2.000");

  Scores->ScoreTiles(20);
  RunFor(0.05);
  // The count must have left 990 without reaching 1.000 yet, so three digits still fit the field's
  // first width of 30.
  EXPECT_THAT(TextOf("Player/Number"), testing::MatchesRegex("99[1-9]"));
  EXPECT_EQ(field->MinWidth(), 30);
  RunFor(0.27);
  EXPECT_EQ(TextOf("Player/Number"), "1.010");
  // 990 + 20 = 1010 has a fourth digit and a separator, which is what widens the field.
  EXPECT_EQ(field->MinWidth(), 44);

  Scores->ScoreTiles(2000);
  RunFor(0.75);
  // The score is now 3010 against a goal of 2000, yet the fill stops at 1.
  EXPECT_EQ(FillOf("Bar"), 1);
  Screenshot("game_alone");
}

TEST_F(GameWindowTest, TheScoresCatchUpAfterTheSettings) {
  OpenLevel(AgainstBot);
  Tap("settings");
  RunFor(0.5);
  EXPECT_FALSE(Board.CanDrag);
  EXPECT_THAT(Native().Events("g_settings_display"), SizeIs(1));
  // Both scores change while the settings cover the game, so the labels and bars have to be right
  // once the window has subscribed again.
  Scores->ScoreTiles(500);
  Scores->ScoreForBot(1500);

  Tap("done");
  ASSERT_TRUE(RunUntil([this] { return Game->IsSubscribed(); }, 2));
  EXPECT_TRUE(Board.CanDrag);
  EXPECT_EQ(TextOf("You/Score/Number"), "500");
  EXPECT_EQ(TextOf("Bot/Score/Number"), "1,500");
  // Shares of the goal of 2000: 500 gives 0.25 and 1500 gives 0.75.
  EXPECT_FLOAT_EQ(FillOf("You/Bar"), 0.25f);
  EXPECT_FLOAT_EQ(FillOf("Bot/Bar"), 0.75f);
  const auto widthOf = [](std::string_view path) { return RectOf(Visible(path)).Width(); };
  // The dot's travel is the bar's width less half the dot and half the mark. With widths of 100,
  // 10 and 20 that is 85. The bot's dot moves towards negative x, hence the sign below.
  const float path = widthOf("Bot/Bar") - (widthOf("Bot/Bar/Dot") + widthOf("Bot/Bar/Mark")) / 2;
  EXPECT_FLOAT_EQ(RectOf(Visible("Bot/Bar/Dot")).AnchoredPosition().x, -0.75f * path);
}

TEST_F(GameWindowTest, TheTurnLightsOneSide) {
  Scores->Player = 640;
  Scores->Bot = 1200;
  OpenLevel(AgainstBot);
  const auto alphaOf = [](std::string_view path) {
    return Visible(path).GetComponent<CanvasGroup>()->Alpha();
  };
  EXPECT_FLOAT_EQ(Game->GetHighlightPlayerAnimation(PlayerType::Opponent).Duration(), 0.3f);
  RunFor(0.35);
  // The side that waits is dimmed, its bar to a half and its caption further, while the bot's bar
  // stays at full strength.
  EXPECT_FLOAT_EQ(alphaOf("You/Bar"), 0.5f);
  EXPECT_FLOAT_EQ(alphaOf("You/Score/Caption"), 0.3f);
  EXPECT_FLOAT_EQ(alphaOf("Bot/Bar"), 1);
  Screenshot("game_bot");

  // 1200 + 800 brings the bot to exactly 2000, the goal.
  Scores->ScoreForBot(800);
  RunFor(0.3);
  EXPECT_FALSE(IsVisible("Goal"));
  // The time is counted in whole frames, so the comparison leaves some room.
  EXPECT_NEAR(SecondsOf(Game->PlayProgressBarWinAnimation(WinnerType::Opponent)), 0.48, 0.04);
  EXPECT_EQ(TextOf("Reached"), "2,000");
}

TEST_F(GameWindowTest, AreasHaveTheirWidthInAMirroredWindow) {
  OpenLevel(AgainstBot, "ar");
  // Arabic mirrors the view with a negative x scale. The rectangles, given as shares of the
  // screen, must still have a positive width and lie centred at 0.5.
  ASSERT_LT(Game->GetView()->LocalScale().x, 0);
  const Rect field = Game->GetViewRect(MovableViewType::GameField);
  EXPECT_GT(field.width, 0.8f);
  EXPECT_NEAR(field.Center().x, 0.5f, 0.001f);
  // Here y grows upwards: the player's hand ends below the field, and the bot's begins above it.
  EXPECT_LT(Game->GetViewRect(MovableViewType::PlayerHand).Max().y, field.y);
  EXPECT_GT(Game->GetViewRect(MovableViewType::BotHand).y, field.Max().y);
  Screenshot("game_arabic");

  // Without a banner its slot closes, but the board keeps its place.
  Game->UpdateBannerHeight();
  RunFrames();
  EXPECT_EQ(Game->GetViewRect(MovableViewType::GameField), field);
}

TEST_F(GameWindowTest, LeavingKeepsTheProgressAndTheScreenStaysForItsFade) {
  Mode->Data->LevelProgress = 0.25f;
  OpenLevel(PlayAlone);
  RunFor(3);
  // This value must not last: leaving has to put back 0.25, the progress the level was opened
  // with.
  Mode->Data->LevelProgress = 0.5f;

  Tap("back");
  // The second request comes while the screen is already leaving. One "left" and one quit event
  // below show that it changes nothing.
  PressBackKey();
  EXPECT_EQ(TopScreen(), "game_screen");
  EXPECT_THAT(Mode->Calls, ElementsAre("started", "board stopped", "left"));
  EXPECT_THAT(Native().Events("g_game_quit"), SizeIs(1));
  EXPECT_EQ(Mode->Data->LevelProgress, 0.25f);
  EXPECT_EQ(Mode->Data->LevelTime1STotal, 3);
  EXPECT_TRUE(RunUntil(IsInMenu, 0.3));
}

TEST_F(GameWindowTest, AFinishedLevelIsReportedAndTakesNoInput) {
  Mode->Data->Scores = 3000;
  OpenLevel(AgainstBot);
  Game->FinishGame(WinnerType::Draw);
  // 3000 of 2000 points: the stored progress may pass 1, unlike the fill of the bar.
  EXPECT_EQ(Mode->Data->LevelProgress, 1.5f);
  EXPECT_EQ(Profile->GetAverageGameScore(), 3000);
  // Once the result's writes have ended on their workers.
  EXPECT_TRUE(RunUntil([this] { return !Native().Events("g_game_finish").empty(); }, 2));
  EXPECT_THAT(Native().Events("g_game_finish"), SizeIs(1));

  // After the finish none of these may leave the level or open the settings.
  PressBackKey();
  Tap("back");
  Tap("settings");
  RunFor(2);
  EXPECT_EQ(TopScreen(), "game_screen");
  // A draw is reported to the mode as "failed", the same as a win for the bot.
  EXPECT_THAT(Mode->Calls, ElementsAre("started", "failed"));
  // The two seconds run after the finish must not count as playing time.
  EXPECT_EQ(Mode->Data->LevelTime1STotal, 0);
}

TEST_F(GameWindowTest, ALevelThatEndsUnderTheSettingsLeavesThemTheBackKeyAndStaysFinished) {
  OpenLevel(AgainstBot);
  Tap("settings");
  RunFor(0.5);
  Game->FinishGame(WinnerType::Opponent);
  // The first press belongs to the settings and closes them. Once the game has subscribed again,
  // the next press and the tap find a finished level and must not add "left" to the calls.
  PressBackKey();
  ASSERT_TRUE(RunUntil([this] { return Game->IsSubscribed(); }, 2));
  PressBackKey();
  Tap("back");
  EXPECT_THAT(Mode->Calls, ElementsAre("started", "failed"));
}

TEST_F(GameWindowTest, LosingAndGainingFocusQuitsAndContinues) {
  OpenLevel(PlayAlone);
  // Drops the events of opening the level, so that the list below holds just those of the focus
  // change.
  Native().Forget();
  Services().App->EngineFocusChanged(false);
  Services().App->EngineFocusChanged(true);
  EXPECT_THAT(Native().EventNames(), ElementsAre("g_game_quit", "g_game_continue"));
}

TEST_F(GameWindowTest, TheCelebrationsTakeTheirTime) {
  OpenLevel(PlayAlone);
  EXPECT_NEAR(SecondsOf(Game->ShowNoMoreMovesPopup()), 0.3, 0.04);
  EXPECT_EQ(TextOf("NoMoreMoves"), "No More Moves");
  Screenshot("game_no_moves");
  Game->HideNoMoreMovesPopup();

  const RoutineHandle goal = Windows->StartRoutine(Game->ShowGoalAchievedWindow());
  RunFor(1.2);
  EXPECT_EQ(TextOf("Target"), "2,000");
  Screenshot("game_goal");
  // Still running after 1.2 + 1.65 = 2.85 s and over after another 0.1 s, so the window takes
  // between 2.85 and 2.95 s.
  RunFor(1.65);
  EXPECT_TRUE(goal.IsRunning());
  RunFor(0.1);
  EXPECT_FALSE(goal.IsRunning());
  EXPECT_NEAR(SecondsOf(Game->PlayWhiteFadeIn()), 0.3, 0.04);
}

TEST_F(GameWindowTest, TheAdvertWaitsForItsConditions) {
  OpenLevel(PlayAlone);
  // Gives the refusal's reason, or "ready". Every call sets both the config and the number of
  // started levels, so the rows below do not lean on one another.
  const auto reason = [this](const char* config, int startedLevels) {
    UpdateConfig(config);
    Profile->SetTotalStartedLevels(startedLevels);
    std::string why;
    return Game->IsReadyToShowInterOnProgress(why) ? "ready" : why;
  };
  EXPECT_EQ(reason(R"({"gsinter_enable": 2, "gsinter_delay": 0})", 9), "disabled");
  // No advert is loaded in this row or the one above, yet each names its own reason, so the switch
  // and the level count are looked at before the advert. With two started levels the check gets as
  // far as "no_fill".
  EXPECT_EQ(reason(R"({"gsinter_enable": 1, "gsinter_delay": 0})", 1), "condition");
  EXPECT_EQ(reason(R"({"gsinter_enable": 1, "gsinter_delay": 0})", 2), "no_fill");
  Native().SetAdverts(AdvertOutcome::Watched);
  EXPECT_EQ(reason(R"({"gsinter_enable": 1, "gsinter_delay": 0})", 2), "ready");
}

TEST_F(GameWindowTest, TheInterludeAndItsAdvertHoldAllInput) {
  OpenLevel(PlayAlone);
  Native().SetAdverts(AdvertOutcome::Watched);
  int done = 0;
  Game->ShowInterOnProgress([&] { ++done; });
  // Input during the interlude, before the advert is up, must be swallowed just as it is under the
  // advert.
  PressBackKey();
  Tap("back");
  ASSERT_TRUE(RunUntil([this] { return Native().IsAdvertOnScreen(); }, 3));
  PressBackKey();
  EXPECT_TRUE(Board.IsLocked);
  EXPECT_EQ(done, 0);

  RunFor(1);
  // The callback comes exactly once, and with it the board is unlocked.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Board.IsLocked);
  // Had one of the earlier presses been kept for later, "left" would stand here too.
  EXPECT_THAT(Mode->Calls, ElementsAre("started"));
  PressBackKey();
  EXPECT_TRUE(RunUntil(IsInMenu, 0.3));
}

TEST_F(GameWindowTest, TheFacesTakeTurnsAndPlayGoesOnWithoutAnAdvert) {
  OpenLevel(PlayAlone);
  // The stored index is that of the last face played: after 0 comes thumb as 1, then wink and
  // glasses, and the fourth turn is thumb again, which leaves 1 at the end.
  Profile->SetLastPlayedAnimationIndex(0);
  std::vector<Quaternion> thumbPoses;
  for (const std::string face : {"thumb", "wink", "glasses", "thumb"}) {
    bool isDone = false;
    Game->ShowInterOnProgress([&] { isDone = true; });
    RunFor(0.1);
    // Taken at the same moment of both thumb turns. Equal poses show that the hand starts afresh
    // and not from where the first turn left it.
    if (face == "thumb") thumbPoses.push_back(Visible("LeftHand").LocalRotation());
    Screenshot("face_" + face + "_start");
    RunFor(face == "thumb" ? 0.6 : 1);
    EXPECT_TRUE(IsVisible(face));
    EXPECT_THAT(TextOf("Praise"), testing::Not(IsEmpty()));
    Screenshot("face_" + face);
    // No advert has been set up in this test, and the callback must come all the same, or play
    // would stop here.
    ASSERT_TRUE(RunUntil([&] { return isDone; }, 3));
    EXPECT_FALSE(IsVisible(face));
  }
  EXPECT_EQ(thumbPoses[0], thumbPoses[1]);
  EXPECT_EQ(Profile->LastPlayedAnimationIndex(), 1);
}

enum class Device { Phone, Tablet, TabletOnItsSide };

class ScreensEverywhereTest : public LevelScreensTest,
                              public testing::WithParamInterface<std::tuple<Device, const char*>> {
 protected:
  // Each of them lies within the screen, and no text on it is a key that went untranslated.
  static void ExpectOnScreen(std::initializer_list<std::string_view> names) {
    const Rect screen = Rect::FromCorners(Vector2(0), Screen::Size());
    for (const std::string_view name : names) {
      const Rect bounds = ScreenSpace::BoundsOf(RectOf(Visible(name)));
      // Half a unit is taken off the far corner, so that rounding at the screen's edge does not
      // fail the check.
      EXPECT_TRUE(screen.Contains(bounds.Min()) && screen.Contains(bounds.Max() - 0.5f)) << name;
    }
    // Looks at all visible texts, not just the named objects. An underscore is taken as the mark
    // of a key, so a proper text on these screens must not contain one.
    for (const auto& [object, bounds] : ScreenSpace::VisibleObjects()) {
      if (const auto text = object->GetComponent<Text>()) {
        EXPECT_THAT(text->GetText(), testing::Not(testing::HasSubstr("_"))) << object->Name();
      }
    }
  }

  // Its digits stand clear above the bar and the dot that rides on it.
  static void ExpectAboveItsBar(std::string_view score, std::string_view bar) {
    const auto boundsOf = [](std::string_view path) { return ScreenSpace::BoundsOf(RectOf(Visible(path))); };
    // The dot can stand out above its bar, so the higher of the two tops counts.
    const float barTop = std::max(boundsOf(bar).Max().y, boundsOf(std::string(bar) + "/Dot").Max().y);
    EXPECT_GE(boundsOf(score).y + 0.01f, barTop) << score;
  }

  void OpenOnTheDevice(const char* configJson) {
    const auto [device, language] = GetParam();
    // The device is set before the level opens, so that the window is laid out for it from the
    // start. A phone needs no call.
    if (device != Device::Phone) UseTablet(device == Device::TabletOnItsSide);
    OpenLevel(configJson, language);
  }
};

TEST_P(ScreensEverywhereTest, TheScoresStandAboveTheirBars) {
  OpenOnTheDevice(AgainstBot);
  ExpectAboveItsBar("You/Score/Number", "You/Bar");
  ExpectAboveItsBar("Bot/Score/Number", "Bot/Bar");
}

TEST_P(ScreensEverywhereTest, TheScoreAndTheGoalStandAboveTheBar) {
  OpenOnTheDevice(PlayAlone);
  ExpectAboveItsBar("Player/Number", "Bar");
  ExpectAboveItsBar("Goal/Number", "Bar");
}

// The two that a desktop game seldom or never shows: the interlude leads into an advert, and a draw needs a
// full board.
TEST_P(ScreensEverywhereTest, TheInterludeAndADrawFitTheScreen) {
  OpenOnTheDevice(AgainstBot);
  const auto [device, language] = GetParam();
  // Gives names such as "landscape-ar", so that the nine runs do not overwrite each other's
  // pictures.
  const std::string name = std::string(device == Device::Phone    ? "phone"
                                       : device == Device::Tablet ? "tablet"
                                                                  : "landscape") +
                           "-" + language;

  bool isDone = false;
  Game->ShowInterOnProgress([&] { isDone = true; });
  RunFor(0.8);
  ExpectOnScreen({"Panel", "Praise"});
  Screenshot("interlude-" + name);
  // The interlude has to be over before the level is ended below.
  ASSERT_TRUE(RunUntil([&] { return isDone; }, 3));

  Scores->Player = Scores->Bot = 640;
  EndAgainstBot(WinnerType::Draw);
  RunFor(1.6);
  ExpectOnScreen({"Title", "You", "Bot", "next", "menu"});
  // With equal scores neither side may wear the winner's badge.
  EXPECT_FALSE(Visible("You/Badge").IsActiveSelf() || Visible("Bot/Badge").IsActiveSelf());
  Screenshot("tie-" + name);
}

// Three devices by three languages make nine runs of each test above.
INSTANTIATE_TEST_SUITE_P(EveryDeviceAndLanguage, ScreensEverywhereTest,
                         testing::Combine(testing::Values(Device::Phone, Device::Tablet,
                                                          Device::TabletOnItsSide),
                                          testing::Values("en", "de", "ar")));

}  // namespace
}  // namespace plumbay
