// A save is never written under its own name. It owns a ring of numbered files beside it, "GameSave_back00"
// and so on. With N files kept, ids run from 0 to N: a write takes the one free id and only then retires the
// earliest file, so whatever interrupts it, the earlier files are still there. The gap in the ids marks the
// latest file. With N = 3:
//
//   00 01 02 __  ->  __ 01 02 03  ->  00 __ 02 03  ->  00 01 __ 03  ->  00 01 02 __
//
// A crash between the two steps leaves no gap. Then the ids still give the round, and the write times only
// where it was cut.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "modules/local_data_storage/reports/reporter.h"

namespace plumbay::local_storage {

using Path = std::filesystem::path;

struct BackupFile {
  Path FullPath;
  std::optional<int> Id;  // None when the name does not end in two digits.
};

// The files of one save as they were found, the earliest first. It changes nothing on disk.
class Backups {
 public:
  static constexpr std::string_view BackupPostfix = "_back";

  static Path GetBackupPath(const Path& save, int id);
  // The save that a file belongs to, if its name ends in the postfix and two more characters.
  static std::optional<Path> SaveOf(const Path& file);
  // In no order, badly named ones included. Throws if the folder exists but cannot be listed.
  static std::vector<Path> FindBackups(const Path& save);

  // Every file of the save, in the order to delete them: those left out first and the latest last, so that
  // at any point on the way the save reads as it was or not at all.
  static std::vector<Path> InDeletionOrder(const Path& save, int saveFilesCount);

  // Reports badly named files, and leaves them out unless one is all there is.
  Backups(const Path& save, int saveFilesCount, IAnalyticEvents& analytic);

  bool IsEmpty() const { return _files.empty(); }
  const std::vector<BackupFile>& SortedBackups() const { return _files; }

  // Each forgets the files that it gives, for the caller to delete. First, those beyond the number to keep.
  std::vector<Path> TakeSurplus();
  // Those that would outrank a new file of that id: with 02 and 00, a new 01 would close the gap.
  std::vector<Path> TakeObstacles(int newId);
  // The earliest, if a new file makes it one too many.
  std::vector<Path> TakeRetired();

  int GetNextWriteIndex() const;

 private:
  Backups(const std::vector<Path>& found, int saveFilesCount);

  std::vector<int> SortedIds() const;
  bool IsFullRing(const std::vector<int>& sortedIds) const;
  bool WouldSortLast(int newId) const;
  Path TakeEarliest();

  int _saveFilesCount;
  std::vector<BackupFile> _files;
  std::vector<Path> _badlyNamed;
};

}  // namespace plumbay::local_storage
