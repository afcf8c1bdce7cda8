// Turns save files from before the ring into the numbered files of one save. It runs on the caller's thread
// and does not wait for queued operations, so it belongs before the save's first use.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/enum_names.h"
#include "modules/local_data_storage/reports/reporter.h"

namespace plumbay::local_storage {

struct MigrationInfo {
  bool IsValid() const;

  std::string TargetFileName;
  std::filesystem::path TargetDirectory;  // Absolute.
  std::vector<std::filesystem::path> FullPathsFromEarlyToLate;
};

enum class MigrationFailureReason { Undefined, InvalidMigrationInfo, DataAlreadyExistsOnDisk };
constexpr auto NamesOf(MigrationFailureReason) {
  // Reports have always spelled the last one with a Cyrillic O.
  return NamesInOrder<MigrationFailureReason>("Undefined", "InvalidMigrationInfo",
                                              "DataAlreadyExists\u041EnDisk");
}

class Migration {
 public:
  Migration(int saveFilesCount, std::shared_ptr<IAnalyticEvents> analytic)
      : _saveFilesCount(saveFilesCount), _analytic(std::move(analytic)) {}

  // Keeps the latest files that fit and deletes the rest. A failure is reported, and undoes nothing.
  bool TryMigrate(const MigrationInfo& info) const;

 private:
  bool TryMoveAndDeleteFiles(const MigrationInfo& info) const;

  int _saveFilesCount;
  std::shared_ptr<IAnalyticEvents> _analytic;
};

}  // namespace plumbay::local_storage
