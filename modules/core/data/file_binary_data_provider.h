// Blobs by key, one file each. Keys may come from a server, so one that is rooted or leaves the folder is
// refused; sub-folders are fine. Failures are answered, not thrown.
#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"

namespace plumbay {

enum class FileDataType { GameSave, GameContent, OpsSave, OpsContent };

class IBinaryDataProvider {
 public:
  virtual ~IBinaryDataProvider() = default;

  virtual std::optional<Bytes> GetData(const std::string& key) const = 0;
  virtual bool SaveData(const std::string& key, ByteSpan data) = 0;
  // True also when there was nothing.
  virtual bool RemoveData(const std::string& key) = 0;
  // The key's file. Throws std::invalid_argument for a refused key.
  virtual std::filesystem::path GetSaveKey(const std::string& key) const = 0;
};

class FileBinaryDataProvider : public IBinaryDataProvider {
 public:
  // Creates nothing until something is saved.
  FileBinaryDataProvider(FileDataType dataType, const std::filesystem::path& subfolder);

  std::optional<Bytes> GetData(const std::string& key) const override;
  bool SaveData(const std::string& key, ByteSpan data) override;
  bool RemoveData(const std::string& key) override;
  std::filesystem::path GetSaveKey(const std::string& key) const override;

 private:
  std::filesystem::path _path;
};

}  // namespace plumbay
