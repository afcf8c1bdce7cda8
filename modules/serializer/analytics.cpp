/*
 * Sends serializer failures as analytics events and limits repeated reports of null records. The
 * scopes on a thread share a depth counter and a flag: the outermost scope clears the flag, and
 * the first LogNullRef inside sets it and so silences the rest. Exceptions are not limited.
 */
#include "modules/serializer/analytics.h"

#include <execinfo.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::MirelSerializer {
namespace {

std::string CallStack() {
  std::array<void*, 32> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // backtrace_symbols returns one allocated block, so a single free releases all the lines. It
  // returns null when it cannot allocate, and the stack is then empty text.
  const std::unique_ptr<char*, void (*)(void*)> lines(backtrace_symbols(frames.data(), count), std::free);
  return lines ? fmt::to_string(fmt::join(std::span(lines.get(), count), "\n")) : "";
}

void SendGameHandledException(std::string_view source, std::optional<std::string_view> object,
                              std::optional<std::string_view> message) {
  TovanikAnalytics::Create("game_handled_exception")
      .AddParam("module", "serializer")
      .AddParam("version", "1.3.1")
      .AddParam("source", source)
      .AddParam("reason", "serialize_error")  // For reading too.
      .AddParamIfNotNull("object", object)
      .AddParamIfNotNull("message", message)
      .Send();
}

thread_local int nullRefScopes = 0;
thread_local bool nullRefReported = false;

}  // namespace

NullRefReportScope::NullRefReportScope() {
  // A nested scope must not clear the flag, or one container could report twice.
  if (nullRefScopes++ == 0) nullRefReported = false;
}

NullRefReportScope::~NullRefReportScope() { --nullRefScopes; }

void LogNullRef(std::string_view className) {
  // Outside a scope the exchange is not evaluated, so every null is reported.
  if (nullRefScopes > 0 && std::exchange(nullRefReported, true)) return;
  SendGameHandledException(fmt::format("[MirelSerializer] NullRef type: {}", className), std::nullopt,
                           CallStack());
}

// The message would be the stack at the throw, which an exception does not keep.
void LogException(const std::exception& error) {
  SendGameHandledException("[MirelSerializer] Exception:", error.what(), std::nullopt);
}

}  // namespace plumbay::MirelSerializer
