/*
 * Passes log entries to standard error and to the registered listeners. The shorthand functions
 * and CaughtException build an entry and hand it to Write, which holds one lock from the echo to
 * the last handler. Listeners join and leave under that lock, so a destructor on another thread
 * waits until a running Write is done.
 */
#include "engine/base/log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/readable_name.h"

namespace plumbay::Log {
namespace {

// Not a Global: globals write to the log while they are being destroyed, and listeners remove themselves.
struct Console {
  // Recursive because handlers run with the lock held: one that logs, or creates or destroys
  // another listener, locks again on the same thread and would deadlock on a plain mutex.
  std::recursive_mutex mutex;
  std::vector<Listener*> listeners;
  bool echo = true;
  LogLevel echoFrom = LogLevel::Info;
};

Console& TheConsole() {
  static Console console;
  return console;
}

std::string_view PrefixOf(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Exception:
      return "exception: ";
    default:
      return "";
  }
}

}  // namespace

void Write(const LogEntry& entry) {
  Console& console = TheConsole();
  const std::lock_guard lock(console.mutex);
  if (console.echo && entry.level >= console.echoFrom) {
    const std::string origin = entry.origin.empty() ? "" : fmt::format(" (in {})", entry.origin);
    std::fputs(fmt::format("{}{}{}\n", PrefixOf(entry.level), entry.message, origin).c_str(), stderr);
  }
  // Walks a copy, since a handler that changes the list would invalidate its iterators. The count
  // skips a listener destroyed by an earlier handler; one added meanwhile first hears the next
  // entry.
  for (Listener* listener : std::vector(console.listeners)) {
    if (std::ranges::count(console.listeners, listener) != 0) listener->_handler(entry);
  }
}

void Info(std::string_view message) { Write({LogLevel::Info, std::string(message)}); }
void Warning(std::string_view message) { Write({LogLevel::Warning, std::string(message)}); }
void Error(std::string_view message) { Write({LogLevel::Error, std::string(message)}); }

void CaughtException(std::string_view origin) {
  std::string message;
  try {
    // Rethrown to recover its type, so call this only while an exception is being handled: with
    // none, a bare throw terminates the program.
    throw;
  } catch (const std::exception& error) {
    message = fmt::format("{}: {}", ShortReadableName(typeid(error)), error.what());
  } catch (...) {
    message = "Exception: unknown";
  }
  Write({LogLevel::Exception, std::move(message), std::string(origin)});
}

void SetEcho(bool echo) {
  const std::lock_guard lock(TheConsole().mutex);
  TheConsole().echo = echo;
}

void SetEchoFrom(LogLevel least) {
  const std::lock_guard lock(TheConsole().mutex);
  TheConsole().echoFrom = least;
}

Listener::Listener(std::function<void(const LogEntry&)> handler) : _handler(std::move(handler)) {
  const std::lock_guard lock(TheConsole().mutex);
  TheConsole().listeners.push_back(this);
}

Listener::~Listener() {
  const std::lock_guard lock(TheConsole().mutex);
  std::erase(TheConsole().listeners, this);
}

}  // namespace plumbay::Log
