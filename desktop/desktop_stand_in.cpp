/*
 * Answers the game's native calls on a desktop from the start options and the data folder. The
 * constructor installs fixed answers and handlers, which serve the game's calls later. The
 * configuration and the events file come first: either can refuse the start, and does so before
 * the installation's record is read. The session begun there lives in memory and is written out
 * only through KeepSession. Event lines and crash entries share one mutex, so that calls from
 * different threads cannot mix within a file.
 */
#include "desktop/desktop_stand_in.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "desktop/installation.h"
#include "desktop/json_fault.h"
#include "desktop/start_error.h"
#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "modules/wrappers/config/config_controller.h"

namespace plumbay {
namespace {

// ReadTextFile says only that it could not.
std::string WhyUnreadable(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error) return error.message();
  if (std::filesystem::is_directory(status)) return "it is a folder";
  if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
  // Opening the file once more brings back the errno of the failure, such as a refused permission.
  // If it opens now, the earlier read must have failed further on.
  std::ifstream probe(file);
  return probe ? "it could not be read to its end" : std::generic_category().message(errno);
}

Json ReadValues(const std::filesystem::path& file) {
  std::error_code error;
  // A size that cannot be had is no error yet: the read below meets the same trouble, and
  // WhyUnreadable names it. A file of exactly MaxConfigurationBytes still passes.
  if (const auto size = std::filesystem::file_size(file, error); !error && size > MaxConfigurationBytes) {
    throw StartError(fmt::format("The configuration file {} holds {} bytes, more than the {} allowed.",
                                 file.string(), size, MaxConfigurationBytes));
  }
  const std::optional<std::string> text = ReadTextFile(file);
  if (!text) {
    throw StartError(
        fmt::format("The configuration file {} cannot be read: {}.", file.string(), WhyUnreadable(file)));
  }
  try {
    // Valid JSON of another kind, such as [1], throws nothing here and falls through to the last
    // throw.
    if (Json values = ParseJson(*text); values.is_object()) return values;
  } catch (const JsonError& error) {
    throw StartError(fmt::format("The configuration file {} is not valid JSON: {}.", file.string(),
                                 DescribeJsonFault(*text).value_or(error.what())));
  }
  throw StartError(fmt::format("The configuration file {} must hold a JSON object.", file.string()));
}

}  // namespace

std::string ReadConfiguration(const std::filesystem::path& overrides) {
  Json values = ReadValues(ShippedFolder() / "settings/remote_config.json");
  // The overrides are merged into the shipped values, so {"b":3} over {"a":1,"b":2} gives
  // {"a":1,"b":3}. Both files pass the same checks.
  if (!overrides.empty()) MergeJsonObject(values, ReadValues(overrides));
  return values.dump();
}

DesktopStandIn::DesktopStandIn(const Options& options)
    : _dataFolder(options.DataFolder), _installationRecord(options.DataFolder) {
  SetConfig(ReadConfiguration(options.ConfigFile));
  if (!options.EventsFile.empty()) RecordEventsIn(options.EventsFile);
  AnswerIdentity();
  AnswerWithPages();
  if (!options.Deeplink.empty()) AnswerDeeplink(options.Deeplink);
  OnCall("LogException",
         [this](auto& arguments) { WriteCrashLog(std::get<NativeThrowable>(arguments.at(0))); });
}

void DesktopStandIn::RaiseUncaught(const NativeThrowable& throwable) {
  // The entry comes first because abort runs no destructors. A log that cannot be written does not
  // throw here, so the abort still follows.
  WriteCrashLog(throwable);
  std::abort();
}

// The native side keeps the link until the game says it has been offered.
void DesktopStandIn::AnswerDeeplink(const std::string& link) {
  Answer("GetDeeplink", link);
  OnCall("ResetDeeplink", [this](auto&) { Answer("GetDeeplink", std::string()); });
}

void DesktopStandIn::AnswerIdentity() {
  // Kept in a member so that KeepSession later writes the very session that the game was told of.
  _installation = _installationRecord.BeginSession();
  Answer("GetVuid", _installation.UserId);
  Answer("GetMirelAppId", _installation.AppId);
  Answer("GetInstallDate", _installation.InstallTime);
  Answer("GetCurrentSessionId", _installation.SessionNumber);
}

// Until this has run, the disk holds the earlier number: after a recorded 4 this session is 5, and
// a run that ended before the write would make the next one 5 again.
void DesktopStandIn::KeepSession() const { _installationRecord.Keep(_installation); }

void DesktopStandIn::AnswerWithPages() {
  for (const auto& [method, page] : {std::pair{"ShowHelpCenter", "help.html"},
                                     {"ShowUserTickets", "help.html"},
                                     {"ShowPrivacySettings", "privacy.html"},
                                     {"ShowPrivacyPreferences", "privacy.html"}}) {
    // The path is built now and held by value, as the handler outlives the loop's variables.
    OnCall(method, [file = ShippedFolder() / "pages" / page](auto&) {
      Application::OpenUrl(Application::FileUrl(file));
    });
  }
}

void DesktopStandIn::RecordEventsIn(const std::filesystem::path& file) {
  // Appending keeps the events of earlier runs.
  _events.open(file, std::ios::app);
  if (!_events) {
    throw StartError(fmt::format("The events file {} cannot be written: {}.", file.string(),
                                 std::generic_category().message(errno)));
  }
  OnCall("AnalyticsSendEvent", [this](auto& arguments) {
    const std::lock_guard lock(_filesMutex);
    // Flushed line by line, so that a run that ends in abort keeps the events already sent.
    _events << std::get<std::string>(arguments.at(0)) << '\t' << std::get<std::string>(arguments.at(1))
            << '\n'
            << std::flush;
  });
}

void DesktopStandIn::WriteCrashLog(const NativeThrowable& throwable) {
  // The text is put together before the lock is taken, which then covers only the writing. A frame
  // reads like "  at Shop.Buy (shop.cpp:12)".
  std::string entry = Clock::UtcNow().ToString("yyyy-MM-dd HH:mm:ss") + ' ' + throwable.Message + '\n';
  for (const NativeStackFrame& frame : throwable.StackTrace) {
    entry +=
        fmt::format("  at {}.{} ({}:{})\n", frame.ClassName, frame.MethodName, frame.FileName, frame.Line);
  }
  const std::lock_guard lock(_filesMutex);
  // A log that cannot be written is no reason to stop, but the failure must not be lost with it.
  if (const std::error_code error = AppendToFile(_dataFolder / "crashes.log", AsBytes(entry))) {
    Log::Error(fmt::format("The crash log cannot be written ({}), so here is the failure: {}",
                           error.message(), throwable.Message));
  }
}

}  // namespace plumbay
