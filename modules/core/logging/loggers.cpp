#include "modules/core/logging/loggers.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/readable_name.h"

namespace plumbay {

void IMirelLogger::LogException(const std::exception& exception) {
  Write(ShortReadableName(typeid(exception)) + ": " + exception.what(), LogType::Exception);
}

std::string StringBuilderLog::GetLog() const {
  return GetLog(LogType::Exception) + GetLog(LogType::Error) + GetLog(LogType::Assert) +
         GetLog(LogType::Warning) + GetLog(LogType::Log);
}

size_t StringBuilderLog::IndexOf(LogType logType) {
  const auto index = static_cast<size_t>(logType);
  if (index >= KindCount) throw std::out_of_range("logType");
  return index;
}

void StringBuilderLog::Write(std::string_view message, LogType logType) {
  _builders[IndexOf(logType)].append(message).push_back('\n');
}

void EngineLog::Write(std::string_view message, LogType logType) {
  switch (logType) {
    case LogType::Log:
      return Log::Info(message);
    case LogType::Warning:
      return Log::Warning(message);
    case LogType::Error:
      return Log::Error(message);
    case LogType::Exception:
      return Log::Write({LogLevel::Exception, std::string(message)});
    case LogType::Assert:
      return;
  }
}

}  // namespace plumbay
