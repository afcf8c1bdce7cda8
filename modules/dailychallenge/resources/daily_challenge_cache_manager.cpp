/*
 * Keeps downloaded packs on disk together with a stored record that describes them. SaveToCache
 * puts a pack straight under its live name; AddToUpdate stages one under a stamped name until
 * ApplyPackagesUpdate moves it into place. The record is loaded by the constructor, changed in
 * memory as _data and written back whole by SaveData. When a pack is written or moved, the file
 * comes first and its entry after, so a failed write leaves the record as it was. Entry and file
 * can still part ways, which is why there are separate queries for each.
 */
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/data/cache_entry.h"
#include "modules/core/data/data_provider.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/data/stored_record.h"

namespace plumbay {

namespace fs = std::filesystem;
using DailyChallengeAnalytics::ErrorCode;
using DailyChallengeAnalytics::ErrorType;

namespace DailyChallenge {

void PackToUpdate::Describe(TypeBuilder<PackToUpdate>& type) {
  type.Field("OriginalPackPath", &PackToUpdate::OriginalPackPath)
      .Field("CurrentPackPath", &PackToUpdate::CurrentPackPath)
      .Field("UpdatedAt", &PackToUpdate::UpdatedAt)
      .Field("DcPath", &PackToUpdate::DcPath)
      .Field("AwardId", &PackToUpdate::AwardId);
}

void CacheManagerData::Describe(TypeBuilder<CacheManagerData>& type) {
  type.Field("DailyChallengeContents", &CacheManagerData::DailyChallengeContents)
      .Field("PacksToUpdates", &CacheManagerData::PacksToUpdates);
}

// The pointer leads into the vector itself, so it must not be kept across a call that adds or
// erases contents.
const DailyChallengeContent* CacheManagerData::FindContent(const std::string& key) const {
  const auto found =
      std::ranges::find(DailyChallengeContents, key, &std::pair<std::string, DailyChallengeContent>::first);
  return found == DailyChallengeContents.end() ? nullptr : &found->second;
}

}  // namespace DailyChallenge

namespace {

// The names analytics receive for each kind of file failure.
constexpr std::string_view WriteFailure = "FileWriteError";
constexpr std::string_view MoveFailure = "FileMoveError";
constexpr std::string_view DeleteFailure = "FileDeleteError";
constexpr std::string_view UnsafeName = "UnsafeFileName";
constexpr std::string_view NotAFile = "NotAFile";

void ReportFileError(ErrorCode code, std::string_view context) {
  DailyChallengeAnalytics::DailyChallengeError(code, context, ErrorType::os);
}

// A pack's name comes from the server, so it must name a file right inside the pack folder.
bool IsPlainFileName(std::string_view name) {
  // The slash test also refuses subfolders: 3_2024 passes, a/3_2024 does not.
  return StaysInsideFolder(name) && name.find('/') == std::string_view::npos && name != "..";
}

// False, with a report, when the file is there and could not be deleted.
bool DeletePack(const fs::path& path) {
  const std::error_code error = RemoveEntry(path);
  if (!error) return true;
  ReportFileError(ErrorCode::DeleteFile, fmt::format("{}::{}", path.string(), DeleteFailure));
  Log::Error(fmt::format("[dailychallenge] Cannot delete {}: {}", path.string(), error.message()));
  return false;
}

// Frees the name for a pack about to be written or moved there.
void ClearPackName(const fs::path& path) {
  // The report's text is short: the name and the kind of failure, as the other file failures are told.
  ClearCacheEntry(path, "[dailychallenge]", [](const fs::path& entry, const std::string& /*what*/) {
    // The code is WriteToFile even when the name is being cleared for a move in
    // ApplyPackagesUpdate; the NotAFile text tells this case apart.
    ReportFileError(ErrorCode::WriteToFile, fmt::format("{}::{}", entry.filename().string(), NotAFile));
  });
}

// Returns a pointer to the entry in place, so callers can overwrite it without changing the order
// of the list.
template <class Entry, class Key>
Entry* FindEntry(std::vector<std::pair<std::string, Entry>>& entries, const Key& key) {
  const auto found = std::ranges::find(entries, key, &std::pair<std::string, Entry>::first);
  return found == entries.end() ? nullptr : &found->second;
}

}  // namespace

DailyChallengeCacheManager::DailyChallengeCacheManager(
    std::shared_ptr<IDataProvider> dataProvider, DailyChallengeSettingsValues settings,
    std::shared_ptr<DailyChallengeDataController> dataController)
    : _dataProvider(std::move(dataProvider)),
      _settings(std::move(settings)),
      _dataController(std::move(dataController)) {
  // With no readable record the manager starts empty, and packs still on disk do not count as
  // existing until they are saved again.
  _data = ReadStoredRecord<DailyChallenge::CacheManagerData>(*_dataProvider, std::string(DataKey))
              .value_or(DailyChallenge::CacheManagerData{});
  MigrateTo270();
}

fs::path DailyChallengeCacheManager::SavePath() {
  return ApplicationUtils::OpsResources() / DailyChallengeConstants::PackageId;
}

fs::path DailyChallengeCacheManager::LegacyPath() {
  return Application::PersistentDataPath() / DailyChallengeConstants::LegacyDataFolder;
}

// A relative name such as 3_2024 lands in the pack folder, but an absolute path is returned
// unchanged. That is why names from content or the record go through IsPlainFileName before a file
// is written, moved or deleted.
fs::path DailyChallengeCacheManager::GetPath(const std::string& key) {
  const fs::path path(key);
  return path.is_absolute() ? path : SavePath() / path;
}

bool DailyChallengeCacheManager::SaveToCache(const DailyChallengeContent& content, ByteSpan data) {
  if (!IsPlainFileName(content.date)) {
    ReportFileError(ErrorCode::WriteToFile, UnsafeName);
    return false;
  }
  ClearPackName(GetPath(content.date));
  // ReplaceFile returns an error, so a true result here means failure. Returning before the entry
  // is touched keeps the record from describing a pack that was not written.
  if (ReplaceFile(GetPath(content.date), data)) {
    ReportFileError(ErrorCode::WriteToFile, WriteFailure);
    return false;
  }
  if (DailyChallengeContent* entry = FindEntry(_data.DailyChallengeContents, content.date)) {
    *entry = content;
  } else {
    _data.DailyChallengeContents.emplace_back(content.date, content);
  }
  SaveData();
  return true;
}

// Stages a newer pack beside the live one. A date of 3_2024 with the stamp 2024-03-05T10:20:30 is
// written as 3_2024_2024-03-05T10_20_30, and the live pack and its entry stay in use until
// ApplyPackagesUpdate.
bool DailyChallengeCacheManager::AddToUpdate(ByteSpan data, const DailyChallengeContent& content) {
  const std::string stagedName =
      fmt::format("{}_{}", content.date, DailyChallengeUtils::ToDateTimeStringNormalized(content.updated_at));
  // The stamp comes from the content too, so the joined name needs its own check besides the date.
  if (!IsPlainFileName(content.date) || !IsPlainFileName(stagedName)) {
    ReportFileError(ErrorCode::WriteToFile, fmt::format("{}::{}", stagedName, UnsafeName));
    return false;
  }
  const fs::path path = GetPath(stagedName);
  ClearPackName(path);
  if (ReplaceFile(path, data)) {
    ReportFileError(ErrorCode::WriteToFile, fmt::format("{}::{}", path.string(), WriteFailure));
    return false;
  }
  DailyChallenge::PackToUpdate staged{.OriginalPackPath = content.date,
                                      .CurrentPackPath = stagedName,
                                      .UpdatedAt = content.updated_at,
                                      .DcPath = content.dc_path,
                                      .AwardId = content.award_id};
  if (DailyChallenge::PackToUpdate* entry = FindEntry(_data.PacksToUpdates, content.date)) {
    *entry = std::move(staged);
  } else {
    _data.PacksToUpdates.emplace_back(content.date, std::move(staged));
  }
  SaveData();
  return true;
}

void DailyChallengeCacheManager::ApplyPackagesUpdate() {
  for (const auto& [key, staged] : _data.PacksToUpdates) {
    if (!IsPlainFileName(staged.OriginalPackPath) || !IsPlainFileName(staged.CurrentPackPath)) {
      ReportFileError(ErrorCode::ApplyUpdates, UnsafeName);
      continue;
    }
    const fs::path live = GetPath(staged.OriginalPackPath);
    const fs::path next = GetPath(staged.CurrentPackPath);
    // A staged file that has gone leaves the live pack and its entry untouched, and nothing is
    // reported.
    if (!IsRegularFile(next)) continue;
    ClearPackName(live);
    // One rename puts the new pack in the old one's place, so there is no moment without a pack.
    if (RenameEntry(next, live)) {
      ReportFileError(ErrorCode::ApplyUpdates, MoveFailure);
      continue;
    }
    // The entry takes the new version only after the rename has worked. On a failed move the loop
    // has already gone on, so GetVersion keeps naming the old version.
    if (DailyChallengeContent* entry = FindEntry(_data.DailyChallengeContents, key)) {
      entry->dc_path = staged.DcPath;
      entry->updated_at = staged.UpdatedAt;
      entry->award_id = staged.AwardId;
    } else {
      _data.DailyChallengeContents.emplace_back(
          key, DailyChallengeContent{key, staged.DcPath, staged.UpdatedAt, staged.AwardId});
    }
  }
  // The list is emptied whatever became of its entries, so one that was skipped or failed is not
  // tried again unless AddToUpdate stages it anew.
  _data.PacksToUpdates.clear();
  SaveData();
}

// Looks for the file under the key itself, while IsResourceExists takes the name from the entry.
// For entries added here the two are the same.
bool DailyChallengeCacheManager::IsPackExist(const std::string& dateKey) const {
  return IsPackContentExist(dateKey) && IsFileExists(dateKey);
}

bool DailyChallengeCacheManager::IsPackContentExist(const std::string& dateKey) const {
  return _data.FindContent(dateKey) != nullptr;
}

// Asks the record alone; the staged file may be gone from the disk.
bool DailyChallengeCacheManager::IsPackStaged(const std::string& dateKey) const {
  return std::ranges::any_of(_data.PacksToUpdates, [&](const auto& entry) { return entry.first == dateKey; });
}

bool DailyChallengeCacheManager::IsFileExists(const std::string& filePathName) {
  return IsRegularFile(GetPath(filePathName));
}

bool DailyChallengeCacheManager::IsResourceExists(const std::string& dateKey) const {
  const DailyChallengeContent* content = _data.FindContent(dateKey);
  return content != nullptr && IsPlainFileName(content->date) && IsFileExists(content->date);
}

std::optional<std::string> DailyChallengeCacheManager::GetVersion(const std::string& dateKey) const {
  if (!IsResourceExists(dateKey)) return std::nullopt;
  // IsResourceExists has just found the entry, so the pointer cannot be null here.
  return _data.FindContent(dateKey)->updated_at;
}

// Deletes the file and keeps the entry: afterwards IsPackContentExist still holds, but GetVersion
// gives none.
void DailyChallengeCacheManager::DeleteResourceFile(const std::string& dateKey) {
  if (IsResourceExists(dateKey)) DeletePack(GetPath(_data.FindContent(dateKey)->date));
}

void DailyChallengeCacheManager::RemoveUnusedCache(const std::vector<std::string>& usedPackages) {
  const auto used = [&](const std::string& key) {
    return std::ranges::find(usedPackages, key) != usedPackages.end();
  };
  auto& contents = _data.DailyChallengeContents;
  // Runs from the back so that erasing does not shift entries still to be visited; with three
  // entries, i takes 2, 1 and 0. The test compares before it decrements, so an empty list ends at
  // once.
  for (std::size_t i = contents.size(); i-- > 0;) {
    if (used(contents[i].first)) continue;
    // A copy, because the erase below destroys the string in the entry.
    const std::string date = contents[i].second.date;
    contents.erase(contents.begin() + static_cast<std::ptrdiff_t>(i));
    if (IsPlainFileName(date) && IsFileExists(date)) DeletePack(GetPath(date));
  }
  auto& staged = _data.PacksToUpdates;
  for (std::size_t i = staged.size(); i-- > 0;) {
    // Judged by the live name, not the stamped one, so a staged update stays or goes with its
    // month.
    if (used(staged[i].second.OriginalPackPath)) continue;
    const std::string name = staged[i].second.CurrentPackPath;
    staged.erase(staged.begin() + static_cast<std::ptrdiff_t>(i));
    if (IsPlainFileName(name) && IsFileExists(name)) DeletePack(GetPath(name));
  }
  SaveData();
}

// Works from the stored record and uses no member of a manager. One that is alive keeps its own
// _data and does not see the change.
void DailyChallengeCacheManager::RemoveAllCache(IDataProvider& dataProvider) {
  const std::string key(DataKey);
  DailyChallenge::CacheManagerData data =
      ReadStoredRecord<DailyChallenge::CacheManagerData>(dataProvider, key)
          .value_or(DailyChallenge::CacheManagerData{});
  // The name is a reference into the last entry, so that entry is popped in the loop's step, after
  // the delete. Both lists end empty, even if a delete fails, and the empty record is what gets
  // stored.
  for (; !data.DailyChallengeContents.empty(); data.DailyChallengeContents.pop_back()) {
    const std::string& date = data.DailyChallengeContents.back().second.date;
    if (IsPlainFileName(date)) DeletePack(SavePath() / date);
  }
  for (; !data.PacksToUpdates.empty(); data.PacksToUpdates.pop_back()) {
    const std::string& name = data.PacksToUpdates.back().second.CurrentPackPath;
    if (IsPlainFileName(name)) DeletePack(SavePath() / name);
  }
  dataProvider.SetValue(key, data);
}

void DailyChallengeCacheManager::SaveData() { _dataProvider->SetValue(std::string(DataKey), _data); }

// Older versions kept the packs in the persistent folder. They are moved once; a move that fails drops them,
// since they can be downloaded again, and leaves the current pack folder as it was.
void DailyChallengeCacheManager::MigrateTo270() {
  if (!_dataController || _dataController->Data().IsCompletedFileMigrationFor270) return;
  // Marked as done before any file is touched, so a move that fails or is cut short is not started
  // again at the next launch.
  _dataController->CompleteMigrationFor270();
  const fs::path legacy = LegacyPath();
  if (EntryType(legacy) != fs::file_type::directory) return;
  const fs::path target = SavePath();
  const fs::path incoming = target.parent_path() / (target.filename().string() + ".incoming");
  const fs::path previous = target.parent_path() / (target.filename().string() + ".previous");
  // From here one error is carried along: a step runs only while the ones before it have
  // succeeded.
  std::error_code error = MakeFolders(target.parent_path());
  // Leftovers under these two names have to go first, or they could block the renames below.
  for (const fs::path& stale : {incoming, previous}) {
    if (!error) error = RemoveEntry(stale);
  }
  // Both lie in the data folder, whose folders are no links, so a rename moves the whole folder.
  if (!error) error = RenameEntry(legacy, incoming);
  // The current folder is moved aside rather than deleted, so it can be put back if the next
  // rename fails.
  if (!error && EntryType(target) != fs::file_type::not_found) error = RenameEntry(target, previous);
  if (!error) {
    error = RenameEntry(incoming, target);
    if (error) (void)RenameEntry(previous, target);
    (void)RemoveEntry(previous);
  }
  // Depending on the step that failed, the old packs lie in incoming or still in legacy, so both
  // are removed.
  if (error) {
    Log::Warning(
        fmt::format("[dailychallenge] The packs of an older version are dropped: {}", error.message()));
    (void)RemoveEntry(incoming);
    (void)RemoveEntry(legacy);
  }
}

}  // namespace plumbay
