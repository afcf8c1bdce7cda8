#include "modules/local_data_storage/reports/local_storage_log.h"

#include <fmt/format.h>

#include <set>

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "modules/local_data_storage/files/backups.h"
#include "modules/local_data_storage/local_storage_config.h"

namespace plumbay::local_storage::LocalStorageLog {
namespace {

namespace fs = std::filesystem;

std::string LastWriteTime(const Path& file) {
  const auto written =
      std::chrono::file_clock::to_sys(ModifiedTime(file).value_or(fs::file_time_type::clock::now()));
  const std::chrono::duration<double> seconds = written.time_since_epoch();
  return DateTime::FromUnixSeconds(seconds.count()).ToLocalTime().ToString();
}

std::string DescribeSave(const Path& save, IAnalyticEvents& analytic) {
  std::string text = fmt::format("\nfile: {}\n - backups from early to late:\n", save.filename().string());
  const Backups backups(save, LocalStorageConstants::MaxBackupsToKeep + 1, analytic);
  for (const BackupFile& file : backups.SortedBackups()) {
    text += fmt::format(" -- {} - last write time: {}\n", file.FullPath.filename().string(),
                        LastWriteTime(file.FullPath));
  }
  return text;
}

}  // namespace

std::string LogFilesInfo(const Path& dataFolder, IAnalyticEvents& analytic) {
  std::set<Path> saves;
  std::set<Path> otherFiles;
  for (const Folder::Entry& entry : EntriesBelow(dataFolder)) {
    const Path file = dataFolder / entry.Name;
    if (const std::optional<Path> save = Backups::SaveOf(file)) {
      saves.insert(*save);
    } else {
      otherFiles.insert(file);
    }
  }

  std::string text = "Captured Files: \n";
  for (const Path& save : saves) text += DescribeSave(save, analytic);
  if (!otherFiles.empty()) text += "\nOther Files: \n";
  for (const Path& file : otherFiles) text += fmt::format("\n - {}\n", file.filename().string());
  return text;
}

}  // namespace plumbay::local_storage::LocalStorageLog
