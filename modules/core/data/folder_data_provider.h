// What the stores of one file per key have in common. A file is replaced whole or not at all.
#pragma once

#include "engine/base/files.h"
#include "modules/core/data/data_provider.h"

namespace plumbay {

class FolderDataProvider : public IPathDataProvider {
 public:
  virtual std::filesystem::path GetPath(const std::string& key) const { return _prepath / key; }

  bool HasKey(const std::string& key) const override;
  void Delete(const std::string& key) override;
  // Removes the files directly in the folder.
  void DeleteAll() override;
  // Every write has reached its file already.
  void ForceSave() override {}

 protected:
  // Throws std::invalid_argument for an empty path. A folder inside `shippedFolder` is only read.
  explicit FolderDataProvider(std::filesystem::path prepath,
                              const std::filesystem::path& shippedFolder = ShippedFolder());

  void Write(const std::string& key, const StoredValue& value) override { WriteAt(GetPath(key), value); }
  bool Read(const std::string& key, const ValueSlot& slot) const override {
    return ReadAt(GetPath(key), slot);
  }

  const std::filesystem::path& Folder() const { return _prepath; }
  // Whether the folder is among the shipped files.
  bool IsReadOnly() const { return _isReadOnly; }

  static bool IsFile(const std::filesystem::path& path);
  // Makes no folders. Throws std::filesystem::filesystem_error.
  static void Store(const std::filesystem::path& path, ByteSpan bytes);

 private:
  std::filesystem::path _prepath;
  bool _isReadOnly = false;
};

}  // namespace plumbay
