/*
 * Plays scripted server answers against the tournament screens, banner, countdown and pop-ups, and
 * checks what ends up on screen, which events are logged and how often the host is called. A test
 * first brings the controller to a state with a server answer, then acts through the ui controller
 * or by tapping named objects, and settles before it looks at the top window. The host's counts of
 * clicks, requests and cancels add up through a test, so an expected count depends on the steps
 * before it. Further fixtures place a banner on a host's screen, count the wakes of a resting
 * countdown, and look at a tournament some time after its end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "modules/localization/components/localized_text_field.h"
#include "modules/localization/localization_controller.h"
#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/tests/tournament_screens_fixture.h"
#include "modules/tournaments/ui/count_down.h"
#include "modules/tournaments/ui/popups/awards_pop_up.h"
#include "modules/tournaments/util/formatter_utils.h"

namespace plumbay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(TournamentScreensTest, ABannerTapOnACalibratingTournamentOpensTheCalibrationScreenOnce) {
  Begin(Calibrating);
  // Without this the tutorial would open over the calibration screen and be the top window in the
  // checks below.
  TutorialSeen();
  _ui->OnBannerClicked();
  Settle();
  ASSERT_TRUE(IsVisible("TournamentsCalibration"));
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_calibration");
  EXPECT_EQ(Description(),
            "<alpha=#FF>Play <color=#2E86ED>3 more games</color><alpha=#FF> to join the leaderboard");
  EXPECT_TRUE(_controller.CurrentTournament()->Data().Progress().VisitedTournamentScreen);
  // ElementsAre also fixes the number of events: the tap has logged one action so far, and it
  // names the banner as its screen.
  EXPECT_THAT(Native().EventParameters("tournaments_screen_action"),
              ElementsAre(AllOf(HasSubstr(R"("action":"play")"), HasSubstr(R"("screen":"tr_banner")"))));

  // A second tap opens nothing more while the screen is up; once it hid, a tap opens it again.
  _ui->OnBannerClicked();
  Settle();
  EXPECT_TRUE(_ui->IsOnTournamentsScreen());
  PressBackKey();
  Settle();
  EXPECT_FALSE(IsVisible("TournamentsCalibration"));
  EXPECT_FALSE(_ui->IsOnTournamentsScreen());
  // Two banner taps and one back key lie behind this point. The one click comes from closing the
  // screen; the banner taps do not reach the host as clicks.
  EXPECT_EQ(_host->clicks, 1);
  _ui->OnBannerClicked();
  Settle();
  EXPECT_TRUE(IsVisible("TournamentsCalibration"));
}

TEST_F(TournamentScreensTest, TheTutorialFollowsTheFirstCalibrationScreenAFrameLaterAndCountsItsPages) {
  Begin(Calibrating);
  _ui->OnBannerClicked();
  // No frame has run since the tap, so the calibration screen opens within the call itself and the
  // tutorial cannot be there yet.
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_calibration");
  RunFrames(2);
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_tutorial_popup");
  // The order matters here: the calibration screen is logged first and the tutorial's first page
  // after it, as the player meets them.
  EXPECT_THAT(
      Native().EventParameters("tournaments_screen"),
      ElementsAre(HasSubstr(R"("screen":"tr_calibration")"), HasSubstr(R"("screen":"tr_onboarding1")")));
  Settle();
  // Three taps for three pages. The third one closes the tutorial, which brings the calibration
  // screen back to the top.
  for (int page = 0; page < 3; ++page) {
    TapOn("next");
    Settle();
  }
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_calibration");
  // One action for the banner tap and one for each page. The last page logs "ok", as its button
  // closes the tutorial instead of turning a page.
  EXPECT_THAT(Native().EventParameters("tournaments_screen_action"),
              ElementsAre(HasSubstr(R"("screen":"tr_banner")"), HasSubstr(R"("screen":"tr_onboarding1")"),
                          HasSubstr(R"("screen":"tr_onboarding2")"),
                          AllOf(HasSubstr(R"("action":"ok")"), HasSubstr(R"("screen":"tr_onboarding3")"))));

  // Not again by itself, but from the info button.
  PressBackKey();
  Settle();
  _ui->OnBannerClicked();
  Settle();
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_calibration");
  TapOn("info");
  Settle();
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_tutorial_popup");
}

TEST_F(TournamentScreensTest, TutorialPagesTakeTheirWordsAndLastPictureFromTheSettingsEveryTime) {
  // Two entries for three pages: the second gives page two the key of description 3, and the last
  // page, which has no entry here, shows that key as well. So the last two pages are expected to
  // read alike.
  _settings.TutorialDescKey = {"", "tournaments_tutorial_description_3"};
  _settings.TutorialIsStars = false;
  Begin(Calibrating);
  // Collects the keys and not the translated words, so one expected list holds for both languages.
  // The filter on the owner's name leaves out other localized texts, such as those on buttons.
  const auto texts = [this] {
    std::vector<std::string> keys;
    for (const auto& field : _windows->GetTop()->GetView()->GetComponentsInChildren<LocalizedTextField>())
      if (field->Owner().Name() == "Text") keys.push_back(field->KeyProperty());
    return keys;
  };
  // Twice, with the calibration screen hidden between: it unloads the cup that the last page shows too.
  for (const std::string language : {"en", "de"}) {
    _localization.Controller->SetLanguage(language);
    _ui->OnBannerClicked();
    Settle();
    ASSERT_EQ(_windows->GetTop()->ScreenId(), "tournaments_tutorial_popup");
    EXPECT_THAT(texts(),
                ElementsAre("tournaments_tutorial_description_1", "tournaments_tutorial_description_3",
                            "tournaments_tutorial_description_3"));
    const std::vector<Ref<Image>> images = _windows->GetTop()->GetView()->GetComponentsInChildren<Image>();
    // An image may have no sprite, so that is tested before the name is read. The search covers
    // the whole window, as the cup may sit on a page that is not the current one.
    const auto cup = std::ranges::find_if(images, [](const Ref<Image>& image) {
      return image->GetSprite() && image->GetSprite()->Name() == "cup";
    });
    EXPECT_NE(cup, images.end()) << language;
    // Pages through to the end, which closes the tutorial, so that the back key below reaches the
    // calibration screen and hides it.
    for (int page = 0; page < 3; ++page) {
      TapOn("next");
      Settle();
    }
    PressBackKey();
    Settle();
    // The first round has marked the tutorial as shown. Unless the mark is cleared, the second
    // round would stop at the calibration screen and fail the check of the top window.
    _store->SetValue(std::string(TournamentsUiController::TutorialShownKey), false);
  }
}

TEST_F(TournamentScreensTest, TheCalibrationScreenLooksRightInEachLanguageAndOnEachDevice) {
  Begin(Calibrating);
  for (const bool tablet : {false, true}) {
    // The device is switched once and not switched back, so the phone's round has to come first.
    if (tablet) UseTablet();
    for (const std::string language : {"en", "ar", "de"}) {
      const std::string device = tablet ? "tablet_" : "phone_";
      _localization.Controller->SetLanguage(language);
      // Each round ends with the tutorial seen, so the mark is cleared before the next tap to get
      // its pages again.
      _store->SetValue(std::string(TournamentsUiController::TutorialShownKey), false);
      _ui->OnBannerClicked();
      Settle();
      Screenshot("tournaments_tutorial_" + device + language);
      TapOn("next");
      Settle();
      Screenshot("tournaments_tutorial_page2_" + device + language);
      TapOn("next");
      Settle();
      Screenshot("tournaments_tutorial_page3_" + device + language);
      TapOn("next");  // Its last page's button closes it.
      Settle();
      ASSERT_EQ(_windows->GetTop()->ScreenId(), "tournaments_calibration");
      Screenshot("tournaments_calibration_" + device + language);
      // The number of games left has to survive translation, and as the digit 3 in Arabic too.
      EXPECT_THAT(Description(), HasSubstr("3"));
      // The ask and the games that it counts: in Arabic a line each, so no word of the ask stands alone.
      EXPECT_LE(Visible("Description")->GetComponent<Text>()->Lines().size(), 2U) << device << language;
      EXPECT_TRUE(IsVisible("play"));
      PressBackKey();
      Settle();
    }
  }
}

TEST_F(TournamentScreensTest, WithoutAConnectionBeforeTheFirstVisitTheAlertOpensInstead) {
  Begin(Calibrating);
  // Set only after the tournament has been received: the connection is lost between that and the
  // player's first visit.
  _online = false;
  _ui->OnBannerClicked();
  Settle();
  EXPECT_FALSE(IsVisible("TournamentsCalibration"));
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_no_internet_pop_up");
  Screenshot("tournaments_no_internet_phone_en");
  TapOn("button1");
  Settle();
  EXPECT_EQ(_host->clicks, 1);
  // Closing the alert may leave no window at all, so the pointer is tested before the id is read.
  // The check asks only that the alert is gone.
  EXPECT_NE(_windows->GetTop() ? _windows->GetTop()->ScreenId() : "", "tournaments_no_internet_pop_up");
  EXPECT_FALSE(_ui->IsOnTournamentsScreen());
}

TEST_F(TournamentScreensTest, AnAnswerThatStillHasNoBoardShowsSomethingWrongInsteadOfAskingAgain) {
  Begin(PlacedWithoutBoards);
  // Counted after the setup, so that the difference at the end is what the tap alone has caused.
  const size_t asked = _service.Requests(TournamentService::StatePath).size();
  // Holds the answer back until Release, which leaves time to see the loading screen before the
  // result replaces it.
  _service.Fail(TournamentService::StatePath, Failure::Silent);
  _ui->OnBannerClicked();
  RunFrames();
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "loading_screen");
  _service.Release();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  Settle();
  // Exactly one more request: the released answer has no board either, and must lead to the pop-up
  // and not to another try.
  EXPECT_EQ(_service.Requests(TournamentService::StatePath).size(), asked + 1);
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_issue_waiting_results");
  EXPECT_EQ(_host->clicks, 0);  // The server closed the loading screen, not the player.
  Screenshot("tournaments_smth_wrong_phone_en");
}

TEST_F(TournamentScreensTest, ClosingTheLoadingScreenByHandPlaysTheClickAndHearsNoMore) {
  Begin(PlacedWithoutBoards);
  // The answer waits until the player has closed the screen, however quick the server is.
  _service.Fail(TournamentService::StatePath, Failure::Silent);
  _ui->OnBannerClicked();
  RunFrames();
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "loading_screen");
  PressBackKey();
  Settle();
  // Closing by hand counts as the player's click, unlike the test above, where the answer closed
  // the same screen and the count stayed at 0.
  EXPECT_EQ(_host->clicks, 1);
  _service.Release();
  ASSERT_TRUE(RunNetworkUntilQuiet());
  Settle();
  // The late answer finds the player gone: it opens neither the leaderboard nor the pop-up for a
  // missing result, and adds no click.
  EXPECT_FALSE(_windows->GetTop());
  EXPECT_EQ(_host->clicks, 1);
}

TEST_F(TournamentScreensTest, OnlyEndAndCalibrationPopUpsWaitForTheHost) {
  Begin(Calibrating);
  _ui->RequestShowPopUp(PopUpType::NoInternet);
  _ui->RequestShowPopUp(PopUpType::NoEvent);
  // Both requests reach the host, although neither kind may be shown in this way. They are turned
  // down only when the host offers its moment.
  EXPECT_EQ(_host->requests, 2);
  _ui->TryShowPendingPopUp();
  Settle();
  EXPECT_EQ(_host->cancels, 1);
  EXPECT_FALSE(_windows->GetTop());
  // The first try has used up what was pending, so a second one finds nothing to cancel and the
  // count stays at 1.
  _ui->TryShowPendingPopUp();
  EXPECT_EQ(_host->cancels, 1);

  // Without the bundle a request waits, and the host may ask again later.
  const Ref<UiSceneSettingsBase> catalogue = std::exchange(_catalogue, nullptr);
  // Puts a new request in line while there is no catalogue. The try below must leave it pending,
  // so the count of cancels does not move.
  _ui->ProceedEventFinish(false);
  _ui->TryShowPendingPopUp();
  EXPECT_EQ(_host->cancels, 1);
  _catalogue = catalogue;
  // The same request is taken up now, without being made again: the count goes from 1 to 2 as soon
  // as the catalogue is back.
  _ui->TryShowPendingPopUp();
  EXPECT_EQ(_host->cancels, 2);
}

// A tournament that ends 90 seconds after the server's present time.
std::string EndingSoon(int64_t gamesLeft) {
  // Doubled braces come out as single ones, so only {0} and {1} are filled in. The server's clock
  // stands at Start + 100 and the end is Start + 190, which leaves the 90 seconds that the banner
  // tests read as "1m 30s".
  return fmt::format(
      R"({{"username":"ann","application":{{}},"tournament":{{"uuid":"t1","timezone":2,"games_left":{0},)"
      R"("info":{{"name":"Spring","start_time":1,"end_time":{1},"trophies":[]}},)"
      R"("scores":[{{"u":"me","p":true,"ts":1234}}]}}}})",
      gamesLeft, Start + 190);
}

class TournamentBannerTest : public TournamentScreensTest {
 protected:
  // Each call builds a host screen of its own with a holder of 340 by 84 and a banner in it. A
  // caller that places several has to destroy the earlier screen, or lookups by name could find
  // the old banner.
  Ref<TournamentsBanner> PlaceBanner(bool mirrored = false) {
    // A screen of the host's, which is mirrored for Arabic as windows are.
    const Ref<SceneObject> screen = SceneObject::Create("HostScreen", &_windows->Owner());
    screen->AddComponent<RectTransform>()->StretchOverParent();
    if (mirrored) screen->SetLocalScale({-1, 1, 1});
    const Ref<SceneObject> holder = SceneObject::Create("BannerHolder", screen);
    holder->AddComponent<RectTransform>()->SetSizeDelta({340, 84});
    const Ref<TournamentsBanner> banner = holder->AddComponent<TournamentsBanner>();
    banner->Initialize();
    banner->Subscribe();
    // Shown last, when the banner is already set up and subscribed; Settle then gives the view
    // time to appear before the caller looks at it.
    banner->Show();
    Settle();
    return banner;
  }
  std::string TimerText() { return Visible("TimerText")->GetComponent<Text>()->GetText(); }
};

TEST_F(TournamentBannerTest, AnActiveTournamentsBannerCountsDownAndIsFirstShownOnce) {
  Begin(EndingSoon(0));
  const Ref<TournamentsBanner> banner = PlaceBanner();
  EXPECT_EQ(banner->State(), BannerState::Active);
  EXPECT_EQ(TimerText(), "1m 30s");
  // The answer carries the plain number 1234; the separator is added when the score is formatted
  // for the banner.
  EXPECT_EQ(Visible("Score")->GetComponent<Text>()->GetText(), "Score: 1,234");
  Screenshot("tournaments_banner_phone_en");
  EXPECT_EQ(Native().EventParameters("tournaments_show_banner_first").size(), 1u);

  // Showing the same banner again is not a first showing, so the number of logged events must stay
  // at 1.
  banner->Hide();
  banner->Show();
  Settle();
  EXPECT_EQ(Native().EventParameters("tournaments_show_banner_first").size(), 1u);

  // Without permission, or without the bundle, there is no banner.
  banner->SetBannerAllowed(false);
  Settle();
  EXPECT_EQ(banner->State(), BannerState::Hidden);
  EXPECT_FALSE(IsVisible("TimerText"));
}

// The countdown wakes the resting game only when its text changes: each second while it shows seconds, and
// otherwise once a minute at most, the longest it waits in case the clock is set anew. At each wake the text
// that stood until then still fitted the time left a few milliseconds before, and the new one fits it.
class TournamentCountDownTest : public TournamentScreensTest {
 protected:
  // How late a wake may come. With a change due at 10.000 s, a wake at 10.003 looks back to 9.998,
  // where the old text still fits. A wake at 10.020 looks back to 10.015, where it no longer does,
  // and the check fails.
  static constexpr TimeSpan StoodPastItsTime = TimeSpan(5 * TimeSpan::TicksPerMillisecond);

  // The members below are built before this body runs, so the clock can be set here, ahead of any
  // countdown that reads it.
  TournamentCountDownTest() { _time->UpdateTimeStamp(Start + 100); }

  // Rests for `seconds` with a count to `secondsLeft` from now on the server's clock; gives the wakes.
  int RestWhileCounting(int64_t secondsLeft, double seconds) {
    const int64_t end = _time->ServerTimeStamp() + secondsLeft;
    _countDown.Start(_text, end, _formatter, _time);
    // The text due at a given server second, made by the same formatter as the countdown's. With
    // 65 seconds to go, five seconds later it is the text for 60. After the end the difference is
    // negative and is held at 0.
    const auto fits = [&](int64_t after) {
      return _formatter->FormatTime(TimeSpan(std::max<int64_t>(0, end - after) * TimeSpan::TicksPerSecond));
    };
    std::string shown = _text->GetText();
    EXPECT_EQ(shown, fits(_time->ServerTimeStamp()));
    // The callback runs at each wake and compares the text that stood until then, kept in `shown`,
    // before it takes over the new one.
    return RestFor(seconds, [&] {
      const int64_t now = _time->ServerTimeStamp();
      // The device's clock a few milliseconds ago, cut to whole seconds and carried over to the
      // server's clock, so that it can be compared with `end`.
      const int64_t before =
          _time->ApplyServerTimeStamp((Clock::UtcNow() - StoodPastItsTime).ToUnixSeconds());
      EXPECT_EQ(shown, fits(before)) << "a text that stood too long, " << end - now << " s before the end";
      shown = _text->GetText();
      // Both seconds are accepted, because a text that was set just before the second turned fits
      // the earlier one and is still right.
      EXPECT_TRUE(shown == fits(now) || shown == fits(before))
          << shown << ", " << end - now << " s before the end";
    });
  }

  std::shared_ptr<TimeStampController> _time = std::make_shared<TimeStampController>();
  // The shared pointer is built with an empty owner, so it only points at the localization
  // controller and does not keep it alive. The controller has to outlive this formatter.
  std::shared_ptr<FormatterUtils> _formatter =
      std::make_shared<FormatterUtils>(std::shared_ptr<ILocalizationController>(
          std::shared_ptr<void>(), LocalizationControllerBase::Instance().Get()));
  Ref<Text> _text = SceneObject::Create("Time")->AddComponent<Text>();
  // Declared last and so destroyed first, while the text, the formatter and the clock that it was
  // started with still exist.
  TournamentCountDown _countDown;
};

TEST_F(TournamentCountDownTest, DaysAndHoursWakeItOnceAMinuteAtMost) {
  // The count starts at 31 days, 13 hours and 30 seconds, so the hour changes once, after 30
  // seconds. The other wakes are the minute's longest wait: about ten in 600 seconds, and the
  // limit leaves one to spare.
  EXPECT_LE(RestWhileCounting((31 * 24 + 13) * 3600 + 30, 600), 11);
}

TEST_F(TournamentCountDownTest, HoursAndMinutesWakeItOnceAMinute) {
  // With 30 odd seconds at the start the minute changes after 30, 90 and so on up to 570 seconds.
  // That makes ten wakes in the 600 seconds, with one to spare.
  EXPECT_LE(RestWhileCounting(13 * 3600 + 14 * 60 + 30, 600), 11);
}

TEST_F(TournamentCountDownTest, SecondsWakeItEachSecondUntilTheEnd) {
  // There are 65 changes down to zero and one wake to spare. The rest goes on for 55 seconds past
  // the end, and those must add nothing: a finished countdown lets the game sleep.
  EXPECT_LE(RestWhileCounting(65, 120), 66);
  EXPECT_EQ(_text->GetText(), _formatter->FormatTime(TimeSpan()));
}

// A server time that moves the clock shows at once, not at the next change of the text.
TEST_F(TournamentCountDownTest, AServerTimeShowsAtOnce) {
  _countDown.Start(_text, _time->ServerTimeStamp() + 13 * 3600 + 14 * 60 + 30, _formatter, _time);
  EXPECT_EQ(_text->GetText(), _formatter->FormatTime(TimeSpan(13, 14, 30)));
  // The end stays where it was, so moving the clock by 3600 seconds takes 47,670 seconds left down
  // to 44,070, which is 12:14:30. No frame runs in between, so the update itself must rewrite the
  // text.
  _time->UpdateTimeStamp(_time->ServerTimeStamp() + 3600);
  EXPECT_EQ(_text->GetText(), _formatter->FormatTime(TimeSpan(12, 14, 30))) << "an hour on";
}

TEST_F(TournamentBannerTest, AUserChangeTakesTheViewAwayAtOnceAndTheNextUpdateBuildsAnother) {
  Begin(EndingSoon(0));
  const Ref<TournamentsBanner> banner = PlaceBanner();
  const Ref<Text> timer = Visible("TimerText")->GetComponent<Text>();
  // A little over a second, so that at least one change of the countdown falls into it.
  RunFor(1.1);
  EXPECT_NE(timer->GetText(), "1m 30s");  // It counts by real seconds.
  _controller.UserChanged();
  EXPECT_FALSE(IsVisible("TimerText"));
  RunFrames(1);
  // The view is hidden within the call and destroyed by the next frame. The reference held here
  // does not keep the object alive, and tests false once it is gone.
  EXPECT_FALSE(timer);
  // The permission has not changed, but setting it makes the banner update, and that builds a new
  // view for the one taken away.
  banner->SetBannerAllowed(true);
  Settle();
  EXPECT_TRUE(IsVisible("TimerText"));
}

TEST_F(TournamentBannerTest, AfterTheEndTheBannerLooksFinishedUntilThePopUpClosesThenHidesAndUnloads) {
  Begin(EndingSoon(0));
  const Ref<TournamentsBanner> banner = PlaceBanner();
  _service.SetResponse(Ended(R"({"trophy":"y","award":"12","type":"total_score","medal":"gold"})"));
  _controller.BackendController()->TrySendRequestToServer(RequestReason::click);
  ASSERT_TRUE(RunNetworkUntilQuiet());
  // The ended tournament has been received by now. From here on the server has none, so a later
  // request cannot bring the old one back.
  _service.SetResponse(NoTournament);
  Settle();
  EXPECT_EQ(banner->State(), BannerState::ActiveStub);
  EXPECT_TRUE(IsVisible("FinishedNote"));
  EXPECT_FALSE(IsVisible("TimerText"));
  Screenshot("tournaments_banner_finished_phone_en");

  // Plays the host's part: the pop-up has been waiting for a suitable moment, and this call is the
  // offer of one.
  _ui->TryShowPendingPopUp();
  Settle();
  TapOn("ok");
  // Looked at right after the tap, before a frame has run. The banner is still up at this point,
  // so its bundle must not be cleared yet.
  EXPECT_EQ(_resources->clears, 0);
  Settle();
  EXPECT_EQ(banner->State(), BannerState::Hidden);
  EXPECT_FALSE(IsVisible("FinishedNote"));
  EXPECT_EQ(_resources->clears, 1);  // Only once the banner had gone.
}

TEST_F(TournamentBannerTest, OtherBundleBytesGiveTheBannerAnotherLook) {
  // A bundle of its own: an orange card with the same parts, made at run time, as a download would be.
  const std::string view = R"({"name": "OrangeBanner", "components": {"RectTransform": {"size": [340, 84]},
      "TournamentsBannerView": {"button": "#Card", "timerTextContainer": "#Timer", "timerText": "#TimerText",
                                "badgeContainer": "#Badge", "activeState": "#Timer", "finishedState": "#Done"}},
    "children": [{"name": "Card", "components": {"RectTransform": {"anchor": "stretch"},
                  "Image": {"color": "#FF9F33", "radius": 20}, "Button": {}}, "children": [
      {"name": "Timer", "components": {"RectTransform": {"anchor": "stretch"}}, "children": [
        {"name": "TimerText", "template": "ui/kit/value"}]},
      {"name": "Done", "active": false},
      {"name": "Badge", "active": false}]}]})";
  // The catalogue names "view" as its phone template, which is the second file packed here. Inside
  // that file, references such as "#Card" point at the children by name.
  const Ref<Bundle> orange = Bundle::FromBytes(
      MakeBundle({{"catalogue.json", R"({"type": "UiSceneSettings", "phone": {"uiTemplates": ["view"]}})"},
                  {"view.json", view}}));
  ASSERT_TRUE(orange);
  // Replaced before the tournament begins and the banner is placed, so that the banner takes its
  // view from this catalogue.
  _catalogue = orange->Assets().Load<UiSceneSettingsBase>("catalogue");
  Begin(EndingSoon(0));
  PlaceBanner();
  EXPECT_TRUE(IsVisible("OrangeBanner"));
  EXPECT_EQ(Visible("Card")->GetComponent<Image>()->GetColor(), Color::Parse("#FF9F33").value());
  EXPECT_EQ(TimerText(), "1m 30s");
  // Comes last, since it destroys the objects that came from the bundle, and the checks above
  // still read the banner built from them.
  orange->Unload(Bundle::Objects::Destroy);
}

TEST_F(TournamentBannerTest, ARoundBannerKeepsItsTimeToAWidth) {
  _roundBanner = true;
  Begin(EndingSoon(0));
  PlaceBanner();
  ASSERT_TRUE(IsVisible("TournamentsBannerRoundView"));
  EXPECT_EQ(TimerText(), "1m 30s");
  Screenshot("tournaments_banner_round_phone_en");

  const Ref<RectTransform> timer = Visible("Timer")->GetComponent<RectTransform>();
  const Ref<LayoutElement> element = Visible("Timer")->GetComponent<LayoutElement>();
  const Ref<Text> text = Visible("TimerText")->GetComponent<Text>();
  timer->SetSizeDelta({150, 26});  // Wider than the limit: the text shrinks to fit the limit.
  EXPECT_TRUE(text->AutoSize());
  EXPECT_FLOAT_EQ(element->PreferredWidth(), 96);
  // A marker: if the next change of size set the width again, it would read 96 and no longer -1.
  element->SetPreferredWidth(-1);
  timer->SetSizeDelta({150.5f, 26});  // Within a unit of the last width: nothing.
  EXPECT_FLOAT_EQ(element->PreferredWidth(), -1);
}

TEST_F(TournamentBannerTest, TheBannerLooksRightInEachLanguageAndOnEachDevice) {
  Begin(EndingSoon(0));
  for (const bool tablet : {false, true}) {
    if (tablet) UseTablet();
    for (const std::string language : {"en", "ar", "de"}) {
      _localization.Controller->SetLanguage(language);
      // The host's screen is mirrored for Arabic only, and the language is set first so that the
      // view is built with it.
      const Ref<TournamentsBanner> banner = PlaceBanner(language == "ar");
      Screenshot(std::string("tournaments_banner_") + (tablet ? "tablet_" : "phone_") + language);
      EXPECT_TRUE(IsVisible("TimerText"));
      // The banner's parent is its holder, which goes at once and takes the banner with it.
      // Otherwise the next round's lookup by name could find this round's timer.
      banner->Owner().Parent()->DestroyNow();
    }
  }
}

TEST_F(TournamentScreensTest, AnAwardEndsTheTournamentWithItsPopUpAndClosingFinishesIt) {
  End(RunningState(), Ended(R"({"trophy":"x","award":"","type":"total_score","medal":"gold"},)"
                            R"({"trophy":"y","award":"12","type":"total_score","medal":"gold"})"));
  ASSERT_EQ(_host->requests, 1);  // The event controller asked the host for a moment.
  _ui->TryShowPendingPopUp();
  Settle();
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_finish_award");
  Screenshot("tournaments_finish_award_phone_en");
  TapOn("ok");
  Settle();

  EXPECT_FALSE(_windows->GetTop());
  // Closing the pop-up is what finishes the tournament: the controller lets go of it, and the
  // stored progress is emptied too.
  EXPECT_FALSE(_controller.CurrentTournament());
  EXPECT_TRUE(_progress->records.empty());
}

TEST_F(TournamentScreensTest, SeveralAwardsShowAPageEachAndTheLastPageCollectsThem) {
  End(RunningState(), Ended(R"({"trophy":"x","award":"12","type":"total_score","medal":"gold"},)"
                            R"({"trophy":"y","award":"","type":"max_score","medal":"gold"},)"
                            R"({"trophy":"z","award":"13","type":"max_score","medal":"silver"})"));
  _ui->TryShowPendingPopUp();
  Settle();
  ASSERT_EQ(_windows->GetTop()->ScreenId(), "tournaments_finish_awards");
  // Awards 12 and 13 make the two pages; the third trophy adds none.
  EXPECT_EQ(_windows->GetTop()->GetView()->GetComponentsInChildren<TournamentsAwardPageView>().size(), 2u);
  EXPECT_THAT(Native().EventParameters("tournaments_screen"),
              ElementsAre(HasSubstr(R"("screen":"tr_event_reward")")));
  Screenshot("tournaments_finish_awards_phone_en");
  TapOn("next");
  Settle();
  PressBackKey();  // A page back, not closed.
  Settle();
  TapOn("next");
  Settle();
  TapOn("next");
  Settle();
  // The taps in order: "next" leaves page 1, the back key leaves page 2, "next" leaves page 1
  // again, and the last "next" collects. The collecting action names the screen without a page
  // number.
  EXPECT_THAT(
      Native().EventParameters("tournaments_screen_action"),
      ElementsAre(AllOf(HasSubstr(R"("action":"continue")"), HasSubstr(R"("screen":"tr_event_reward1")")),
                  AllOf(HasSubstr(R"("action":"back")"), HasSubstr(R"("screen":"tr_event_reward2")")),
                  HasSubstr(R"("screen":"tr_event_reward1")"),
                  AllOf(HasSubstr(R"("action":"collect")"), HasSubstr(R"("screen":"tr_event_reward")"))));
  EXPECT_FALSE(_windows->GetTop());
  EXPECT_FALSE(_controller.CurrentTournament());
  EXPECT_TRUE(_progress->records.empty());
}

TEST_F(TournamentScreensTest, TheEndOfCalibrationIsAnnouncedOnce) {
  Begin(Calibrating);
  for (const char* state :
       {Calibrating, PlacedWithoutBoards}) {  // Seen calibrating while active, then placed.
    _service.SetResponse(state);
    // A new answer takes effect only when it is fetched, so each state needs a request of its own
    // before the next one replaces it.
    _controller.BackendController()->TrySendRequestToServer(RequestReason::click);
    ASSERT_TRUE(RunNetworkUntilQuiet());
  }
  _ui->TryShowPendingPopUp();
  Settle();
  ASSERT_TRUE(_windows->GetTop());
  EXPECT_EQ(_windows->GetTop()->ScreenId(), "tournaments_calibration_finished_pop_up");
  Screenshot("tournaments_calibration_finished_phone_en");
  TapOn("ok");
  Settle();
  // Asks for the same announcement a second time. Nothing may open, and the count of clicks stays
  // at the one from "ok" above.
  _ui->RequestShowPopUp(PopUpType::CalibrationPassed);
  _ui->TryShowPendingPopUp();
  Settle();
  EXPECT_FALSE(_windows->GetTop());
  EXPECT_EQ(_host->clicks, 1);
}

TEST_F(TournamentScreensTest, EveryPopUpLooksRightInEachLanguageAndOnEachDevice) {
  End(RunningState(), Ended(R"({"trophy":"x","award":"12","type":"total_score","medal":"gold"},)"
                            R"({"trophy":"y","award":"13","type":"max_score","medal":"silver"})"));
  _awards->picture = _bundle->Assets().Load<Sprite>("art/cup_small");
  // Held here because closing an award pop-up finishes the tournament and the controller lets go
  // of it, while the pop-ups of all later rounds still need it.
  const std::shared_ptr<TournamentEvent> ended = _controller.CurrentTournament();
  ASSERT_TRUE(ended && ended->HasAchievements());
  // Each pop-up is closed again after its picture, so the next one opens on a clean stack. A
  // failed ASSERT leaves only this lambda, and the loop goes on with the next pop-up.
  const auto shot = [this](const std::string& name, const std::string& id) {
    Settle();
    ASSERT_EQ(_windows->GetTop()->ScreenId(), id);
    Screenshot(name);
    _windows->Back();
    Settle();
  };
  for (const bool tablet : {false, true}) {
    if (tablet) UseTablet();
    for (const std::string language : {"en", "ar", "de"}) {
      _localization.Controller->SetLanguage(language);
      const std::string suffix = std::string(tablet ? "_tablet_" : "_phone_") + language;
      TournamentAwardPopUpSettings award;
      award.Tournament = ended;
      award.MedalId = 12;
      _ui->WindowsManager()->Open<TournamentsFinishedWithAward>(award, true);
      shot("tournaments_finish_award" + suffix, "tournaments_finish_award");
      // The pages are made from the medal ids and the template in the bundle, so no server answer
      // is needed for each round.
      TournamentAwardsPopUpSettings awards = TournamentAwardsPopUpSettings::WithPages(
          {12, 13},
          _bundle->Assets().Load<TournamentsBundleData>("TournamentsBundleData")->AwardPageTemplate);
      awards.Tournament = ended;
      _ui->WindowsManager()->Open<TournamentsFinishedWithAwards>(awards, true);
      shot("tournaments_finish_awards" + suffix, "tournaments_finish_awards");
      _ui->WindowsManager()->Open<TournamentsNextTimePopUpVc>(TournamentUISettings{.Tournament = ended},
                                                              true);
      shot("tournaments_next_time" + suffix, "tournaments_tournament_next_time_pop_up");
      _ui->WindowsManager()->Open<TournamentsCalibrationFinishedPopUpVc>(
          TournamentUISettings{.Tournament = ended}, true);
      shot("tournaments_calibration_finished" + suffix, "tournaments_calibration_finished_pop_up");
      // Opens the pop-up directly, without asking the host and waiting for its moment.
      _ui->ShowPopUp_Internal(PopUpType::NoInternet);
      shot("tournaments_no_internet" + suffix, "tournaments_no_internet_pop_up");
      _ui->ShowPopUp_Internal(PopUpType::LeaderboardUpdateFail);
      // Shares its screen id with the alert for a missing connection, so only the screenshot can
      // show a difference between the two.
      shot("tournaments_leaderboard_update_fail" + suffix, "tournaments_no_internet_pop_up");
      _ui->ShowPopUp_Internal(PopUpType::SmthWrong);
      shot("tournaments_smth_wrong" + suffix, "tournaments_issue_waiting_results");
    }
  }
}

class NextTimeTest : public TournamentScreensTest {
 protected:
  // What the end of a tournament with points but no award shows so long after it.
  std::string TopAfterTheEnd(int64_t seconds) {
    // The tournament has to be running before the clock moves on, so that its end is met as a
    // change and not found at the start.
    Begin(RunningState());
    // The server's answers and the controller's own clock are moved together, so that both agree
    // on how long ago the tournament ended.
    _service.SetServerTime(Start + 100 + seconds);
    _controller.TimeStamps()->UpdateTimeStamp(Start + 100 + seconds);
    _service.SetResponse(Ended(""));
    _controller.BackendController()->TrySendRequestToServer(RequestReason::click);
    EXPECT_TRUE(RunNetworkUntilQuiet());
    _service.SetResponse(NoTournament);
    _ui->TryShowPendingPopUp();
    Settle();
    const Ref<IWindowController> top = _windows->GetTop();
    return top ? top->ScreenId() : "";
  }
};

TEST_F(NextTimeTest, ShowsTwoDaysAfterTheEnd) {
  // The limit itself still counts: exactly this many seconds after the end the pop-up shows, and
  // the next test finds nothing one second later.
  EXPECT_EQ(TopAfterTheEnd(EventFinishedPopUpHandler::NextTimeSeconds),
            "tournaments_tournament_next_time_pop_up");
  Screenshot("tournaments_next_time_phone_en");
  PressBackKey();
  Settle();
  EXPECT_FALSE(_controller.CurrentTournament());
}

TEST_F(NextTimeTest, NotASecondLaterAndTheTournamentEndsQuietly) {
  EXPECT_EQ(TopAfterTheEnd(EventFinishedPopUpHandler::NextTimeSeconds + 1), "");

  // No pop-up means no closing that could finish the tournament, so it has to be finished without
  // one.
  EXPECT_FALSE(_controller.CurrentTournament());
}

TEST_F(TournamentScreensTest, TheBannerIsFirstShownOnceAndTheScreenOpensOnlyWithAManager) {
  Begin(Calibrating);
  TutorialSeen();
  int firsts = 0;
  const Connection counting = _ui->OnBannerHasBeenShown.Connect([&] { ++firsts; });
  _ui->OnBannerShown();
  // The second call must not signal again. The first one is remembered in the store, under the key
  // that is read below.
  _ui->OnBannerShown();
  EXPECT_EQ(firsts, 1);
  EXPECT_TRUE(_store->GetValue<bool>("TournamentsBannerShown"));

  _host->windows = nullptr;
  _ui->OnBannerClicked();
  // The refused tap must not leave the controller believing that a screen is open, or the tap
  // after the manager's return would do nothing.
  EXPECT_FALSE(_ui->IsOnTournamentsScreen());
  _host->windows = Ref<IWindowsManager>(_windows.Get());
  _ui->OnBannerClicked();
  Settle();
  EXPECT_TRUE(IsVisible("TournamentsCalibration"));
}

}  // namespace
}  // namespace plumbay
