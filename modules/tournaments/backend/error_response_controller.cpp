/*
 * Sorts a failed answer by its response-code header and decides which delay the clock gets and
 * whether the retry callback runs. RegisterFail stores the error, then climbs the ladder through
 * DefaultRetry, takes the server's own update time, or jumps to the long wait. The step is kept in
 * _currentRetry between failures. The delay is set before the callback runs, because the scheduler
 * reads it from the clock.
 */
#include "modules/tournaments/backend/error_response_controller.h"

#include <algorithm>
#include <climits>

#include "engine/base/random.h"
#include "modules/tournaments/backend/saturating.h"
#include "modules/tournaments/protocol/request_headers.h"
#include "modules/tournaments/protocol/wire_names.h"

namespace plumbay {
namespace {

constexpr int SecondsPerMinute = 60;
// The step after which a retry without a usable update time goes straight to the longest wait.
constexpr int LastStepBefore = 2;

bool IsBackOffCode(int64_t code) { return code == 0 || code == 502 || code == 504; }
bool IsHttpError(int64_t code) { return code >= 400 && code <= 599; }

bool IsKeptCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ';
}

}  // namespace

BackendErrorResponseController::BackendErrorResponseController(std::shared_ptr<TimeStampController> time,
                                                               Draw draw)
    : _time(std::move(time)), _draw(std::move(draw)) {
  // Draw includes both ends, so the upper bound handed to Range is one higher.
  if (!_draw) _draw = [](int min, int max) { return Random().Range(min, max + 1); };
}

void BackendErrorResponseController::RegisterSuccess() {
  _currentRetry = 0;
  _lastErrorCode = -1;
  _lastErrorMessage.reset();
}

void BackendErrorResponseController::SetLastErrorData(int code, std::optional<std::string> message) {
  _lastErrorCode = code;
  if (message && !message->empty()) {
    std::string kept;
    // The text is cut first and filtered after, so the result can be shorter than the limit.
    // "Error: 502!" is kept as "Error 502".
    for (const char c : message->substr(0, WireNames::MaxErrorMessageLength)) {
      if (IsKeptCharacter(c)) kept += c;
    }
    message = std::move(kept);
  }
  _lastErrorMessage = std::move(message);
}

void BackendErrorResponseController::RegisterFail(std::string_view message,
                                                  const std::optional<HttpHeaders>& headers,
                                                  const std::function<void()>& retry) {
  const std::optional<int64_t> code =
      headers ? RequestHeaders::RetrieveLongHeader(*headers, WireNames::ResponseCodeHeader) : std::nullopt;
  // Without a code the step and the last error stay as they were, and the retry uses the delay
  // that the clock already holds.
  if (!code) {
    if (retry) retry();
    return;
  }
  SetLastErrorData(static_cast<int>(std::clamp<int64_t>(*code, INT32_MIN, INT32_MAX)), std::string(message));
  if (IsBackOffCode(*code)) {
    DefaultRetry(retry);
    return;
  }
  if (const auto updateTime = RequestHeaders::RetrieveLongHeader(*headers, WireNames::UpdateTimeHeader)) {
    // A code outside 400 to 599 that comes with an update time, 302 say, is remembered but
    // schedules nothing.
    if (!IsHttpError(*code)) return;
    _currentRetry = 0;
    _time->UpdateNextUpdateTimeStamp(*updateTime);
    if (retry) retry();
    return;
  }
  // DefaultRetry raises this 2 to 3, the step that draws 300 to 359 minutes. As it is set anew
  // each time, such answers never climb past step 3.
  _currentRetry = LastStepBefore;
  DefaultRetry(retry);
}

void BackendErrorResponseController::DefaultRetry(const std::function<void()>& retry) {
  // At the limit the step stays put, with no new delay and no retry, until a reset lowers it.
  if (_currentRetry >= WireNames::MaxRetryCount) return;
  ++_currentRetry;
  // The ladder counts minutes and the clock takes seconds: a draw of 4 at step 1 becomes 240.
  _time->SetNextRequestDelay(int64_t{GetDelayForRetry(_currentRetry)} * SecondsPerMinute);
  if (retry) retry();
}

int BackendErrorResponseController::GetDelayForRetry(int retry) const {
  if (retry <= 1) return _draw(3, 5);
  if (retry == 2) return _draw(10, 15);
  return _draw(300, 359);
}

}  // namespace plumbay
