/*
 * Runs a piece of work on a worker and brings its outcome back to the main thread, unless it has
 * been abandoned meanwhile. The ticket decides that: delivery is tied to the one made in Start,
 * and an outcome that arrives after its ticket is gone is dropped. Passing the limit only calls
 * onTimeOut; the work goes on and can still deliver.
 */
#include "game/board/players/timed_search.h"

#include "game/rules/handled_exceptions.h"

namespace plumbay {

void TimedSearch::Start(Work work, int limitMilliseconds, Action onTimeOut, Action onFailed) {
  Abandon();
  _ticket = std::make_unique<Tracked>();
  _limit.Start(CallAfterSeconds(limitMilliseconds / 1000.0, std::move(onTimeOut)));
  const auto deliver = Guarded(_ticket.get(), [this](const Action& outcome) {
    // The ticket goes before the outcome runs, since the outcome may call Start, whose new ticket
    // must survive.
    _ticket.reset();
    _limit.Stop();
    outcome();
  });
  _job = Workers::Run(
      [work = std::move(work), onFailed = std::move(onFailed), deliver](const std::stop_token& stop) {
        Action outcome;
        try {
          outcome = work(stop);
        } catch (const std::exception& error) {
          outcome = [onFailed, message = std::string(error.what())] {
            Report("OP failed with exception, message: " + message);
            onFailed();
          };
        }
        MainThread::Post([deliver = deliver, outcome]() mutable { deliver(outcome); });
      });
}

void TimedSearch::Abandon() {
  _ticket.reset();
  _limit.Stop();
  _job.RequestStop();
}

void TimedSearch::Report(std::string message) {
  GameHandledExceptions::Report("GameField", GameHandledExceptionReason::path_calculation, std::nullopt,
                                std::move(message));
}

}  // namespace plumbay
