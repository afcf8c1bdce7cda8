// Everything the awards module keeps on the device: the awards record in "ModuleData", the last catalogue
// reply in "Catalog", two keys of the data provider and the JSON record of versions before 2.0.0. Every
// failure is reported and recovered from: an unreadable record yields none (and the sync mark is forgotten,
// so the server sends every award again), and an unwritable one leaves the previous file.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/ordered_map.h"
#include "modules/awards/award_records.h"
#include "modules/core/data/data_provider.h"
#include "modules/core/json/json_provider.h"

namespace plumbay::awards {

struct AwardsCatalogResponseModel;

class AwardsDataManager {
 public:
  // Writes a whole file so that the old content stays when the write fails.
  using FileWriter = std::function<std::error_code(const std::filesystem::path&, ByteSpan)>;

  AwardsDataManager(std::shared_ptr<IDataProvider> dataProvider, std::shared_ptr<IJsonProvider> jsonProvider,
                    FileWriter writer = ReplaceFile);

  static std::filesystem::path CachePath();
  static std::filesystem::path GetPath(std::string_view name) { return CachePath() / name; }

  std::shared_ptr<AwardsDataModel> Data;

  AwardsManagerData& LegacyData();

  void Initialize();
  void Save() { SetModuleSaveFile(*Data); }
  void SetModuleSaveFile(const AwardsDataModel& record);
  std::shared_ptr<AwardsDataModel> GetModuleSaveFile();
  void SaveLegacy();

  // `fallback` when there is no usable file; null when it cannot be decoded.
  std::shared_ptr<AwardsCatalogResponseModel> GetSavedCatalogFile(
      std::shared_ptr<AwardsCatalogResponseModel> fallback = nullptr);
  void SetSavedCatalogFile(ByteSpan bytes);

  int64_t GetUserAwardsRequestTimestamp() const;
  void SetUserAwardsRequestTimestamp(int64_t value);

  using LocalAwards = OrderedMap<uint32_t, std::shared_ptr<AbstractAwardModel>>;

  // Challenge awards, then event awards, by id; a later award of an id replaces an earlier one in its place.
  LocalAwards GetLocalAwardsAsDictionary() const;

  bool MigrateDataToNewModelsFor200();
  bool MigrateAwardsToNewModelsFor200();

  // Forgets what is stored; the record in memory stays until the next save writes it back.
  void Clear();
  void DeleteAll();
  bool CheckDirectory();
  // Kept as it always was: the empty text.
  static std::string GetMangerDataJson(const AwardsDataModel& record);

 private:
  // One of the module's files, never read through a link: an odd entry in its place is set aside, and each
  // failure is reported.
  static std::optional<Bytes> ReadOwnFile(std::string_view name);
  void WriteTwice(std::string_view name, ByteSpan bytes, const FileWriter& writer);

  std::shared_ptr<IDataProvider> _dataProvider;
  std::shared_ptr<IJsonProvider> _jsonProvider;
  FileWriter _writer;
  std::optional<AwardsManagerData> _legacyData;
};

}  // namespace plumbay::awards
