#include "modules/local_data_storage/migration.h"

#include <algorithm>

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
  const int kept = std::min(static_cast<int>(oldFiles.size()), _saveFilesCount);
  const std::size_t firstKept = oldFiles.size() - kept;
  const Path save = info.TargetDirectory / info.TargetFileName;

  for (int id = 0; id < kept; ++id) {
    if (!fs::exists(Backups::GetBackupPath(save, id))) continue;
    _analytic->SendMigrationFailure(info, MigrationFailureReason::DataAlreadyExistsOnDisk, "");
    return false;
  }
  fs::create_directories(info.TargetDirectory);
  for (int id = 0; id < kept; ++id) fs::rename(oldFiles[firstKept + id], Backups::GetBackupPath(save, id));
  for (std::size_t i = 0; i < firstKept; ++i) fs::remove(oldFiles[i]);
  return true;
}

}  // namespace plumbay::local_storage
