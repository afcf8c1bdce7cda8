// Faults that the game recovers from. The rules, the saves and the board announce them here, and the
// analytics, which lie above all three, listen. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/event.h"

namespace plumbay {

// Sent by name, hence the spelling.
enum class GameHandledExceptionReason {
  path_calculation,
  invalid_path,
  no_file,
  no_data,
  parse_error,
  download_error,
  migration_error
};
constexpr auto NamesOf(GameHandledExceptionReason) {
  return NamesInOrder<GameHandledExceptionReason>("path_calculation", "invalid_path", "no_file", "no_data",
                                                  "parse_error", "download_error", "migration_error");
}

struct GameHandledException {
  std::string Source;
  GameHandledExceptionReason Reason = GameHandledExceptionReason::path_calculation;
  std::optional<std::string> Object;
  std::optional<std::string> Message;

  bool operator==(const GameHandledException&) const = default;
};

namespace GameHandledExceptions {

Event<const GameHandledException&>& Reported();

void Report(std::string source, GameHandledExceptionReason reason, std::optional<std::string> object,
            std::optional<std::string> message);

}  // namespace GameHandledExceptions
}  // namespace plumbay
