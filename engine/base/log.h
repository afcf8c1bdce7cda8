// The console. Any thread may write to it; listeners hear every line on the thread that wrote it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace plumbay {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string message;  // For an exception: "<its class>: <its text>".
  std::string origin;   // For an exception: what was running when it was caught.
};

namespace Log {

void Write(const LogEntry& entry);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Logs the exception being handled. Tests and scripted runs fail on it.
void CaughtException(std::string_view origin);

// Whether lines also go to standard error; on until told otherwise.
void SetEcho(bool echo);
// Lines of a lower level than `least` reach the listeners only; every level is echoed until told otherwise.
void SetEchoFrom(LogLevel least);

// Hears the log for as long as it lives. Once its destructor has returned, no call is under way.
class Listener {
 public:
  explicit Listener(std::function<void(const LogEntry&)> handler);
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener();

 private:
  friend void Write(const LogEntry& entry);
  std::function<void(const LogEntry&)> _handler;
};

}  // namespace Log

// Runs a callback; what it throws is logged and goes no further.
template <class Callback>
void RunLogged(std::string_view origin, Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
  } catch (...) {
    Log::CaughtException(origin);
  }
}

}  // namespace plumbay
