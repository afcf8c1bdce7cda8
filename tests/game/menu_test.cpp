/*
 * Launches the whole game, drives its menu by taps and waits, and checks what comes out: calls
 * recorded on the native side, mixed audio and links handed to deeplink controllers. Each test
 * gets to the menu through the GameTest fixture and then awaits a screen by its id before acting
 * on it. Calls recorded by Native() pile up during a test, so the checks compare either the full
 * list or a count taken beforehand. The sound test also launches again within one test, to see
 * what a later run remembers.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/base/files.h"
#include "game/app/deeplinks/deeplink_handler.h"
#include "game/app/scenes/windows_managers_resolver.h"
#include "game/services/scenes/scene_helper.h"
#include "game/services/sound/sound_manager.h"
#include "modules/core/context/project_context.h"
#include "tests/whole_game_support/game_test.h"

namespace plumbay {
namespace {

using namespace testing;
using MenuTest = GameTest;

TEST_F(MenuTest, EveryScreenIsReportedToTheNativeSideAndTheLastAgainOnReturn) {
  LaunchToMenu();
  Player.Tap("settings");
  Player.Await("settings");
  Player.Tap("about");
  Player.Await("about");
  Player.Tap("done");
  Player.Await("main_screen");
  // Losing and regaining focus opens no window, yet it must report the top screen once more. That
  // is the second of the two main_screen entries at the end of the expected list; the first comes
  // from closing the settings.
  FrameLoop::SetFocus(false);
  FrameLoop::SetFocus(true);
  Player.Wait(0.1);

  std::vector<std::string> screens;
  for (const auto& call : Native().CallsOf("SetAppScreen"))
    screens.push_back(std::get<std::string>(call.at(0)));
  EXPECT_THAT(screens,
              ElementsAre("splash_window", "main_screen", "settings", "about", "main_screen", "main_screen"));
}

TEST_F(MenuTest, WithFourLevelsWonTheSplashLastsNineTenthsOfASecondAndTheMenuOffersTheFifth) {
  // Launch is used instead of LaunchToMenu because the profile has to be changed before the menu
  // is built from it.
  Launch();
  Player.WaitFor("the profile",
                 [] { return static_cast<bool>(ProjectContext::GetInstance<GameProfileManager>()); });
  Profile().SetIsTutorialCompleted(true);
  Profile().SetTotalFinishedLevels(LevelsWon);
  // The first report is the splash and the second the main menu, so the time between the two
  // counts is how long the splash lasted. With the tolerance, 0.85 to 0.95 passes.
  const auto screensShown = [this] { return Native().CallsOf("SetAppScreen").size(); };
  Player.WaitFor("the splash", [&] { return screensShown() == 1; });
  const double shown = Time::Now();
  Player.WaitFor("the menu", [&] { return screensShown() == 2; });
  EXPECT_NEAR(Time::Now() - shown, 0.9, 0.05);
  Player.Await("main_screen");
  EXPECT_TRUE(Shows("Level 5"));
}

// Whether the window manager reads the key itself or leaves it to the project's resolver.
TEST_F(MenuTest, TheBackKeyClosesOneWindowAndAtTheMenuHidesTheApp) {
  for (const bool isRelayed : {false, true}) {
    SCOPED_TRACE(isRelayed ? "relayed" : "read by the window manager");
    LaunchToMenu();
    if (isRelayed) {
      // The shipped menu scene, over a window manager of this test's own.
      ASSERT_FALSE(WriteFile(Folder() / "assets/scenes/Menu.json", AsBytes(R"({"children": [
          {"template": "relayed_windows", "name": "Windows"},
          {"name": "Context", "components": {"MenuSceneContext": {"windowsManager": "#Windows"}}}]})")));
      // WriteFile's result tests false on success, so a failed write ends the test here. Both
      // files have to be in place before the scene is loaded from them.
      ASSERT_FALSE(WriteFile(Folder() / "assets/relayed_windows.json", AsBytes(R"({"components": {
          "RectTransform": {}, "Canvas": {}, "CanvasScaler": {}, "GraphicRaycaster": {}, "CanvasScalerUtil": {},
          "TemplateBackButtonListener": {},
          "WindowsManager": {"settings": ["screens/menu_catalogue", "screens/settings_catalogue"]}}})")));
      Assets::AddFolder(Folder() / "assets");
      SceneHelper::LoadScene(ProjectScenes::Menu);
      // The old menu has a main_screen too, so awaiting that alone could succeed before the scene
      // has changed. The listener comes with the window manager written above and marks the new
      // scene.
      Player.WaitFor("the new menu",
                     [] { return static_cast<bool>(Scene::FindComponent<TemplateBackButtonListener>()); });
      Player.Await("main_screen");
    }
    // Counted afresh in each pass, so that the checks below depend only on the two presses of the
    // back key.
    const size_t hidden = Native().CallsOf("moveTaskToBack").size();
    Player.Tap("settings");
    Player.Await("settings");
    Player.Back();
    Player.Await("main_screen");
    EXPECT_THAT(Native().CallsOf("moveTaskToBack"), SizeIs(hidden));
    Player.Back();
    EXPECT_THAT(Native().CallsOf("moveTaskToBack"), SizeIs(hidden + 1));
  }
}

// Of what has been mixed since it was last asked.
float Loudest() {
  // The peak regardless of sign: samples of 0.2 and -0.5 give 0.5. An empty recording gives 0,
  // which counts as silence.
  float loudest = 0;
  for (const float sample : AudioOutput::TakeRecording()) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

TEST_F(MenuTest, SoundOffIsSilentFromTheStartOfTheNextRun) {
  constexpr float Audible = 0.01f;
  LaunchToMenu();
  // The expected state at the start of each run. The tap on "sound" that ends a pass flips it, and
  // the relaunch must come up with the flipped value: muted, then audible, then muted again.
  for (const bool isMute : {true, false, true}) {
    AudioOutput::UseRecording();
    // Throws away what was recorded up to here, so that the next reading holds only what follows
    // the tap.
    Loudest();
    EXPECT_EQ(ProjectContext::GetInstance<SoundManager>()->SoundMute(), isMute);
    Player.Tap("settings");
    Player.Await("settings");
    EXPECT_EQ(Loudest() > Audible, !isMute) << "the button's click";
    Player.Tap("sound");
    Player.Wait(1);
    LaunchToMenu();
  }
}

// Accepts every link it is offered, so a controller listed after it should be offered nothing.
struct LinkRecorder : IDeeplinkController {
  bool TryOpenDeeplink(const std::string& deeplink) override {
    Links.push_back(deeplink);
    return true;
  }
  std::vector<std::string> Links;
};

TEST_F(MenuTest, ALinkGoesToTheFirstFeatureThatWantsItAndOnlyOverTheMenuIfNotTooLong) {
  LaunchToMenu();
  // Launching to the menu already resets the link once; the count of four below includes this
  // call.
  EXPECT_THAT(Native().CallsOf("ResetDeeplink"), SizeIs(1));
  const auto first = std::make_shared<LinkRecorder>(), second = std::make_shared<LinkRecorder>();
  DeeplinkHandler handler({first, second});
  Native().Answer("GetDeeplink", "plumbay://liveops");
  EXPECT_TRUE(handler.TryOpenScreenFromNativeDeeplink());
  // The text before the x's is 20 characters long, so the whole link exceeds the limit by 20.
  Native().Answer("GetDeeplink",
                  "plumbay://liveops?x=" + std::string(DeeplinkHandler::MaxDeeplinkLength, 'x'));
  EXPECT_FALSE(handler.TryOpenScreenFromNativeDeeplink()) << "Too long a link is offered to nobody";

  Player.Tap("settings");
  Player.Await("settings");
  EXPECT_FALSE(handler.TryOpenScreenFromNativeDeeplink());
  // One reset from the launch, one for the link that was taken and one for each of the two
  // refusals: 1 + 1 + 2 = 4.
  EXPECT_THAT(Native().CallsOf("ResetDeeplink"), SizeIs(4)) << "A refused link is used up too";
  EXPECT_THAT(first->Links, ElementsAre("plumbay://liveops"));
  EXPECT_THAT(second->Links, IsEmpty());
}

}  // namespace
}  // namespace plumbay
