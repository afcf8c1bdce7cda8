// Places for log lines to go: buffers, or the console.
#pragma once

#include <array>
#include <exception>
#include <string>
#include <string_view>

namespace plumbay {

enum class LogType { Error, Assert, Warning, Log, Exception };

class IMirelLogger {
 public:
  virtual ~IMirelLogger() = default;

  void Log(std::string_view message, LogType logType = LogType::Log) { Write(message, logType); }
  void LogWarning(std::string_view message) { Write(message, LogType::Warning); }
  void LogError(std::string_view message) { Write(message, LogType::Error); }
  void LogAssert(std::string_view message) { Write(message, LogType::Assert); }
  void LogException(const std::exception& exception);

 private:
  virtual void Write(std::string_view message, LogType logType) = 0;
};

// One buffer per kind, a line for each message.
class StringBuilderLog : public IMirelLogger {
 public:
  const std::string& GetLog(LogType logType) const { return _builders[IndexOf(logType)]; }
  // All kinds, the gravest first.
  std::string GetLog() const;

 private:
  static constexpr size_t KindCount = static_cast<size_t>(LogType::Exception) + 1;

  static size_t IndexOf(LogType logType);
  void Write(std::string_view message, LogType logType) override;

  std::array<std::string, KindCount> _builders;
};

// Drops asserts.
class EngineLog : public IMirelLogger {
 private:
  void Write(std::string_view message, LogType logType) override;
};

}  // namespace plumbay
