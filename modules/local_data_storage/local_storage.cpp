/*
 * Builds the storage's shared parts and hands them to the preferences keepers and data wrappers
 * made from it. File operations and migration share one reporter and the same count of files per
 * save. The constructor ends by landing a journal left from an earlier run, before a caller can
 * get anything from the storage. An empty directory or file name is reported and then refused by
 * an exception.
 */
#include "modules/local_data_storage/local_storage.h"

#include <fmt/format.h>

#include "engine/platform/application.h"
#include "modules/local_data_storage/preferences/preferences_ring.h"
#include "modules/local_data_storage/reports/analytic_events.h"
#include "modules/wrappers/utils/mirel_utils.h"

namespace plumbay {
namespace {

// Beside the preferences and the save folder, whose writes it joins.
constexpr std::string_view TogetherJournal = "writes_together";

// The extra one is the newest file itself: 0 backups give 1 file and 10 give 11, while -1 or 11
// falls back to 2 backups and gives 3.
int ExtractAndValidateSaveFilesCount(const LocalStorageConfig& config) {
  const int backups = config.BackupsToKeep();
  const bool isValid = backups >= 0 && backups <= LocalStorageConstants::MaxBackupsToKeep;
  return (isValid ? backups : LocalStorageConstants::DefaultBackupsToKeep) + 1;
}

}  // namespace

LocalStorage::LocalStorage(const LocalStorageConfig& config, std::shared_ptr<IMirelUtils> utils)
    : LocalStorage(config, std::make_shared<local_storage::Disk>([utils = std::move(utils)] {
                     // The lambda owns the utils, so they last as long as the function that asks
                     // them for the free space.
                     return utils->GetAvailableDiskMemoryBytes();
                   })) {}

// Members are built in the order the class declares them, so _analytic must stay declared before
// _io and _migration, which both take it.
LocalStorage::LocalStorage(const LocalStorageConfig& config, const std::shared_ptr<local_storage::Disk>& disk)
    : _analytic(std::make_shared<local_storage::AnalyticEvents>(Application::PersistentDataPath(), disk)),
      _io(std::make_shared<local_storage::IO>(ExtractAndValidateSaveFilesCount(config), _analytic, disk,
                                              Application::DataFolder() / TogetherJournal)),
      _migration(ExtractAndValidateSaveFilesCount(config), _analytic) {
  _io->LandUnfinished();
}

// A worker may still be inside the subclass, whose part would be gone before any destructor of ours could
// wait.
void LocalStorage::Destroy(DataWrapperBase* wrapper) {
  wrapper->_background.Wait();
  delete wrapper;
}

std::shared_ptr<PreferencesKeeper> LocalStorage::CreatePreferencesKeeper(std::filesystem::path file) const {
  return std::make_shared<local_storage::PreferencesRing>(_io, _analytic, std::move(file));
}

std::filesystem::path LocalStorage::GetFullPath(const std::filesystem::path& directory,
                                                std::string_view fileName,
                                                std::string_view wrapperName) const {
  if (!directory.empty() && !fileName.empty()) return directory / fileName;
  const std::string error =
      fmt::format("directory or file name is null or empty. Dir: {}, file: {}", directory.string(), fileName);
  _analytic->SendIncorrectPathOnDataWrapperCreation(directory.native(), fileName, wrapperName, error);
  throw std::invalid_argument(error);
}

}  // namespace plumbay
