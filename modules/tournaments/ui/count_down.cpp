/*
 * Shows the time left to a finish date by a routine that writes the text, then sleeps until the
 * text would next differ. A server timestamp restarts the routine, so a moved clock shows at once.
 */
#include "modules/tournaments/ui/count_down.h"

#include "modules/core/frame/routine_manager.h"
#include "modules/core/time/countdown.h"
#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/util/formatter_utils.h"

namespace plumbay {

void TournamentCountDown::Start(Ref<Text> text, int64_t finishDate, std::shared_ptr<FormatterUtils> formatter,
                                std::shared_ptr<TimeStampController> time) {
  // Drops the earlier count and its connection before the fields they use are replaced.
  Stop();
  _text = std::move(text);
  _finishDate = finishDate;
  _formatter = std::move(formatter);
  _time = std::move(time);
  _text->Owner().SetActive(true);
  // A server time moves the count, which would otherwise show it only at its next change.
  _serverTime = _time->OnTimestamp.Connect([this] {
    // A count that has reached 0 has ended and is not started again by a later server time.
    if (_routine.IsRunning()) _routine = RoutineManager::StartCor(Count());
  });
  _routine = RoutineManager::StartCor(Count());
}

void TournamentCountDown::Stop() {
  _routine.Stop();
  _serverTime.Disconnect();
}

Routine TournamentCountDown::Count() {
  const auto textOf = [this](int64_t seconds) {
    return _formatter->FormatTime(TimeSpan(std::max<int64_t>(0, seconds) * TimeSpan::TicksPerSecond));
  };
  while (_text) {
    // A date already past counts as 0: the text is written once and the routine ends.
    const int64_t remaining = std::max<int64_t>(0, _finishDate - _time->ServerTimeStamp());
    _text->SetText(textOf(remaining));
    if (remaining == 0) co_return;
    const TimeSpan unchanged =
        Countdown::UntilTextChanges(remaining, TimeStampController::UntilNextDeviceSecond(), textOf);
    co_await RealSeconds(unchanged.TotalSeconds());
  }
}

}  // namespace plumbay
