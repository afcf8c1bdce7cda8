// The month packs on disk: one live file per month, named by its month key, and a record of the catalogue
// entry each came from. A new version of a month on disk is staged beside the live file and swapped in at the
// next content update, so that a reader never sees a pack change under it. Every file is written whole under
// a temporary name and renamed over the old one, so a crash leaves the old pack or the new, never a part.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/type_table.h"
#include "modules/dailychallenge/backend/daily_challenge_content.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"

namespace plumbay {

class IDataProvider;
class DailyChallengeDataController;

namespace DailyChallenge {

struct PackToUpdate {
  static void Describe(TypeBuilder<PackToUpdate>& type);

  // Both relative to the pack folder.
  std::string OriginalPackPath;
  std::string CurrentPackPath;
  std::string UpdatedAt;
  std::string DcPath;
  uint32_t AwardId = 0;
};

// Maps keep the order in which months were first recorded.
struct CacheManagerData {
  static void Describe(TypeBuilder<CacheManagerData>& type);

  std::vector<std::pair<std::string, DailyChallengeContent>> DailyChallengeContents;
  std::vector<std::pair<std::string, PackToUpdate>> PacksToUpdates;

  const DailyChallengeContent* FindContent(const std::string& key) const;
};

}  // namespace DailyChallenge

class DailyChallengeCacheManager {
 public:
  static constexpr std::string_view DataKey = "DailyChallengeCacheManager.Data";

  DailyChallengeCacheManager(std::shared_ptr<IDataProvider> dataProvider,
                             DailyChallengeSettingsValues settings,
                             std::shared_ptr<DailyChallengeDataController> dataController);

  static std::filesystem::path SavePath();
  static std::filesystem::path LegacyPath();
  // A name is joined to the pack folder; an absolute path stays as it is.
  static std::filesystem::path GetPath(const std::string& key);

  const DailyChallenge::CacheManagerData& Data() const { return _data; }

  bool SaveToCache(const DailyChallengeContent& content, ByteSpan data);
  bool SaveResource(ByteSpan resource, const DailyChallengeContent& content) {
    return SaveToCache(content, resource);
  }
  bool AddToUpdate(ByteSpan data, const DailyChallengeContent& content);
  void ApplyPackagesUpdate();

  bool IsPackExist(const std::string& dateKey) const;
  bool IsPackContentExist(const std::string& dateKey) const;
  bool IsPackStaged(const std::string& dateKey) const;
  static bool IsFileExists(const std::string& filePathName);
  bool IsResourceExists(const std::string& dateKey) const;
  std::optional<std::string> GetVersion(const std::string& dateKey) const;
  void DeleteResourceFile(const std::string& dateKey);
  void RemoveUnusedCache(const std::vector<std::string>& usedPackages);
  static void RemoveAllCache(IDataProvider& dataProvider);
  void SaveData();

 private:
  void MigrateTo270();

  std::shared_ptr<IDataProvider> _dataProvider;
  DailyChallengeSettingsValues _settings;
  std::shared_ptr<DailyChallengeDataController> _dataController;
  DailyChallenge::CacheManagerData _data;
};

}  // namespace plumbay
