/*
 * Funnels each fault into one shared event: Report builds the record from its arguments and raises
 * it through Reported, the same event that listeners connect to.
 */
#include "game/rules/handled_exceptions.h"

#include "engine/base/global.h"

namespace plumbay::GameHandledExceptions {
namespace {

struct State {
  Event<const GameHandledException&> Reported;
};

}  // namespace

Event<const GameHandledException&>& Reported() { return Global<State>().Reported; }

void Report(std::string source, GameHandledExceptionReason reason, std::optional<std::string> object,
            std::optional<std::string> message) {
  Reported()({std::move(source), reason, std::move(object), std::move(message)});
}

}  // namespace plumbay::GameHandledExceptions
