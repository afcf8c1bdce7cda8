/*
 * Loads, converts and saves the awards record, and keeps the catalogue reply with the keys that
 * describe both files. Initialize has to run first: it fills Data from the module file or, failing
 * that, from the legacy record, and makes sure both award lists exist. Saving goes through
 * SetModuleSaveFile and WriteTwice, reading through ReadOwnFile. The etag and the sync timestamp
 * live in the data provider, apart from the files they describe, so the paths that find a file
 * unusable also drop its key. Awards themselves move over in a second step,
 * MigrateAwardsToNewModelsFor200, which does not save.
 */
#include "modules/awards/awards_data_manager.h"

#include "engine/base/format.h"
#include "modules/awards/awards_analytics.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_logs.h"
#include "modules/awards/stored_containers.h"
#include "modules/awards/wire_models.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/data/cache_entry.h"
#include "modules/core/data/stored_record.h"
#include "modules/core/time/date_time_ext.h"
#include "modules/core/time/v_time.h"

namespace plumbay::awards {
namespace {

namespace fs = std::filesystem;

const std::string Key(std::string_view key) { return std::string(key); }

// Sends a handled failure to analytics and, only when logging is on, also formats a log line. The
// source is a file name or a data key, which tells the failures apart.
void Report(std::string_view source, GameHandledException reason,
            Analytics::OptionalText message = std::nullopt) {
  if (Logs::IsLog()) {
    Logs::LogE(Logs::SubTag::DataManager,
               Format("{0} {1} {2}", source, NameOf(reason), message.value_or("")));
  }
  Analytics::SendGameHandledException(source, reason, std::nullopt, message);
}

void ReportUnreadable(const std::string& key, const std::string& error) {
  Report(key, GameHandledException::parse_error, error);
}

// Builds a new record from a legacy one and marks the legacy one as migrated. The mark is set in
// memory only and lasts once SaveLegacy has written it.
template <class Model, class Legacy>
std::shared_ptr<Model> ConvertLegacy(Legacy& legacy, bool isSyncRequired) {
  auto award = std::make_shared<Model>();
  award->SetAwardId(legacy.award_id);
  award->SetType(legacy.award_type);
  award->SetState(legacy.state);
  // A time that is no yyyyMMddHHmmss, such as one written as seconds, becomes now.
  award->SetReceivedTimestamp(ToUnixTime(FromSecondsPrecision(legacy.received_timestamp, VTime::Now())));
  award->SetIsWatched(legacy.is_watched);
  award->SetIsSyncRequired(isSyncRequired);
  // Progress values exist only on challenge awards, so event awards must not compile this branch.
  if constexpr (std::is_same_v<Model, AwardChallengeModel>) {
    award->RequiredValue = legacy.RequiredValue;
    award->CurrentValue = legacy.CurrentValue;
  }
  legacy.is_migrated = true;
  return award;
}

// Adds the legacy awards not yet present and tells whether it added any. Id 0 counts as an empty
// entry and is skipped.
template <class Model, class Legacy, class MakeSyncRequired>
bool AppendMigrated(std::vector<Legacy>& legacyAwards, std::vector<std::shared_ptr<Model>>& awards,
                    MakeSyncRequired isSyncRequired) {
  bool added = false;
  for (Legacy& legacy : legacyAwards) {
    if (legacy.award_id == 0 || legacy.is_migrated) continue;
    // The search also covers awards added earlier in this loop, so of two legacy entries with id 7
    // only the first is converted. An entry skipped here keeps its unmigrated mark.
    const bool stored =
        std::ranges::any_of(awards, [&](const auto& award) { return award->AwardId() == legacy.award_id; });
    if (stored) continue;
    awards.push_back(ConvertLegacy<Model>(legacy, isSyncRequired(legacy)));
    added = true;
  }
  return added;
}

}  // namespace

AwardsDataManager::AwardsDataManager(std::shared_ptr<IDataProvider> dataProvider,
                                     std::shared_ptr<IJsonProvider> jsonProvider, FileWriter writer)
    : _dataProvider(std::move(dataProvider)),
      _jsonProvider(std::move(jsonProvider)),
      _writer(std::move(writer)) {}

fs::path AwardsDataManager::CachePath() { return ApplicationUtils::OpsResources() / PackageId; }

// Reads the legacy record once and then serves the copy in memory. Callers change it through the
// reference, and nothing is stored until SaveLegacy.
AwardsManagerData& AwardsDataManager::LegacyData() {
  if (!_legacyData) {
    // A malformed record counts as none, or awards would fail at every start.
    _legacyData =
        ReadStoredRecord<AwardsManagerData>(*_dataProvider, Key(DataKey), Logs::Tag, ReportUnreadable)
            .value_or(AwardsManagerData{});
  }
  return *_legacyData;
}

void AwardsDataManager::Initialize() {
  Data = GetModuleSaveFile();
  // Taken before Data is replaced below, since afterwards a loaded record and a new one look
  // alike.
  const bool wasStored = Data != nullptr;
  bool converted = false;
  if (!Data) {
    // The migration reads Data, so an empty record has to be in place before the call.
    Data = std::make_shared<AwardsDataModel>();
    converted = MigrateDataToNewModelsFor200();
  }
  bool created = false;
  if (!Data->ChallengeModels) {
    Data->ChallengeModels.emplace();
    created = true;
  }
  if (!Data->EventModels) {
    Data->EventModels.emplace();
    created = true;
  }
  // Empty lists are stored as absent ones: a stored record read without them is the same record with them,
  // and is not written again.
  if (converted || (created && !wasStored)) Save();
}

// Gives up without a word to the caller: a missing folder, a failed serialization or a failed
// write are only reported, and Data in memory stays ahead of the file.
void AwardsDataManager::SetModuleSaveFile(const AwardsDataModel& record) {
  if (!CheckDirectory()) return;
  Bytes bytes;
  try {
    bytes = AwardsDataModelsSerializer::Serialize(record);
  } catch (const std::exception& failure) {
    Report(ModuleSaveFileName, GameHandledException::serialize_error, failure.what());
    return;
  }
  // An empty file would be taken for a read failure at the next start, so the existing one is kept
  // instead.
  if (bytes.empty()) return;
  WriteTwice(ModuleSaveFileName, bytes, _writer);
}

std::optional<Bytes> AwardsDataManager::ReadOwnFile(std::string_view name) {
  DataFileRead read = ReadDataFile(GetPath(name), Logs::Tag);
  if (!read.Odd.empty()) {
    Report(name, GameHandledException::no_file, read.Odd);
  } else if (!read.Content) {
    Report(name, GameHandledException::read_exception);
  }
  return std::move(read.Content);
}

// Tries the write a second time when the first fails. Analytics can tell the outcomes apart by
// count: one write_exception means the second try worked, two mean both failed.
void AwardsDataManager::WriteTwice(std::string_view name, ByteSpan bytes, const FileWriter& writer) {
  // Whatever odd entry occupies the path is dealt with before writing, and reported as no_file.
  ClearCacheEntry(GetPath(name), Logs::Tag, [name](const fs::path& /*entry*/, const std::string& what) {
    Report(name, GameHandledException::no_file, what);
  });
  // An error code converts to true only when it holds an error, so this returns on success.
  if (!writer(GetPath(name), bytes)) return;
  const std::error_code second = writer(GetPath(name), bytes);
  Report(name, GameHandledException::write_exception);
  if (second) Report(name, GameHandledException::write_exception);
}

std::shared_ptr<AwardsDataModel> AwardsDataManager::GetModuleSaveFile() {
  const fs::path path = GetPath(ModuleSaveFileName);
  // Common exit for every unusable record. The timestamp goes too, because
  // GetUserAwardsRequestTimestamp then yields 0 and the awards lost with the file are asked for
  // again.
  const auto forget = [&](std::optional<GameHandledException> reason) -> std::shared_ptr<AwardsDataModel> {
    if (reason) Report(ModuleSaveFileName, *reason);
    _dataProvider->Delete(Key(SavedUserAwardsTimestampKey));
    return nullptr;
  };
  // A missing file is normal on a first start and is not reported.
  if (EntryType(path) == fs::file_type::not_found) return forget(std::nullopt);
  const std::optional<Bytes> bytes = ReadOwnFile(ModuleSaveFileName);
  // ReadOwnFile has already reported this failure, so no reason is passed and it is not counted
  // twice.
  if (!bytes) return forget(std::nullopt);
  if (bytes->empty()) return forget(GameHandledException::read_exception);
  std::shared_ptr<AwardsDataModel> record;
  if (!AwardsDataModelsSerializer::TryDeserialize(*bytes, record))
    return forget(GameHandledException::parse_error);
  return record;
}

// Does nothing when LegacyData was never called, as there is then no change to store.
void AwardsDataManager::SaveLegacy() {
  if (_legacyData) _dataProvider->SetValue(Key(DataKey), *_legacyData);
}

std::shared_ptr<AwardsCatalogResponseModel> AwardsDataManager::GetSavedCatalogFile(
    std::shared_ptr<AwardsCatalogResponseModel> fallback) {
  const fs::path path = GetPath(SavedCatalogFileName);
  // An etag without its catalogue would let the server answer that nothing changed while there is
  // nothing to show.
  const auto forgetEtag = [&] { _dataProvider->Delete(Key(SavedCatalogEtagKey)); };
  const std::optional<Bytes> bytes =
      EntryType(path) != fs::file_type::not_found ? ReadOwnFile(SavedCatalogFileName) : std::nullopt;
  if (!bytes) {
    forgetEtag();
    return fallback;
  }
  if (bytes->empty()) {
    Report(SavedCatalogFileName, GameHandledException::read_exception);
    forgetEtag();
    return fallback;
  }
  std::shared_ptr<AwardsCatalogResponseModel> catalogue;
  if (!AwardsSystemSerializer::TryDeserialize(*bytes, catalogue)) {
    forgetEtag();
    return nullptr;
  }
  return catalogue;
}

// Uses its own writer instead of the member one, which would keep the old content after a failed
// write.
void AwardsDataManager::SetSavedCatalogFile(ByteSpan bytes) {
  if (!CheckDirectory() || bytes.empty()) return;
  // In place: the file is written before its etag, so an old file never pairs with a new etag.
  WriteTwice(SavedCatalogFileName, bytes, [](const fs::path& path, ByteSpan content) {
    // A failed write may leave part of the content behind. Removing it makes the next read find no
    // file and drop the etag, and gives the second try a free path.
    if (const std::error_code error = WriteFile(path, content)) {
      (void)RemoveEntry(path);
      return error;
    }
    return std::error_code();
  });
}

int64_t AwardsDataManager::GetUserAwardsRequestTimestamp() const {
  // An unreadable mark asks for every award.
  return ReadStoredRecord<int64_t>(*_dataProvider, Key(SavedUserAwardsTimestampKey), Logs::Tag,
                                   ReportUnreadable)
      .value_or(0);
}

void AwardsDataManager::SetUserAwardsRequestTimestamp(int64_t value) {
  _dataProvider->SetValue(Key(SavedUserAwardsTimestampKey), value);
}

// The map holds the same shared records as Data, so a flag changed through it is a change to Data
// and needs only a Save. Awards with id 0 are left out.
AwardsDataManager::LocalAwards AwardsDataManager::GetLocalAwardsAsDictionary() const {
  LocalAwards awards;
  const auto add = [&](const auto& list) {
    if (!list) return;
    for (const auto& award : *list) {
      if (award->AwardId() != 0) awards.Set(award->AwardId(), award);
    }
  };
  add(Data->ChallengeModels);
  add(Data->EventModels);
  return awards;
}

// Carries over the record's settings and flags but no awards, and returns true only when it
// replaced Data. Either of the two flags checked first is enough to prevent a second run.
bool AwardsDataManager::MigrateDataToNewModelsFor200() {
  if (Data->IsDataMigratedFromLegacy) return false;
  AwardsManagerData& legacy = LegacyData();
  if (legacy.IsMigratedTo200) return false;
  auto data = std::make_shared<AwardsDataModel>();
  data->ChallengeModels.emplace();
  data->EventModels.emplace();
  data->VersionStr = legacy.VersionStr;
  data->SetOptions(legacy.Options);
  data->IsChallengesMigrated = legacy.IsChallengesMigrated;
  data->IsEventsMigrated = legacy.IsEventsMigrated;
  data->TotalUnwatched = legacy.TotalUnwatched;
  legacy.IsMigratedTo200 = true;
  // Data now points to a new object, so a pointer copied earlier still refers to the old record.
  Data = std::move(data);
  Data->IsDataMigratedFromLegacy = true;
  return true;
}

// Adds the legacy awards to Data and tells whether there were any. The caller has to save both
// Data and the legacy record to keep the result.
bool AwardsDataManager::MigrateAwardsToNewModelsFor200() {
  AwardsManagerData& legacy = LegacyData();
  if (!Data->ChallengeModels) Data->ChallengeModels.emplace();
  if (!Data->EventModels) Data->EventModels.emplace();
  // Only finished challenges need posting: 30 of 30 does, 12 of 30 does not, and neither does 0 of
  // 0. Both lists are handled before the results are joined, so added challenges never cause the
  // events to be skipped.
  const bool challenges = AppendMigrated(
      legacy.MedalsChallenges, *Data->ChallengeModels,
      [](const auto& award) { return award.RequiredValue == award.CurrentValue && award.RequiredValue > 0; });
  const bool events =
      AppendMigrated(legacy.MedalsEvents, *Data->EventModels, [](const auto&) { return true; });
  return challenges || events;
}

void AwardsDataManager::Clear() {
  _dataProvider->Delete(Key(DataKey));
  // An empty value rather than none, so LegacyData does not go back to the provider.
  _legacyData = AwardsManagerData{};
  _dataProvider->Delete(Key(SavedCatalogEtagKey));
  _dataProvider->Delete(Key(SavedUserAwardsTimestampKey));
  (void)RemoveEntry(GetPath(SavedCatalogFileName));
  (void)RemoveEntry(GetPath(ModuleSaveFileName));
}

// Removes the module's folder only; the etag, the timestamp and the legacy record in the data
// provider stay.
void AwardsDataManager::DeleteAll() { (void)RemoveEntry(CachePath()); }

bool AwardsDataManager::CheckDirectory() {
  std::error_code error;
  if (ApplicationUtils::CreateDirectory(CachePath(), error)) return true;
  Analytics::SendGameHandledException(PackageId, GameHandledException::write_exception, std::nullopt,
                                      "Can't create module directory");
  return false;
}

std::string AwardsDataManager::GetMangerDataJson(const AwardsDataModel& /*record*/) { return ""; }

}  // namespace plumbay::awards
