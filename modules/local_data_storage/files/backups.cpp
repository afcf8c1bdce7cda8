#include "modules/local_data_storage/files/backups.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/files.h"

namespace plumbay::local_storage {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t IdLength = 2;

std::optional<int> ParseId(const Path& file) {
  const std::string id = file.native().substr(file.native().size() - IdLength);
  if (id.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(id);
}

// How many ids follow each other from the lowest on. Ids wrap to 0, so the last of this run is the latest.
std::size_t FirstRunLength(const std::vector<int>& sortedIds) {
  const auto beforeGap = std::ranges::adjacent_find(sortedIds, [](int a, int b) { return b != a + 1; });
  return beforeGap == sortedIds.end() ? sortedIds.size() : beforeGap - sortedIds.begin() + 1;
}

bool AreIdsContinuous(const std::vector<int>& sortedIds) {
  return FirstRunLength(sortedIds) == sortedIds.size();
}

// Of a full ring sorted by id, how many files there are up to the one written last. Writes go round the ids,
// so the file after the latest in that round is the earliest. Times only say where the round was cut: the
// latest is the last of the newest files in the round. Files written within one tick of a coarse clock tie,
// and so do those of a folder copied without its times; the round still tells them apart unless every file
// ties, and then nothing on disk does, and the highest id counts as the latest.
std::size_t CountUpToNewest(const std::vector<BackupFile>& files) {
  std::vector<fs::file_time_type> times;
  for (const BackupFile& file : files) {
    times.push_back(ModifiedTime(file.FullPath).value_or(fs::file_time_type::min()));
  }
  const fs::file_time_type newest = std::ranges::max(times);
  for (std::size_t i = 0; i < times.size(); ++i) {
    if (times[i] == newest && times[(i + 1) % times.size()] != newest) return i + 1;
  }
  return times.size();
}

}  // namespace

Path Backups::GetBackupPath(const Path& save, int id) {
  return fmt::format("{}{}{:02}", save.native(), BackupPostfix, id);
}

std::optional<Path> Backups::SaveOf(const Path& file) {
  const std::string name = file.filename();
  const std::size_t endingLength = BackupPostfix.size() + IdLength;
  if (name.size() < endingLength) return std::nullopt;
  const std::size_t endingStart = name.size() - endingLength;
  if (!name.substr(endingStart).starts_with(BackupPostfix)) return std::nullopt;
  return file.parent_path() / name.substr(0, endingStart);
}

std::vector<Path> Backups::FindBackups(const Path& save) {
  const Path directory = save.has_parent_path() ? save.parent_path() : ".";
  std::vector<Path> found;
  for (const Folder::Entry& entry : FolderEntries(directory)) {
    if (SaveOf(entry.Name) == save.filename() && entry.Type != fs::file_type::directory)
      found.push_back(directory / entry.Name);
  }
  return found;
}

std::vector<Path> Backups::InDeletionOrder(const Path& save, int saveFilesCount) {
  const Backups backups(FindBackups(save), saveFilesCount);
  const bool isLoneBadlyNamed = !backups.IsEmpty() && !backups._files.front().Id;
  std::vector<Path> order = isLoneBadlyNamed ? std::vector<Path>() : backups._badlyNamed;
  for (const BackupFile& file : backups._files) order.push_back(file.FullPath);
  return order;
}

Backups::Backups(const Path& save, int saveFilesCount, IAnalyticEvents& analytic)
    : Backups(FindBackups(save), saveFilesCount) {
  if (!_badlyNamed.empty()) analytic.SendIncorrectBackupNamingError(_badlyNamed);
}

Backups::Backups(const std::vector<Path>& found, int saveFilesCount) : _saveFilesCount(saveFilesCount) {
  for (const Path& file : found) {
    if (const std::optional<int> id = ParseId(file)) {
      _files.push_back({file, id});
    } else {
      _badlyNamed.push_back(file);
    }
  }

  std::ranges::sort(_files, {}, &BackupFile::Id);
  const std::vector<int> ids = SortedIds();
  const std::size_t upToLatest = IsFullRing(ids) ? CountUpToNewest(_files) : FirstRunLength(ids);
  std::rotate(_files.begin(), _files.begin() + static_cast<std::ptrdiff_t>(upToLatest), _files.end());

  if (_files.empty() && _badlyNamed.size() == 1) _files.push_back({_badlyNamed.front()});
}

std::vector<Path> Backups::TakeSurplus() {
  std::vector<Path> taken;
  while (std::ssize(_files) > _saveFilesCount) taken.push_back(TakeEarliest());
  return taken;
}

std::vector<Path> Backups::TakeObstacles(int newId) {
  std::vector<Path> taken;
  while (_files.size() > 1 && !WouldSortLast(newId)) taken.push_back(TakeEarliest());
  return taken;
}

std::vector<Path> Backups::TakeRetired() {
  if (std::ssize(SortedIds()) < _saveFilesCount) return {};
  return {TakeEarliest()};
}

int Backups::GetNextWriteIndex() const {
  const std::vector<int> ids = SortedIds();
  if (ids.empty()) return 0;
  const int count = static_cast<int>(ids.size());
  const int limit = count < _saveFilesCount && !AreIdsContinuous(ids) ? count : _saveFilesCount;
  const int next = *_files.back().Id + 1;
  return next > limit ? 0 : next;
}

std::vector<int> Backups::SortedIds() const {
  std::vector<int> ids;
  for (const BackupFile& file : _files) {
    if (file.Id) ids.push_back(*file.Id);
  }
  std::ranges::sort(ids);
  return ids;
}

bool Backups::IsFullRing(const std::vector<int>& sortedIds) const {
  return std::ssize(sortedIds) == _saveFilesCount + 1 && sortedIds.back() == _saveFilesCount;
}

bool Backups::WouldSortLast(int newId) const {
  std::vector<int> ids = SortedIds();
  ids.insert(std::ranges::lower_bound(ids, newId), newId);
  return IsFullRing(ids) || ids[FirstRunLength(ids) - 1] == newId;
}

Path Backups::TakeEarliest() {
  Path earliest = std::move(_files.front().FullPath);
  _files.erase(_files.begin());
  return earliest;
}

}  // namespace plumbay::local_storage
