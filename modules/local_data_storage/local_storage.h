// The entry to saves that survive a crash. There is one for the run, made on the main thread:
//
//   auto wrapper = storage->CreateDataWrapper<ProfileWrapper>(saveFolder, "Profile");
//   ++wrapper->Data()->Wins;
//   wrapper->WriteAsync();
//
// Pending writes are finished at quit, and when the storage and its last wrapper are gone. A landing of
// writes together that a kill cut short is finished when the storage is made.
#pragma once

#include <memory>

#include "engine/base/type_info.h"
#include "modules/local_data_storage/data_wrapper.h"
#include "modules/local_data_storage/local_storage_config.h"
#include "modules/local_data_storage/migration.h"

namespace plumbay {

class IMirelUtils;
class PreferencesKeeper;

class LocalStorage {
 public:
  LocalStorage(const LocalStorageConfig& config, std::shared_ptr<IMirelUtils> utils);
  LocalStorage(const LocalStorageConfig& config, const std::shared_ptr<local_storage::Disk>& disk);

  local_storage::IO& IO() const { return *_io; }

  // What is written and deleted while it lasts lands as one (see files/write_together.h).
  local_storage::WriteTogether::Hold HoldTogether() const { return _io->HoldTogether(); }

  // For Preferences::KeepIn: the engine's preferences in a ring of files as a save has, under that name.
  std::shared_ptr<PreferencesKeeper> CreatePreferencesKeeper(std::filesystem::path file) const;
  const local_storage::Migration& Migration() const { return _migration; }

  // Touches no file. An empty directory or file name is reported, and throws std::invalid_argument.
  template <std::derived_from<DataWrapperBase> Wrapper>
  std::shared_ptr<Wrapper> CreateDataWrapper(const std::filesystem::path& directory,
                                             std::string_view fileName) const {
    std::filesystem::path path = GetFullPath(directory, fileName, TypeName<Wrapper>());
    std::shared_ptr<Wrapper> wrapper(new Wrapper(), Destroy);
    static_cast<DataWrapperBase&>(*wrapper).Initialize(_io, _analytic, std::move(path));
    return wrapper;
  }

 private:
  static void Destroy(DataWrapperBase* wrapper);

  std::filesystem::path GetFullPath(const std::filesystem::path& directory, std::string_view fileName,
                                    std::string_view wrapperName) const;

  std::shared_ptr<local_storage::IAnalyticEvents> _analytic;
  std::shared_ptr<local_storage::IO> _io;
  local_storage::Migration _migration;
};

}  // namespace plumbay
