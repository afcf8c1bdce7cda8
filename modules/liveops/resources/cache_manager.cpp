/*
 * Keeps pack files under one folder together with a stored record of their versions and staged
 * updates, held in _data. SaveToCache writes a pack straight to its own name, while AddToUpdate
 * writes it under a staged name that ApplyUpdates later moves into place through ApplyPackUpdate.
 * In these methods the file is written or moved before the record changes, and SaveData stores the
 * record afterwards. A pack counts as present when the record has its version and its file exists.
 */
#include "modules/liveops/resources/cache_manager.h"

#include <algorithm>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "modules/core/data/cache_entry.h"
#include "modules/core/data/data_provider.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/data/live_ops_stored_record.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"

namespace plumbay::LiveOps {
namespace {

// Frees the name for a pack about to be written or moved there.
void ClearPackName(const std::filesystem::path& path) {
  ClearCacheEntry(path, "[liveops]", [](const std::filesystem::path& entry, const std::string& what) {
    LiveOpsAnalytics::LiveOpsHandledException("cache_manager", entry.string(), what,
                                              NameOf(HandledExceptionReason::no_file));
  });
}

}  // namespace

void PackToUpdate::Describe(TypeBuilder<PackToUpdate>& type) {
  type.Field("OriginalPackPath", &PackToUpdate::OriginalPackPath)
      .Field("UpdatedPackPath", &PackToUpdate::UpdatedPackPath)
      .Field("PackVersion", &PackToUpdate::PackVersion);
}

void CacheManagerData::Describe(TypeBuilder<CacheManagerData>& type) {
  type.Field("Versions", &CacheManagerData::Versions)
      .Field("PackToUpdates", &CacheManagerData::PackToUpdates);
}

CacheManager::CacheManager(std::filesystem::path prePath, std::shared_ptr<IDataProvider> dataProvider)
    : _prePath(std::move(prePath)), _dataProvider(std::move(dataProvider)) {
  // A damaged record counts as nothing stored: the packs are fetched again.
  _data =
      ReadLiveOpsRecord<CacheManagerData>(*_dataProvider, std::string(SavePath)).value_or(CacheManagerData{});
}

std::filesystem::path CacheManager::GetFilePath(const std::string& filePathName) const {
  return _prePath / filePathName;
}

bool CacheManager::IsFileExists(const std::string& filePathName) const {
  return IsRegularFile(GetFilePath(filePathName));
}

// The pointer leads into _data.Versions, so it must not be kept across a call that adds or erases
// versions.
const std::string* CacheManager::StoredVersion(const std::string& name) const {
  const auto found = std::ranges::find(_data.Versions, name, &std::pair<std::string, std::string>::first);
  return found == _data.Versions.end() ? nullptr : &found->second;
}

void CacheManager::SetVersion(const std::string& name, const std::string& version) {
  const auto found = std::ranges::find(_data.Versions, name, &std::pair<std::string, std::string>::first);
  if (found == _data.Versions.end()) {
    _data.Versions.emplace_back(name, version);
  } else {
    found->second = version;
  }
}

// Both halves are needed: a file without a recorded version, or a version whose file was deleted,
// is no stored pack.
bool CacheManager::IsResourceExists(const std::string& filePathName) const {
  return StoredVersion(filePathName) && IsFileExists(filePathName);
}

std::optional<std::string> CacheManager::GetVersion(const std::string& filePathName) const {
  if (!IsResourceExists(filePathName)) return std::nullopt;
  // IsResourceExists has just found this name in the record, so the pointer is not null here.
  const std::string& version = *StoredVersion(filePathName);
  // A stamp that cannot be compared would stop the next comparison; it is as good as none.
  if (!DateTime::ParseExact(version, LiveOpsConstants::DateTimeServerFormat)) return std::nullopt;
  return version;
}

bool CacheManager::SaveToCache(const std::string& fileName, ByteSpan data, const std::string& version) {
  ClearPackName(GetFilePath(fileName));
  // WriteFile answers with an error, so a true value means failure. The version is set after the
  // write, so a new name never enters the record without its bytes.
  if (WriteFile(GetFilePath(fileName), data)) return false;
  SetVersion(fileName, version);
  SaveData();
  return true;
}

bool CacheManager::AddToUpdate(const std::string& fileName, ByteSpan data, const std::string& version) {
  // "Banner/7" is staged as "Banner/7_" followed by the version, in the same folder as the pack
  // that it will replace.
  const std::string staged = fileName + "_" + LiveOpsUtils::ToDateTimeStringNormalized(version);
  ClearPackName(GetFilePath(staged));
  if (WriteFile(GetFilePath(staged), data)) return false;
  // An earlier staged version of the same pack would otherwise wait for ever, or win over this one.
  std::erase_if(_data.PackToUpdates, [&](const PackToUpdate& earlier) {
    if (earlier.OriginalPackPath != fileName) return false;
    // Staging the same version twice gives the same file name. That file has just been written
    // with the new bytes, so only its old entry goes and the file stays.
    if (earlier.UpdatedPackPath != staged) DeleteFile(earlier.UpdatedPackPath);
    return true;
  });
  _data.PackToUpdates.push_back({fileName, staged, version});
  SaveData();
  return true;
}

// Changes the file and the version in memory only; the caller removes the entry from PackToUpdates
// and saves the record. False means that the staged file is gone or the move failed, and the
// recorded version is then unchanged.
bool CacheManager::ApplyPackUpdate(const PackToUpdate& packToUpdate) {
  if (!IsFileExists(packToUpdate.UpdatedPackPath)) return false;
  ClearPackName(GetFilePath(packToUpdate.OriginalPackPath));
  // One rename over the old file: either the old pack or the new one is there, whatever happens.
  if (const std::error_code error = RenameEntry(GetFilePath(packToUpdate.UpdatedPackPath),
                                                GetFilePath(packToUpdate.OriginalPackPath))) {
    Log::Error("[liveops] Can't apply the update of " + packToUpdate.OriginalPackPath + ": " +
               error.message());
    return false;
  }
  SetVersion(packToUpdate.OriginalPackPath, packToUpdate.PackVersion);
  return true;
}

void CacheManager::ApplyUpdates() {
  int applied = 0;
  auto& updates = _data.PackToUpdates;
  // Runs from the back so that erasing an entry does not shift those still to be visited: with
  // three entries, erasing index 2 leaves 0 and 1 where they were. An update that fails stays
  // listed for a later call.
  for (auto index = static_cast<std::ptrdiff_t>(updates.size()) - 1; index >= 0; --index) {
    const PackToUpdate update = updates[static_cast<std::size_t>(index)];
    // An entry without either name can never be applied, so it is dropped; it is not counted as
    // applied and causes no save by itself.
    const bool broken = update.OriginalPackPath.empty() || update.UpdatedPackPath.empty();
    if (broken || ApplyPackUpdate(update)) {
      updates.erase(updates.begin() + index);
      applied += broken ? 0 : 1;
    }
  }
  if (applied > 0) SaveData();
}

void CacheManager::ApplyUpdates(const std::vector<std::string>& originalPacks) {
  int applied = 0;
  auto& updates = _data.PackToUpdates;
  for (auto index = static_cast<std::ptrdiff_t>(updates.size()) - 1; index >= 0; --index) {
    const PackToUpdate update = updates[static_cast<std::size_t>(index)];
    // Updates of packs outside the list stay staged, so an event still using its old pack keeps
    // it.
    if (std::ranges::find(originalPacks, update.OriginalPackPath) == originalPacks.end()) continue;
    if (!ApplyPackUpdate(update)) continue;
    updates.erase(updates.begin() + index);
    ++applied;
  }
  if (applied > 0) SaveData();
}

// A failed delete is logged and goes no further: the callers drop the name from the record all the
// same.
void CacheManager::DeleteFile(const std::string& name) const {
  if (const std::error_code error = RemoveEntry(GetFilePath(name)))
    Log::Error("[liveops] Can't delete " + name + ": " + error.message());
}

void CacheManager::RemoveUnusedCache(const std::vector<std::string>& usedPackages) {
  const auto used = [&](const std::string& name) {
    return std::ranges::find(usedPackages, name) != usedPackages.end();
  };
  // A copy, because the loop erases from _data.Versions while it walks the names.
  const auto versions = _data.Versions;
  for (auto entry = versions.rbegin(); entry != versions.rend(); ++entry) {
    if (used(entry->first)) continue;
    std::erase_if(_data.Versions, [&](const auto& stored) { return stored.first == entry->first; });
    DeleteFile(entry->first);
  }
  auto& updates = _data.PackToUpdates;
  for (auto index = static_cast<std::ptrdiff_t>(updates.size()) - 1; index >= 0; --index) {
    // Copied out of the list because its file name is still needed after the entry is erased.
    const PackToUpdate update = updates[static_cast<std::size_t>(index)];
    // Judged by the original name, as `usedPackages` holds no staged names; a staged update lives
    // as long as its pack is used.
    if (used(update.OriginalPackPath)) continue;
    updates.erase(updates.begin() + index);
    DeleteFile(update.UpdatedPackPath);
  }
  SaveData();
}

void CacheManager::RemoveFromCache(const std::string& filePathName) {
  // Does nothing unless both the version and the file are there. A staged update of the pack is
  // not touched.
  if (!IsResourceExists(filePathName)) return;
  DeleteFile(filePathName);
  std::erase_if(_data.Versions, [&](const auto& stored) { return stored.first == filePathName; });
  SaveData();
}

void CacheManager::SaveData() { _dataProvider->SetValue(SavePath, _data); }

}  // namespace plumbay::LiveOps
