#pragma once

#include <functional>

namespace plumbay {

// Like EngineTest::RunUntil, but while an exchange is under way game time runs no faster than real time. To
// sit out a silent server, use EngineTest::RunFor.
[[nodiscard]] bool RunNetworkUntil(const std::function<bool()>& condition, double seconds = 30);

// Runs frames until no exchange, worker or answer is left.
[[nodiscard]] bool RunNetworkUntilQuiet();

}  // namespace plumbay
