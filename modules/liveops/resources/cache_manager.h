// The packs on disk and the version of each. A pack that an open event may be using is never replaced
// underneath it: a newer version is staged beside it and moved over it later, in one rename, so a failed move
// leaves the old pack in place. Staging a pack again replaces the earlier staged file, so the newest wins.
// Names are relative to the pack folder ("LevelsPack/12.zor"); the record keeps them in the order they came.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/type_table.h"

namespace plumbay {

class IDataProvider;

namespace LiveOps {

struct PackToUpdate {
  std::string OriginalPackPath;
  std::string UpdatedPackPath;  // The original name, "_" and the version with ':' as '_'.
  std::string PackVersion;

  static void Describe(TypeBuilder<PackToUpdate>& type);
  bool operator==(const PackToUpdate&) const = default;
};

struct CacheManagerData {
  std::vector<std::pair<std::string, std::string>> Versions;  // Pack name to its stored version.
  std::vector<PackToUpdate> PackToUpdates;                    // Oldest first.

  static void Describe(TypeBuilder<CacheManagerData>& type);
};

class CacheManager {
 public:
  static constexpr char SavePath[] = "Tovanik.ResourceManagers.CacheManager";

  CacheManager(std::filesystem::path prePath, std::shared_ptr<IDataProvider> dataProvider);

  const std::filesystem::path& Folder() const { return _prePath; }
  std::filesystem::path GetFilePath(const std::string& filePathName) const;
  bool IsFileExists(const std::string& filePathName) const;
  bool IsResourceExists(const std::string& filePathName) const;
  // Nothing when the file is gone, or when what is stored is not a version stamp at all.
  std::optional<std::string> GetVersion(const std::string& filePathName) const;

  bool SaveToCache(const std::string& fileName, ByteSpan data, const std::string& version);
  bool AddToUpdate(const std::string& fileName, ByteSpan data, const std::string& version);
  void ApplyUpdates();
  void ApplyUpdates(const std::vector<std::string>& originalPacks);
  bool ApplyPackUpdate(const PackToUpdate& packToUpdate);
  void RemoveUnusedCache(const std::vector<std::string>& usedPackages);
  void RemoveFromCache(const std::string& filePathName);
  void SaveData();

  const CacheManagerData& Data() const { return _data; }

 private:
  const std::string* StoredVersion(const std::string& name) const;
  void SetVersion(const std::string& name, const std::string& version);
  void DeleteFile(const std::string& name) const;

  std::filesystem::path _prePath;
  std::shared_ptr<IDataProvider> _dataProvider;
  CacheManagerData _data;
};

}  // namespace LiveOps
}  // namespace plumbay
