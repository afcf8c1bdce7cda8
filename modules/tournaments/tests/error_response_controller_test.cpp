/*
 * Checks how a failed request becomes a retry delay, a stored error and a callback, and how server
 * time is worked out from device time. The error controller writes its delay into the
 * TimeStampController it is given, so the tests read the result there. Random delays come from a
 * draw function that the tests supply, or from the default where the delay isn't in question. The
 * clock is virtual, which keeps the differences exact.
 */
#include "modules/tournaments/backend/error_response_controller.h"

#include <gtest/gtest.h>

#include "engine/base/date_time.h"

namespace plumbay {
namespace {

struct ErrorResponseTest : testing::Test {
  void SetUp() override { Clock::SetVirtual(DateTime(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)); }

  // Draws the lowest and then the highest of each range, and notes the ranges asked for.
  BackendErrorResponseController::Draw Extremes() {
    // The size is taken after the new range is added, so odd draws give the minimum and even ones
    // the maximum. This counts on ranges being empty at the first draw.
    return [this](int min, int max) {
      ranges.emplace_back(min, max);
      return ranges.size() % 2 ? min : max;
    };
  }

  // Passing nullopt as headers stands for a request that got no answer at all.
  void Fail(BackendErrorResponseController& errors, std::optional<HttpHeaders> headers,
            std::string message = "") {
    errors.RegisterFail(message, headers, [this] { ++retries; });
  }

  std::shared_ptr<TimeStampController> time = std::make_shared<TimeStampController>();
  std::vector<std::pair<int, int>> ranges;
  int retries = 0;
};

// Ranges are in minutes and delays in seconds. The draws give 3, 15 and 300 minutes. The fourth
// failure finds no step left: it draws nothing, doesn't call back and leaves the delay at 300
// minutes.
TEST_F(ErrorResponseTest, ScheduledFailuresClimbTheLadderThenStop) {
  BackendErrorResponseController errors(time, Extremes());
  const HttpHeaders bad{{"responseCode", "502"}};
  std::vector<int64_t> delays;
  for (int attempt = 0; attempt < 4; ++attempt) {
    Fail(errors, bad);
    delays.push_back(time->GetNextRequestDelay());
  }
  EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{3, 5}, {10, 15}, {300, 359}}));
  EXPECT_EQ(delays, (std::vector<int64_t>{3 * 60, 15 * 60, 300 * 60, 300 * 60}));
  EXPECT_EQ(retries, 3);
}

// The cases run from one step up the ladder. A 404 with an update time waits until then (3600 s)
// and returns the step to 0, while a bare 404 goes straight to the last step. A 302 changes
// nothing and doesn't call back. Code 0 takes the next step, 10 minutes, and an unreadable code
// calls back but leaves the delay and the step alone.
TEST_F(ErrorResponseTest, CodesAndUpdateTimes) {
  const int64_t later = time->ServerTimeStamp() + 3600;
  struct Case {
    HttpHeaders headers;
    int64_t delay;
    int retries;
    int currentRetry;
  } cases[] = {
      {{{"responseCode", "404"}, {"X-Mirel-Update-Time", std::to_string(later)}}, 3600, 1, 0},
      {{{"responseCode", "404"}}, 300 * 60, 1, 3},
      {{{"responseCode", "302"}, {"X-Mirel-Update-Time", std::to_string(later)}}, 77, 0, 1},
      {{{"responseCode", "0"}}, 10 * 60, 1, 2},
      {{{"responseCode", "x"}}, 77, 1, 1},
  };
  for (const Case& c : cases) {
    BackendErrorResponseController errors(time, [](int min, int) { return min; });
    errors.ResetRetries();
    Fail(errors, HttpHeaders{{"responseCode", "504"}});  // one step taken already
    // A value that no step produces, so a delay of 77 afterwards means it wasn't touched.
    time->SetNextRequestDelay(77);
    // The preparing failure above also called back, and must not be counted.
    retries = 0;
    Fail(errors, c.headers);
    EXPECT_EQ(time->GetNextRequestDelay(), c.delay) << c.headers.Find("responseCode").value();
    EXPECT_EQ(retries, c.retries) << c.headers.Find("responseCode").value();
    EXPECT_EQ(errors.CurrentRetry(), c.currentRetry) << c.headers.Find("responseCode").value();
  }
}

// Without headers the callback still runs, but no code is stored and the six-hour delay set
// beforehand stays.
TEST_F(ErrorResponseTest, ATimeOutRecordsNothing) {
  BackendErrorResponseController errors(time);
  time->SetNextRequestDelay(6 * 3600);
  Fail(errors, std::nullopt, "timed out");
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(errors.LastErrorCode(), -1);
  EXPECT_EQ(time->GetNextRequestDelay(), 6 * 3600);
}

// Punctuation is dropped without a space in its place, so "id=7" becomes "id7". The message is cut
// at 256 characters, and a success clears both the code, back to -1, and the message.
TEST_F(ErrorResponseTest, ErrorMessageKeepsLettersDigitsAndSpaces) {
  BackendErrorResponseController errors(time);
  Fail(errors, HttpHeaders{{"responseCode", "502"}}, "Bad request: id=7!");
  EXPECT_EQ(errors.LastErrorCode(), 502);
  EXPECT_EQ(errors.LastErrorMessage(), "Bad request id7");
  std::string longMessage(300, 'a');
  longMessage += "b-c";
  errors.SetLastErrorData(500, longMessage);
  EXPECT_EQ(errors.LastErrorMessage(), std::string(256, 'a'));
  errors.RegisterSuccess();
  EXPECT_EQ(errors.LastErrorCode(), -1);
  EXPECT_FALSE(errors.LastErrorMessage());
}

TEST_F(ErrorResponseTest, ServerClock) {
  const int64_t device = TimeStampController::DeviceUnixNow();
  int raised = 0;
  const Connection connection = time->OnTimestamp.Connect([&] { ++raised; });
  time->UpdateTimeStamp(device + 30);
  EXPECT_EQ(time->ServerTimeStamp(), device + 30);
  // The server is 30 s ahead of the device, so device - 100 becomes device - 70.
  EXPECT_EQ(time->ApplyServerTimeStamp(device - 100), device - 70);
  time->ResetTimeStamp();
  // A reset forgets that a server time was received but keeps the offset, so converted times don't
  // jump.
  EXPECT_FALSE(time->HasServerTimeStamp());
  EXPECT_EQ(time->ServerTimeStamp(), device + 30);
  time->UpdateNextUpdateTimeStamp(device + 90);
  // Counted from server time: (device + 90) - (device + 30) = 60.
  EXPECT_EQ(time->GetNextRequestDelay(), 60);
  // Far-off times clamp instead of wrapping.
  time->UpdateTimeStamp(INT64_MIN);
  // The offset is device time less server time, so the earliest server time gives the largest
  // offset.
  EXPECT_EQ(time->ServerOffset(), INT64_MAX);
  time->UpdateNextUpdateTimeStamp(INT64_MAX);
  EXPECT_EQ(time->GetNextRequestDelay(), INT64_MAX);
  // Only the two calls to UpdateTimeStamp raise the event; the reset, the conversion and the next
  // update time don't.
  EXPECT_EQ(raised, 2);
}

}  // namespace
}  // namespace plumbay
