// Where the storage's parts tell of the failures they survive. Any thread may call; no call waits for its
// report to be sent.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace plumbay::local_storage {

struct MigrationInfo;
struct ReadResult;
struct WriteResult;
enum class MigrationFailureReason;

class IAnalyticEvents {
 public:
  using Path = std::filesystem::path;

  virtual ~IAnalyticEvents() = default;

  virtual void SendReadFailure(const ReadResult& result) = 0;
  virtual void SendDeserializationFailure(const Path& save) = 0;
  virtual void SendBackupSuccessfullyRestored(const ReadResult& mainResult, const Path& save) = 0;
  virtual void SendBackupRestoreFailure(const ReadResult& result, const Path& save) = 0;
  virtual void SendAllBackupsRestoreFailure(const Path& save) = 0;
  virtual void SendWriteFailure(const WriteResult& result, const Path& save,
                                std::optional<std::size_t> dataSize) = 0;
  virtual void SendDeleteFailure(std::string_view error, const Path& file) = 0;
  virtual void SendIncorrectBackupNamingError(const std::vector<Path>& files) = 0;
  virtual void SendMigrationFailure(const MigrationInfo& info, MigrationFailureReason reason,
                                    std::string_view error) = 0;
  virtual void SendIncorrectPathOnDataWrapperCreation(std::string_view directory, std::string_view fileName,
                                                      std::string_view wrapperName,
                                                      std::string_view error) = 0;
  virtual void SendUnexpectedTaskException(std::string_view error) = 0;
};

}  // namespace plumbay::local_storage
