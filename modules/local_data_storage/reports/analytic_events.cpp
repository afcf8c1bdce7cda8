/*
 * Words each failure as a report and sends it as one analytics event. The Send methods build a
 * Report from a reason and, where there is one, a source path and a message. Post takes the
 * persistent folder's path out of the message and queues the report for the main thread. There one
 * Limits object, shared by the whole run, decides whether the report still goes out and how long
 * its message may be. Cancelled reads and writes are not reported.
 */
#include "modules/local_data_storage/reports/analytic_events.h"

#include <fmt/format.h>

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/base/threads.h"
#include "modules/core/context/global_context.h"
#include "modules/local_data_storage/files/results.h"
#include "modules/local_data_storage/migration.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/config/mirel_config.h"

namespace plumbay::local_storage {
namespace {

constexpr std::size_t DefaultLengthLimit = 128;  // In UTF-16 units.
constexpr int IncorrectNamingSentLimit = 20;

// Some failures repeat with every save, and are told only so often in a run.
enum class Quota { Unlimited, OutOfDiskSpace, IncorrectNaming };

// Of the main thread.
class Limits {
 public:
  // Asking spends one use of the quota, so it must be called once per report.
  bool TryUse(Quota quota) {
    // The exchange returns the old flag: false the first time, which lets that report go, and true
    // from then on.
    if (quota == Quota::OutOfDiskSpace) return !std::exchange(_outOfDiskSpaceEventSent, true);
    // Unlimited ends the test before the counter is touched. The count is compared before it
    // grows, so 0 to 19 pass and the twenty-first report is refused.
    return quota == Quota::Unlimited || _incorrectNamingSentCount++ < IncorrectNamingSentLimit;
  }

  // The limit counts UTF-16 units, hence the conversion there and back: 300 ASCII characters keep
  // their first 128, and a shorter message stays whole.
  std::string Shorten(const std::string& message) {
    return IsLengthLimitEnabled() ? ToUtf8(ToUtf16(message).substr(0, DefaultLengthLimit)) : message;
  }

 private:
  bool IsLengthLimitEnabled() {
    if (!_isLogLengthLimitEnabled) {
      // Not through the project context, which a report must not bring to life.
      const Ref<IConfigController> bound = GlobalContext::Instance().GetInstance<IConfigController>();
      const Ref<MirelConfig> config = bound.As<MirelConfig>();
      // Until a configuration has loaded nothing is stored, so this report is shortened and the
      // next one looks again.
      if (config && config->IsConfigLoaded()) {
        // Only 1 keeps the limit on; another value lifts it for the rest of the run.
        _isLogLengthLimitEnabled = config->GetConfigValue("lds_limit_logs", 1) == 1;
      }
    }
    return _isLogLengthLimitEnabled.value_or(true);
  }

  bool _outOfDiskSpaceEventSent = false;
  std::int64_t _incorrectNamingSentCount = 0;
  std::optional<bool> _isLogLengthLimitEnabled;  // Read once, as soon as there is a configuration.
};

// Messages keep a place for a stack trace after the bar, though our exceptions carry none.
std::string ExceptionText(std::string_view error) { return error.empty() ? "" : fmt::format("{} | ", error); }

// The cast keeps the fraction: 1536 bytes are 1.5, where whole-number division would give 1.
std::string Kilobytes(auto bytes) { return Format("{0:0.00} KB", static_cast<float>(bytes) / 1024); }

}  // namespace

struct AnalyticEvents::Report {
  std::optional<std::string> Source;
  // A view, though the report is sent later on another thread: it must point to text that outlives
  // the call, as the literals passed here do. Source and Message own their text.
  std::string_view Reason;
  std::optional<std::string> Message;
  Quota CountsAgainst = Quota::Unlimited;
};

AnalyticEvents::AnalyticEvents(Path persistentDataPath, std::shared_ptr<const Disk> disk)
    : _persistentDataPath(std::move(persistentDataPath)), _disk(std::move(disk)) {}

void AnalyticEvents::SendReadFailure(const ReadResult& result) {
  if (result.FailureReason == ReadFailureReason::OperationCanceled) return;
  Post({ExtractRelativePath(result.FullPath), "read_failure",
        fmt::format("failure: {} | backups: {} | {}", NameOf(result.FailureReason), result.BackupsCount,
                    ExceptionText(result.Exception))});
}

void AnalyticEvents::SendDeserializationFailure(const Path& save) {
  Post({ExtractRelativePath(save), "deserialization_failure"});
}

// The doubled space, here and in the next message, is how these reports have always read.
void AnalyticEvents::SendBackupSuccessfullyRestored(const ReadResult& mainResult, const Path& save) {
  // The message tells why the main read failed, since the restore itself went well.
  Post({ExtractRelativePath(save), "restore_backup_success",
        fmt::format("main failure: {}  | {}", NameOf(mainResult.FailureReason),
                    ExceptionText(mainResult.Exception))});
}

void AnalyticEvents::SendBackupRestoreFailure(const ReadResult& result, const Path& save) {
  Post({ExtractRelativePath(save), "restore_backup_failure",
        fmt::format("failure: {}  | {}", NameOf(result.FailureReason), ExceptionText(result.Exception))});
}

void AnalyticEvents::SendAllBackupsRestoreFailure(const Path& save) {
  Post({ExtractRelativePath(save), "all_backups_restore_failure"});
}

void AnalyticEvents::SendWriteFailure(const WriteResult& result, const Path& save,
                                      std::optional<std::size_t> dataSize) {
  if (result.FailureReason == WriteFailureReason::OperationCanceled) return;
  // Wording the report asks the disk for its free space. If that throws, the exception is reported
  // in place of the write failure and does not reach the caller.
  try {
    Post({ExtractRelativePath(save), "write_failure",
          fmt::format("failure: {} | available: {} | file size: {} | {}", NameOf(result.FailureReason),
                      Kilobytes(_disk->GetAvailableBytes()), dataSize ? Kilobytes(*dataSize) : "undefined",
                      ExceptionText(result.Exception)),
          result.FailureReason == WriteFailureReason::OutOfDiskSpace ? Quota::OutOfDiskSpace
                                                                     : Quota::Unlimited});
  } catch (const std::exception& error) {
    SendUnexpectedTaskException(error.what());
  }
}

void AnalyticEvents::SendDeleteFailure(std::string_view error, const Path& file) {
  Post({ExtractRelativePath(file), "delete_failure", std::string(error)});
}

void AnalyticEvents::SendIncorrectBackupNamingError(const std::vector<Path>& files) {
  Post({JoinRelativePaths(files), "incorrect_backup_naming_failure", std::nullopt, Quota::IncorrectNaming});
}

void AnalyticEvents::SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                                          std::string_view error) {
  // The info may be the very one that failed validation, so its names and paths can be empty here.
  Post({JoinRelativePaths(info.FullPathsFromEarlyToLate), "migration_failure",
        fmt::format("failure: {} | target file name: {} | target directory: {} | {}", NameOf(reason),
                    info.TargetFileName, ExtractRelativePath(info.TargetDirectory), error)});
}

void AnalyticEvents::SendIncorrectPathOnDataWrapperCreation(std::string_view directory,
                                                            std::string_view fileName,
                                                            std::string_view wrapperName,
                                                            std::string_view error) {
  // No full path could be formed, so there is no source. The directory goes in as given, and Post
  // shortens it if it lies in the persistent folder.
  Post({std::nullopt, "incorrect_path_on_data_wrapper_creation",
        fmt::format("directory: {} | file name: {} | wrapper name: {} | {}", directory, fileName, wrapperName,
                    error)});
}

void AnalyticEvents::SendUnexpectedTaskException(std::string_view error) {
  Post({std::nullopt, "unexpected_task_exception", ExceptionText(error)});
}

void AnalyticEvents::Post(Report report) const {
  // This comes before the message is cut to length: a cut through the folder's path would leave a
  // piece that the replacement no longer matches. Source needs none of it, being made relative
  // already.
  if (report.Message)
    report.Message = Replace(*report.Message, _persistentDataPath.native(), "_persistentDataPath");
  // The lambda owns the report and does not capture this, so it can run after the AnalyticEvents
  // object is gone.
  MainThread::Post([report = std::move(report)] {
    auto& limits = Global<Limits>();
    // A refused report is dropped here, before an event is created.
    if (!limits.TryUse(report.CountsAgainst)) return;
    auto event = TovanikAnalytics::Create("game_handled_exception");
    event.AddParam("module", "local_data_storage")
        .AddParam("version", "1.0.3")
        .AddParamIfNotNull("source", report.Source)
        .AddParam("reason", report.Reason);
    if (report.Message) event.AddParamWithValidation("message", limits.Shorten(*report.Message));
    event.Send();
  });
}

std::string AnalyticEvents::ExtractRelativePath(const Path& path) const {
  // Works on the text of the paths without touching the disk. With /data/app as the folder,
  // /data/app/saves/Profile gives saves/Profile and /data/other gives ../other; a path that cannot
  // be made relative comes back unchanged.
  return path.lexically_proximate(_persistentDataPath);
}

std::string AnalyticEvents::JoinRelativePaths(const std::vector<Path>& paths) const {
  std::vector<std::string> relative;
  for (const Path& path : paths) relative.push_back(ExtractRelativePath(path));
  return Join(relative, " | ");
}

}  // namespace plumbay::local_storage
