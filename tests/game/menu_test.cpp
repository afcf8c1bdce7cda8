#include "game/app/deeplinks/deeplink_handler.h"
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
  FrameLoop::SetFocus(false);
  FrameLoop::SetFocus(true);
  Player.Wait(0.1);

  std::vector<std::string> screens;
  for (const auto& call : Native().CallsOf("SetAppScreen"))
    screens.push_back(std::get<std::string>(call.at(0)));
  EXPECT_THAT(screens,
              ElementsAre("splash_window", "main_screen", "settings", "about", "main_screen", "main_screen"));
}

TEST_F(MenuTest, TheBackKeyClosesOneWindowAndAtTheMenuHidesTheApp) {
  LaunchToMenu();
  Player.Tap("settings");
  Player.Await("settings");
  Player.Back();
  Player.Await("main_screen");
  EXPECT_THAT(Native().CallsOf("moveTaskToBack"), IsEmpty());
  Player.Back();
  EXPECT_THAT(Native().CallsOf("moveTaskToBack"), SizeIs(1));
}

TEST_F(MenuTest, TheSoundSwitchHoldsFromTheStartOfTheNextRun) {
  LaunchToMenu();
  for (const bool isMute : {true, false, true}) {
    EXPECT_EQ(ProjectContext::GetInstance<SoundManager>()->SoundMute(), isMute);
    Player.Tap("settings");
    Player.Await("settings");
    Player.Tap("sound");
    Player.Wait(1);
    LaunchToMenu();
  }
}

struct LinkRecorder : IDeeplinkController {
  bool TryOpenDeeplink(const std::string& deeplink) override {
    Links.push_back(deeplink);
    return true;
  }
  std::vector<std::string> Links;
};

TEST_F(MenuTest, ALinkGoesToTheFirstFeatureThatWantsItAndOnlyOverTheMenu) {
  LaunchToMenu();
  EXPECT_THAT(Native().CallsOf("ResetDeeplink"), SizeIs(1));
  const auto first = std::make_shared<LinkRecorder>(), second = std::make_shared<LinkRecorder>();
  DeeplinkHandler handler({first, second});
  Native().Answer("GetDeeplink", "plumbay://liveops");
  EXPECT_TRUE(handler.TryOpenScreenFromNativeDeeplink());

  Player.Tap("settings");
  Player.Await("settings");
  EXPECT_FALSE(handler.TryOpenScreenFromNativeDeeplink());
  EXPECT_THAT(Native().CallsOf("ResetDeeplink"), SizeIs(3)) << "A refused link is used up too";
  EXPECT_THAT(first->Links, ElementsAre("plumbay://liveops"));
  EXPECT_THAT(second->Links, IsEmpty());
}

}  // namespace
}  // namespace plumbay
