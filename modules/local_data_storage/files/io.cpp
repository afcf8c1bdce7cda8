#include "modules/local_data_storage/files/io.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/platform/application.h"

namespace plumbay::local_storage {
namespace {

namespace fs = std::filesystem;

// Write times order a ring that has no gap, so they must rise from file to file, even when two writes fall
// within one tick of the clock or the clock has been set back.
void EnsureNewer(const Path& file, const Path& previous) {
  const fs::file_time_type previousTime = ModifiedTime(previous).value_or(fs::file_time_type::min());
  if (ModifiedTime(file).value_or(fs::file_time_type::min()) > previousTime) return;
  (void)SetModifiedTime(file, previousTime + std::chrono::milliseconds(1));
}

}  // namespace

IO::IO(int saveFilesCount, std::shared_ptr<IAnalyticEvents> analytic, std::shared_ptr<Disk> disk,
       Path together)
    : _saveFilesCount(saveFilesCount),
      _analytic(std::move(analytic)),
      _disk(std::move(disk)),
      _together(std::move(together), [this](std::vector<WriteTogether::Entry> entries) {
        LandTogether(std::move(entries), false);
      }) {}

std::future<ReadResult> IO::ReadAsync(const Path& save, std::stop_token cancel,
                                      std::map<Path, Bytes> readAlready) {
  return _processingFiles.RunInQueueAsync(
      save, [this, save, cancel = std::move(cancel), readAlready = std::move(readAlready)]() mutable {
        ReadResult result = ReadLatest(save, cancel, std::move(readAlready));
        if (result.IsSuccess()) return result;
        _analytic->SendReadFailure(result);
        if (result.FailureReason == ReadFailureReason::Undefined ||
            result.FailureReason == ReadFailureReason::FileIsEmpty) {
          ReadFromBackups(result, [](ByteSpan) { return true; });
        }
        return result;
      });
}

bool IO::TryRestoreFromBackups(const ReadResult& rejected, const std::function<bool(ByteSpan)>& accept) {
  if (!rejected.IsSuccess()) return false;
  _analytic->SendDeserializationFailure(rejected.FullPath);
  _processingFiles.WaitQueueSync(rejected.FullPath);
  ReadResult result = rejected;
  return ReadFromBackups(result, accept);
}

ReadResult IO::ReadLatest(const Path& save, const std::stop_token& cancel,
                          std::map<Path, Bytes> readAlready) {
  if (!save.has_filename()) return {.FailureReason = ReadFailureReason::IncorrectPath, .FullPath = save};
  const Backups backups = FindAndTrim(save);
  ReadResult result{.FullPath = save,
                    .BackupsCount = backups.SortedBackups().size(),
                    .ReadAlready = std::move(readAlready)};
  for (const BackupFile& file : backups.SortedBackups()) result.UncheckedBackups.push_back(file.FullPath);
  if (backups.IsEmpty()) {
    result.FailureReason = ReadFailureReason::FileNotFound;
  } else if (cancel.stop_requested()) {
    result.FailureReason = ReadFailureReason::OperationCanceled;
  } else {
    ReadNextUnchecked(result);
  }
  return result;
}

void IO::ReadNextUnchecked(ReadResult& result) {
  Path file = std::move(result.UncheckedBackups.back());
  result.UncheckedBackups.pop_back();
  result.File = std::move(file);
  try {
    const auto known = result.ReadAlready.find(result.File);
    const bool read = known != result.ReadAlready.end();
    result.Bytes = read ? std::move(known->second) : _disk->Read(result.File);
    if (read) result.ReadAlready.erase(known);
    result.FailureReason = result.Bytes.empty() ? ReadFailureReason::FileIsEmpty : ReadFailureReason::None;
    result.Exception.clear();
  } catch (const std::exception& error) {
    result.Bytes.clear();
    result.FailureReason = ReadFailureReason::Undefined;
    result.Exception = error.what();
  }
}

// Leaves `result` as that of the last file tried.
bool IO::ReadFromBackups(ReadResult& result, const std::function<bool(ByteSpan)>& accept) {
  const ReadResult mainResult = result;
  std::vector<Path> passedOver{result.File};
  while (!result.UncheckedBackups.empty()) {
    ReadNextUnchecked(result);
    if (result.IsSuccess() && accept(result.Bytes)) {
      _analytic->SendBackupSuccessfullyRestored(mainResult, result.FullPath);
      SetAsidePassedOver(passedOver);
      return true;
    }
    _analytic->SendBackupRestoreFailure(result, result.FullPath);
    passedOver.push_back(result.File);
  }
  _analytic->SendAllBackupsRestoreFailure(result.FullPath);
  return false;
}

// Left in the ring, a copy passed over would stay the latest until the next write, and every start would
// meet it and report it again. Under its new name it keeps its bytes and is no longer one of the save's.
void IO::SetAsidePassedOver(const std::vector<Path>& files) {
  for (const Path& file : files) {
    if (file.empty()) continue;
    if (const SetAsideResult aside = SetAside(file, "damaged"); aside.Error) {
      _analytic->SendDeleteFailure(aside.Error.message(), file);
    }
  }
}

int IO::SetFoldersAside(const Path& save) {
  if (!save.has_filename()) return 0;
  int count = 0;
  const Folder folder(save.parent_path());
  for (int id = 0; id <= _saveFilesCount; ++id) {
    const Path copy = Backups::GetBackupPath(save, id);
    if (folder.TypeOf(copy.filename().native()) != fs::file_type::directory) continue;
    ++count;
    // Nothing comes back for a folder that could not be set aside and was told of already.
    const std::optional<std::string> what = SetAsideOddEntry(copy, "[storage]", "save copy");
    if (!what) continue;
    _analytic->SendReadFailure({.FailureReason = ReadFailureReason::Undefined,
                                .Exception = Format("{0}: {1}", copy.filename().string(), *what),
                                .FullPath = save});
  }
  return count;
}

std::future<WriteResult> IO::WriteAsync(const Path& save, Bytes bytes, std::stop_token cancel) {
  WriteTogether::Entry held{.Save = save, .Written = std::move(bytes), .Cancel = std::move(cancel)};
  std::future<WriteResult> landed = held.Outcome->get_future();
  if (_together.Collect(held)) return landed;
  return QueueWrite(save, std::move(*held.Written), std::move(held.Cancel));
}

WriteResult IO::Write(const Path& save, Bytes bytes) { return QueueWrite(save, std::move(bytes), {}).get(); }

std::future<WriteResult> IO::QueueWrite(const Path& save, Bytes bytes, std::stop_token cancel) {
  return _processingFiles.RunInQueueAsync(save,
                                          [this, save, bytes = std::move(bytes), cancel = std::move(cancel)] {
                                            return WriteAndReport(save, bytes, cancel);
                                          });
}

void IO::WriteAsync(const Path& save, Bytes bytes, std::stop_token cancel, WriteHandler finished) {
  WriteTogether::Entry held{.Save = save, .Written = std::move(bytes), .Cancel = std::move(cancel)};
  held.Finished = std::move(finished);
  if (_together.Collect(held)) return;
  std::future<WriteResult> write = QueueWrite(save, std::move(*held.Written), std::move(held.Cancel));
  finished = std::move(held.Finished);
  _processingFiles.RunInQueueAsync(
      save,
      [write = std::move(write), finished = std::move(finished)]() mutable { finished(std::move(write)); });
}

WriteResult IO::WriteAndReport(const Path& save, ByteSpan bytes, const std::stop_token& cancel) {
  const WriteResult result = WriteNext(save, bytes, cancel);
  if (!result.IsSuccess()) _analytic->SendWriteFailure(result, save, bytes.size());
  return result;
}

WriteResult IO::WriteNext(const Path& save, ByteSpan bytes, const std::stop_token& cancel) {
  if (!save.has_filename()) return {WriteFailureReason::IncorrectPath};
  if (save.has_parent_path()) {
    if (const std::error_code error = MakeFolders(save.parent_path()))
      throw fs::filesystem_error("The save's folder cannot be made", save.parent_path(), error);
  }
  Backups backups = FindAndTrim(save);
  if (bytes.empty()) return {WriteFailureReason::DataIsEmpty};
  if (cancel.stop_requested()) return {WriteFailureReason::OperationCanceled};

  const int id = backups.GetNextWriteIndex();
  const Path file = Backups::GetBackupPath(save, id);
  try {
    // An obstacle that stayed would hide the new file, so failing to delete one fails the write.
    for (const Path& obstacle : backups.TakeObstacles(id)) _disk->Delete(obstacle);
    _disk->Write(file, bytes);
  } catch (const std::exception& error) {
    return ExplainFailedWrite(error, bytes.size());
  }
  if (!backups.IsEmpty()) EnsureNewer(file, backups.SortedBackups().back().FullPath);
  DeleteFiles(backups.TakeRetired());
  return {};
}

WriteResult IO::ExplainFailedWrite(const std::exception& error, std::size_t dataSize) {
  if (std::cmp_greater_equal(_disk->GetAvailableBytes(), dataSize)) {
    return {WriteFailureReason::Undefined, error.what()};
  }
  MainThread::Post([event = _outOfDiskSpace] { (*event)(); });
  // The free space may be unknown rather than short, so the report keeps what the system said.
  return {WriteFailureReason::OutOfDiskSpace, error.what()};
}

bool IO::IsExists(const Path& save) {
  return save.has_filename() && !IsDeleting(save) && !Backups(save, _saveFilesCount, *_analytic).IsEmpty();
}

void IO::DeleteFileWithBackups(const Path& save) {
  if (!save.has_filename()) return;
  CountDeletion(save);
  WriteTogether::Entry held{.Save = save};
  if (_together.Collect(held)) return;
  _processingFiles.RunInQueueAsync(save, [this, save] { DeleteNow(save); });
}

void IO::CountDeletion(const Path& save) {
  const std::lock_guard lock(_deletingMutex);
  ++_deleting[save];
}

void IO::LandTogether(std::vector<WriteTogether::Entry> entries, bool isJournaled) {
  std::vector<Path> saves;
  for (const WriteTogether::Entry& entry : entries) saves.push_back(entry.Save);
  // Shared, because the operation is copied into each save's queue.
  auto landing = std::make_shared<std::vector<WriteTogether::Entry>>(std::move(entries));
  _processingFiles.RunAcross(saves, [this, landing, isJournaled] { LandEntries(*landing, isJournaled); });
}

// Runs with every save of the entries held in its queue.
void IO::LandEntries(std::vector<WriteTogether::Entry>& entries, bool isJournaled) {
  WriteTogether::SortForLanding(entries);
  if (!isJournaled && WriteTogether::NeedsJournal(entries)) isJournaled = WriteJournal(entries);
  // Each outcome is told only once all have landed, and what a write throws goes to its own.
  std::vector<std::function<void()>> outcomes;
  for (WriteTogether::Entry& entry : entries) {
    if (!entry.Written) {
      DeleteNow(entry.Save);
      continue;
    }
    try {
      outcomes.emplace_back(
          [outcome = entry.Outcome, result = WriteAndReport(entry.Save, *entry.Written, entry.Cancel)] {
            outcome->set_value(result);
          });
    } catch (const std::exception&) {
      outcomes.emplace_back(
          [outcome = entry.Outcome, error = std::current_exception()] { outcome->set_exception(error); });
    }
  }
  if (isJournaled) DeleteFiles({_together.Journal()});
  auto outcome = outcomes.begin();
  for (WriteTogether::Entry& entry : entries) {
    if (!entry.Written) continue;
    (*outcome++)();
    if (entry.Finished) entry.Finished(entry.Outcome->get_future());
  }
}

// Without it the entries land in order all the same, only no longer sure to land as one.
bool IO::WriteJournal(const std::vector<WriteTogether::Entry>& entries) {
  const std::optional<Bytes> bytes = _together.EncodeJournal(entries);
  if (!bytes) return false;
  try {
    _disk->Write(_together.Journal(), *bytes);
    return true;
  } catch (const std::exception& error) {
    _analytic->SendWriteFailure({WriteFailureReason::Undefined, error.what()}, _together.Journal(),
                                bytes->size());
    return false;
  }
}

void IO::LandUnfinished() {
  std::optional<std::vector<WriteTogether::Entry>> entries = ReadJournal();
  if (!entries) return;
  std::vector<Path> saves;
  for (const WriteTogether::Entry& entry : *entries) {
    saves.push_back(entry.Save);
    if (!entry.Written) CountDeletion(entry.Save);
  }
  _processingFiles.RunAcross(saves, [this, &entries] { LandEntries(*entries, true); }).get();
}

// Nothing when there is no journal, or none to trust. What that held may have landed in part: the saves are
// then read as they are, and it is set aside, to be told of once.
std::optional<std::vector<WriteTogether::Entry>> IO::ReadJournal() {
  const Path& journal = _together.Journal();
  std::error_code error;
  if (journal.empty() || !fs::exists(fs::symlink_status(journal, error))) return std::nullopt;
  try {
    std::optional<std::vector<WriteTogether::Entry>> entries = _together.DecodeJournal(_disk->Read(journal));
    if (entries) return entries;
    _analytic->SendDeserializationFailure(journal);
  } catch (const std::exception& unread) {
    _analytic->SendReadFailure(
        {.FailureReason = ReadFailureReason::Undefined, .Exception = unread.what(), .FullPath = journal});
  }
  // An entry that is no file to read has been set aside by the reading already.
  if (!fs::exists(fs::symlink_status(journal, error))) return std::nullopt;
  if (const SetAsideResult aside = SetAside(journal, "damaged"); aside.Error) {
    _analytic->SendDeleteFailure(aside.Error.message(), journal);
  }
  return std::nullopt;
}

bool IO::IsDeleting(const Path& save) {
  const std::lock_guard lock(_deletingMutex);
  return _deleting.contains(save);
}

// Runs in the save's queue. It stops at the first file that stays, which leaves the save as it was rather
// than an earlier one. Only once it has ended may the save count as present again.
void IO::DeleteNow(const Path& save) {
  Path current = save;  // For the report: the folder, until a file is in hand.
  try {
    for (const Path& file : Backups::InDeletionOrder(save, _saveFilesCount)) {
      current = file;
      _disk->Delete(file);
    }
  } catch (const std::exception& error) {
    _analytic->SendDeleteFailure(error.what(), current);
  }
  const std::lock_guard lock(_deletingMutex);
  if (--_deleting.at(save) == 0) _deleting.erase(save);
}

void IO::DebugDeleteAllFiles() {
  std::vector<Path> files;
  const Path folder = Application::PersistentDataPath();
  for (const Folder::Entry& entry : EntriesBelow(folder)) {
    if (Backups::SaveOf(folder / entry.Name)) files.push_back(folder / entry.Name);
  }
  DeleteFiles(files);
}

Backups IO::FindAndTrim(const Path& save) {
  SetFoldersAside(save);
  Backups backups(save, _saveFilesCount, *_analytic);
  DeleteFiles(backups.TakeSurplus());
  return backups;
}

void IO::DeleteFiles(const std::vector<Path>& files) {
  for (const Path& file : files) {
    try {
      _disk->Delete(file);
    } catch (const std::exception& error) {
      _analytic->SendDeleteFailure(error.what(), file);
    }
  }
}

}  // namespace plumbay::local_storage
