/*
 * Opens the loading screens and the popup that come ready made and checks which of their actions
 * run, and in what order. The actions are made by Note, which writes a word into the fixture's
 * log, so a test presses buttons and then compares the log. Several tests open a window twice, to
 * show that nothing of the first opening is left.
 */
#include "modules/ui_elements/tests/windows_test.h"
#include "modules/ui_elements/windows/loading_screen.h"
#include "modules/ui_elements/windows/mirel_loading_screen.h"
#include "modules/ui_elements/windows/mirel_popup.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

class ReadyMadeWindowsTest : public WindowsTest {
 protected:
  ReadyMadeWindowsTest() { StartWindows("ui/ready_made_windows"); }

  Action Note(std::string what) {
    return [this, what] { _heard.push_back(what); };
  }
  // The first button answers "yes" and is found as button1, the optional second answers "no" as
  // button2. The third string is what ScreenId() returns.
  MirelPopupData Question() {
    return {"restart_popup_title",
            "restart_popup_body",
            "are_you_sure_popup",
            {"restart_popup_button_new_game", Note("yes")},
            MirelPopupButtonData{"restart_popup_button_cancel", Note("no")}};
  }
  void Ask(const MirelPopupData& data) {
    _windows->Open<MirelPopupController>(data, true);
    Settle();
  }

  std::vector<std::string> _heard;
};

TEST_F(ReadyMadeWindowsTest, ThePopupsButtonsAndBackKeyOnlyRunTheirActions) {
  _windows->Open<LoadingScreen>();
  Ask(Question());
  Screenshot("popup");
  EXPECT_EQ(TextOf("Title"), "Start a new game?");
  TapOn("button2");
  TapOn("button1");
  GoBack();
  TapOn("back");
  EXPECT_THAT(_heard, ElementsAre("no", "yes", "yes"));
  // The actions do not close the popup, which is still on top after both buttons were tapped.
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "are_you_sure_popup");
}

TEST_F(ReadyMadeWindowsTest, AReusedPopupForgetsItsFormerContent) {
  Ask(Question());
  _windows->Back();
  RunFrames(4);
  Ask({"common_loading", "", "alert", {"common_button_ok", Note("ok")}, std::nullopt, nullptr});
  EXPECT_FALSE(IsVisible("button2"));
  EXPECT_EQ(ScreenSpace::FindVisible("Dimming")->Object->GetComponent<Graphic>()->GetColor(),
            Color::Parse("#14233A80"));
  TapOn("button1");
  GoBack();
  // No "yes" or "no" is left over from the first question, and the back key adds nothing.
  EXPECT_THAT(_heard, ElementsAre("ok"));
  EXPECT_FALSE(IsVisible("Card"));
}

TEST_F(ReadyMadeWindowsTest, OnANarrowScreenTheCardTakesItsLeastWidth) {
  // 640 pixels for 320 reference units make 2 pixels a unit, so 272 units show as 544 pixels. The
  // centre lies at half of 1136.
  UseDevice({.Width = 640, .Height = 1136, .Density = 2});
  _windows->GetComponent<CanvasScaler>()->SetReferenceResolution({320, 568});
  Ask(Question());
  EXPECT_NEAR(BoundsOf("Card").width, 2 * 272, 0.1);
  EXPECT_NEAR(BoundsOf("Card").Center().y, 568, 0.1);
}

TEST_F(ReadyMadeWindowsTest, WrappedArabicStartsOnTheFirstLine) {
  _localization.Controller->SetLanguage("ar");
  MirelPopupData data = Question();
  // The body text is long enough to wrap, so it serves as the title too.
  data.TitleKey = data.TextKey;
  Ask(data);
  Screenshot("popup_arabic");
  // In display order the closing full stop comes first, so it opens the last line.
  const std::vector<std::string> lines = LinesOf("Title");
  // With one line, front and back would be the same and the two checks below would contradict each
  // other.
  ASSERT_GT(lines.size(), 1u);
  EXPECT_TRUE(lines.back().starts_with('.'));
  EXPECT_FALSE(lines.front().starts_with('.'));
}

TEST_F(ReadyMadeWindowsTest, TheLoadingScreenReportsItsClosingOncePerOpening) {
  // The spinner must turn even while the game's time stands still.
  Time::SetScale(0);
  _windows->Open<LoadingScreen>(Note("closed"));
  RunFrames(15);
  Screenshot("loading");
  EXPECT_NEAR(ScreenSpace::FindVisible("Spinner")->Object->LocalEulerAngles().z, 270, 7);
  TapOn("back");
  // Opened without an action this time, so closing it must not run the earlier one again.
  _windows->Open<LoadingScreen>();
  GoBack();
  EXPECT_THAT(_heard, ElementsAre("closed"));
  EXPECT_FALSE(IsVisible("Spinner"));
}

TEST_F(ReadyMadeWindowsTest, TheModulesLoadingScreenClosesBeforeItsBackActionUnlessToldToStay) {
  MirelLoadingScreenData data{Note("back"), Note("closed")};
  _windows->Open<MirelLoadingScreenController>(data);
  Settle();
  TapOn("back");
  EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("closed", "back"));

  // With the flag off, the back key and the button both run the action, but the screen stays and
  // "closed" is not heard.
  data.NeedBackInvokeOnBackButtonClick = false;
  _windows->Open<MirelLoadingScreenController>(data);
  GoBack();
  TapOn("back");
  EXPECT_THAT(_heard, ElementsAre("back", "back"));
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "mirel_loading_screen");
}

}  // namespace
}  // namespace plumbay
