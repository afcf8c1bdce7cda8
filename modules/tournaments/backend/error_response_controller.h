// Turns a failed "/2.0" answer into the wait before the next scheduled request, and keeps the last error for
// the next request's "X-Mirel-Last-Error". Scheduled retries that keep failing climb a ladder of ever longer
// random waits, then stop until something else sends a request.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/http_headers.h"
#include "modules/tournaments/backend/time_stamp_controller.h"

namespace plumbay {

class BackendErrorResponseController {
 public:
  // A whole number from `min` to `max`, both included.
  using Draw = std::function<int(int min, int max)>;

  explicit BackendErrorResponseController(std::shared_ptr<TimeStampController> time, Draw draw = {});

  // The failed answer's text and headers (none for an exchange that never got any). `retry` runs when a
  // next request should be scheduled with the delay now held by the clock.
  void RegisterFail(std::string_view message, const std::optional<HttpHeaders>& headers,
                    const std::function<void()>& retry);
  void RegisterSuccess();
  void SetLastErrorData(int code, std::optional<std::string> message);
  void ResetRetries() { _currentRetry = 0; }

  // Minutes to wait at that step of the ladder.
  int GetDelayForRetry(int retry) const;

  int CurrentRetry() const { return _currentRetry; }
  int LastErrorCode() const { return _lastErrorCode; }
  const std::optional<std::string>& LastErrorMessage() const { return _lastErrorMessage; }

 private:
  void DefaultRetry(const std::function<void()>& retry);

  std::shared_ptr<TimeStampController> _time;
  Draw _draw;
  int _currentRetry = 0;
  int _lastErrorCode = -1;
  std::optional<std::string> _lastErrorMessage;
};

}  // namespace plumbay
