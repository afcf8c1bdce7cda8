/*
 * Sends analytics events through the module's functions and compares the parameters that the
 * native side recorded. Several checks compare whole JSON strings, so field order and number
 * format count as much as the values. The rest cover the cut of long error messages and the
 * decimal separator that follows the device's culture.
 */
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"

#include <gmock/gmock.h>

#include "engine/platform/application.h"
#include "tests/native_support/native_services_test.h"

namespace plumbay {
namespace {

using namespace DailyChallengeAnalytics;
using testing::ElementsAre;

class DailyChallengeEvents : public NativeServicesTest {};

TEST_F(DailyChallengeEvents, ParametersComeInTheirOrderAndEndWithTheModuleVersion) {
  DailyChallengeCalendarShow(ShowCalendarPlacement::banner, LoadingState::local);
  DailyChallengeError(ErrorCode::ContentIsNotValid, "dc_path", ErrorType::dc_content);
  // Month keys come in as month and year and leave as year and two-digit month: 11_2024 becomes
  // 2024_11 and 3_2024 becomes 2024_03.
  DailyChallengeDownloadPackStart("11_2024");
  DailyChallengeDownloadPackStart("3_2024");
  // An empty month stays empty, and the false flag is sent as the number 0 rather than as a JSON
  // boolean.
  DailyChallengeDownloadPackFinish("", false, "404");
  DailyChallengeToastShow(ToastScreen::calendar, DailyChallengeToastType::offline);
  // The widgets are joined by a slash, 9 March is reported as the first of its month, and the day
  // difference goes out as a string.
  DailyChallengeWinScreen(std::vector<std::string>{"rays", "stars"}, "dc_17", {2024, 3, 9}, SelectedDay::past,
                          3);
  // Without a value for the first argument the event's type reads default.
  DailyChallengeLoseScreenClose(std::nullopt, LoseScreenAction::calendar);
  EXPECT_THAT(Native().EventParameters("dc_calendar_show"),
              ElementsAre(R"({"from":"banner","state":"","module_ver":"2.7.3"})"));
  // The message is the error code's number, a colon and the context, so ContentIsNotValid gives
  // 5:dc_path.
  EXPECT_THAT(Native().EventParameters("dc_error"),
              ElementsAre(R"({"type":"dc_content","message":"5:dc_path","module_ver":"2.7.3"})"));
  EXPECT_THAT(Native().EventParameters("dc_download_pack_start"),
              ElementsAre(R"({"month":"2024_11","module_ver":"2.7.3"})",
                          R"({"month":"2024_03","module_ver":"2.7.3"})"));
  EXPECT_THAT(Native().EventParameters("dc_download_pack_finish"),
              ElementsAre(R"({"month":"","success":0,"error":"404","module_ver":"2.7.3"})"));
  EXPECT_THAT(Native().EventParameters("dc_toast_show"),
              ElementsAre(R"({"screen":"calendar","type":"offline","module_ver":"2.7.3"})"));
  EXPECT_THAT(
      Native().EventParameters("dc_win_screen"),
      ElementsAre(R"({"type":"widget","widgets":"rays/stars","level_id":"dc_17","month":"2024-03-01",)"
                  R"("day":"past","day_diff":"3","module_ver":"2.7.3"})"));
  EXPECT_THAT(Native().EventParameters("dc_lose_screen_close"),
              ElementsAre(R"({"type":"default","action":"calendar","module_ver":"2.7.3"})"));
}

TEST_F(DailyChallengeEvents, ErrorMessagesAreCutAfterTheirThirtySecondCharacterWhole) {
  struct Case {
    std::string context, message;
  };
  // The code prefix counts towards the 32: "5:" leaves room for 30 characters of context. The
  // Cyrillic letters take two bytes each in UTF-8, so a cut by bytes would keep only 15 of them.
  for (const Case& c : {Case{"updated_at=2024-03-01T10:20:30Z/..", "5:updated_at=2024-03-01T10:20:30"},
                        Case{"ппппппппппппппппппппппппппппппппппп", "2:пппппппппппппппппппппппппппппп"}}) {
    // The context's first letter tells the two cases apart and picks the code that each expected
    // message starts with.
    DailyChallengeError(c.context.starts_with("u") ? ErrorCode::ContentIsNotValid : ErrorCode::WriteToFile,
                        c.context, ErrorType::os);
    EXPECT_EQ(Native().Events("dc_error").back().Parameter("message"), c.message);
  }
}

// The device's culture, not the language shown: a Swiss German device writes a point.
TEST_F(DailyChallengeEvents, FractionsFollowTheDevicesCultureAndMonthsTheirForms) {
  // A third checks the rounding to two places, 0.33, and the day in Month must not show, since
  // this event writes the month as 2024_03.
  const CalendarPlay play{.Day = SelectedDay::current,
                          .DayDiff = 0,
                          .MonthDiff = 2,
                          .Month = {2024, 3, 31},
                          .State = SelectedDayState::new_,
                          .Progress = 0.5F,
                          .Available = 1.0F / 3,
                          .LevelId = "dc_5"};
  DailyChallengeCalendarPlay(play);
  const auto events = Native().Events("dc_calendar_play");
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(
      events[0].Parameters,
      R"({"day":"current","day_diff":"0","month":"2024_03","month_diff":"2","state":"new","progress":"0.50",)"
      R"("available":"0.33","user_level":0,"level_id":"dc_5","source":"calendar","type":"start","module_ver":"2.7.3"})");
  for (const auto& [device, progress] : {std::pair{"de-DE", "0,50"},
                                         {"fr", "0,50"},
                                         {"de-CH", "0.50"},
                                         {"ru-RU", "0,50"},
                                         {"en-US", "0.50"}}) {
    // Drops the previous pass's events, so that at(0) below is the one sent under this language.
    Native().Forget();
    Application::SetPreferredLanguages({device});
    DailyChallengeCalendarPlay(play);
    EXPECT_EQ(Native().Events("dc_calendar_play").at(0).Parameter("progress"), progress) << device;
  }
  // A key with three parts is refused whole: the result is empty, not a month built from the first
  // two.
  EXPECT_EQ(ConvertDateToYYYYMMFormat("3_2024_1"), "");
}

}  // namespace
}  // namespace plumbay
