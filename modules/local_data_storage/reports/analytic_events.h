// Sends the storage's failures as "game_handled_exception". A report is worded on the thread that makes it;
// everything that needs shared state (the limits, the remote configuration, the sending) is left to the main
// thread, so nothing here is locked.
#pragma once

#include <memory>
#include <string>

#include "modules/local_data_storage/files/disk.h"
#include "modules/local_data_storage/reports/reporter.h"

namespace plumbay::local_storage {

class AnalyticEvents final : public IAnalyticEvents {
 public:
  // Reports give paths relative to the persistent folder and never name it, since it may hold a user's name.
  AnalyticEvents(Path persistentDataPath, std::shared_ptr<const Disk> disk);

  void SendReadFailure(const ReadResult& result) override;
  void SendDeserializationFailure(const Path& save) override;
  void SendBackupSuccessfullyRestored(const ReadResult& mainResult, const Path& save) override;
  void SendBackupRestoreFailure(const ReadResult& result, const Path& save) override;
  void SendAllBackupsRestoreFailure(const Path& save) override;
  void SendWriteFailure(const WriteResult& result, const Path& save,
                        std::optional<std::size_t> dataSize) override;
  void SendDeleteFailure(std::string_view error, const Path& file) override;
  void SendIncorrectBackupNamingError(const std::vector<Path>& files) override;
  void SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                            std::string_view error) override;
  void SendIncorrectPathOnDataWrapperCreation(std::string_view directory, std::string_view fileName,
                                              std::string_view wrapperName, std::string_view error) override;
  void SendUnexpectedTaskException(std::string_view error) override;

 private:
  struct Report;

  void Post(Report report) const;
  std::string ExtractRelativePath(const Path& path) const;
  std::string JoinRelativePaths(const std::vector<Path>& paths) const;

  const Path _persistentDataPath;
  const std::shared_ptr<const Disk> _disk;
};

}  // namespace plumbay::local_storage
