/*
 * Moves the latest old files onto a save's numbered paths and deletes the surplus. The target
 * paths are checked first, so an occupied one stops the move before any file changes. Later errors
 * are thrown, and TryMigrate turns them into a report and false.
 */
#include "modules/local_data_storage/migration.h"

#include <algorithm>

#include "engine/base/files.h"
#include "modules/local_data_storage/files/backups.h"

namespace plumbay::local_storage {

namespace fs = std::filesystem;

bool MigrationInfo::IsValid() const {
  return !TargetFileName.empty() && TargetDirectory.is_absolute() && !FullPathsFromEarlyToLate.empty();
}

bool Migration::TryMigrate(const MigrationInfo& info) const {
  if (!info.IsValid()) {
    _analytic->SendMigrationFailure(info, MigrationFailureReason::InvalidMigrationInfo, "");
    return false;
  }
  try {
    return TryMoveAndDeleteFiles(info);
  } catch (const std::exception& error) {
    _analytic->SendMigrationFailure(info, MigrationFailureReason::Undefined, error.what());
    return false;
  }
}

bool Migration::TryMoveAndDeleteFiles(const MigrationInfo& info) const {
  const std::vector<Path>& oldFiles = info.FullPathsFromEarlyToLate;
  // With five old files and room for three, kept is 3 and firstKept is 2: files 2, 3 and 4 become
  // ids 0, 1 and 2, and files 0 and 1 are deleted.
  const int kept = std::min(static_cast<int>(oldFiles.size()), _saveFilesCount);
  const std::size_t firstKept = oldFiles.size() - kept;
  const Path save = info.TargetDirectory / info.TargetFileName;

  for (int id = 0; id < kept; ++id) {
    if (EntryType(Backups::GetBackupPath(save, id)) == fs::file_type::not_found) continue;
    _analytic->SendMigrationFailure(info, MigrationFailureReason::DataAlreadyExistsOnDisk, "");
    return false;
  }
  const auto must = [](std::error_code error) {
    if (error) throw fs::filesystem_error("The save cannot be moved", error);
  };
  must(MakeFolders(info.TargetDirectory));
  for (int id = 0; id < kept; ++id)
    must(RenameEntry(oldFiles[firstKept + id], Backups::GetBackupPath(save, id)));
  // The surplus goes last, so a rename that fails throws while these files are still there.
  for (std::size_t i = 0; i < firstKept; ++i) must(RemoveEntry(oldFiles[i]));
  return true;
}

}  // namespace plumbay::local_storage
