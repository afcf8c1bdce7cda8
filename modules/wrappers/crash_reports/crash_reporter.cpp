/*
 * Filters exceptions from the log and from direct calls, and forwards the survivors to the native
 * crash module. Both routes meet in one global state that counts sightings by an identity string
 * and lets through the first and the one numbered SpamCount. The first component created installs
 * the log listener and sets that number.
 */
#include "modules/wrappers/crash_reports/crash_reporter.h"

#include <fmt/format.h>

#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/crash_reports/stack_trace.h"

namespace plumbay {
namespace {

constexpr std::string_view SpamTag = "[spam] ";
// Identities that differ only after this many characters count as the same exception.
constexpr std::size_t ComparedTraceLength = 100;

class NativeExceptionLogger : public IMirelExceptionLogger {
 public:
  void LogException(std::string_view message, std::string_view stackTrace) override {
    // Splits at the first colon: "RangeError: index 5" gives the name "RangeError" and the reason
    // "index 5". Text without a colon is all reason, under the name "Exception".
    const std::size_t colon = message.find(':');
    const bool hasName = colon != std::string_view::npos;
    const std::string name = hasName ? Trim(message.substr(0, colon)) : "Exception";
    const std::string reason = hasName ? Trim(message.substr(colon + 1)) : std::string(message);
    const NativeThrowable report{fmt::format("{} : {}. {}", name, reason, stackTrace),
                                 ParseStackTraceString(stackTrace)};
    AndroidInvoker::CallStatic(AndroidModule::CrashReports, "LogException", {report});
  }
};

struct CrashReports {
  std::mutex Mutex;
  std::shared_ptr<IMirelExceptionLogger> Logger = std::make_shared<NativeExceptionLogger>();
  int SpamCount = 2;
  std::unordered_map<std::string, std::int64_t> TimesSeen;
  std::optional<Log::Listener> Listener;  // Last, so that it is the first to go.

  void Report(std::string_view message, std::string_view stackTrace, std::string_view identity) {
    std::unique_lock lock(Mutex);
    const std::int64_t times = ++TimesSeen[std::string(identity.substr(0, ComparedTraceLength))];
    // With a count of 2, the first sighting passes plain, the second passes with the spam tag, and
    // the third and later ones stop here.
    if (times != 1 && times != SpamCount) return;
    // The copy keeps the logger alive once the lock is released. The call is made unlocked because
    // the mutex is not recursive: a logger that caused another report on this thread would
    // otherwise deadlock.
    const auto logger = Logger;
    lock.unlock();
    logger->LogException(fmt::format("{}{}", times == 1 ? "" : SpamTag, message), stackTrace);
  }

  // The log knows where an exception was caught but not where it was thrown, so its text must help to tell it
  // from others.
  void Report(const LogEntry& entry) {
    try {
      // The origin comes first, so the message tells entries apart only within what the origin
      // leaves of the 100 characters: after an origin of 40, its first 60.
      Report(entry.message, entry.origin, entry.origin + entry.message);
    } catch (const NativeError&) {  // NOLINT(bugprone-empty-catch)
      // The line is in the log already, and throwing from here would escape the frame loop.
    }
  }
};

}  // namespace

void MirelCrashReporter::Describe(TypeBuilder<MirelCrashReporter>& type) {
  type.Base<Behaviour>()
      .Field("spamCount", &MirelCrashReporter::_spamCount)
      .Field("errorAsNonFatal", &MirelCrashReporter::_errorAsNonFatal);
}

// The trace alone is the identity here, whatever the message. A NativeError reaches the caller,
// unlike on the log's route.
void MirelCrashReporter::LogException(std::string_view message, std::string_view stackTrace) {
  Global<CrashReports>().Report(message, stackTrace, stackTrace);
}

void MirelCrashReporter::OnCreated() {
  auto& reports = Global<CrashReports>();
  if (reports.Listener) return;
  Owner().KeepAcrossScenes();
  reports.SpamCount = _spamCount;
  // Captures the setting by value and the global state by reference, not this component, so the
  // listener does not depend on the component's lifetime.
  reports.Listener.emplace([&reports, withErrors = _errorAsNonFatal](const LogEntry& entry) {
    if (entry.level == LogLevel::Exception || (withErrors && entry.level == LogLevel::Error))
      reports.Report(entry);
  });
}

}  // namespace plumbay
