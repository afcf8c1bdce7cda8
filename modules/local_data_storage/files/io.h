// Reads and writes the bytes of a save through its ring of files (see backups.h). The work is done on a
// worker, in order for each save, and never needs the main thread, which may therefore wait for it.
//
// A file that cannot be read or written gives a failed result and a report. Only trouble with the folder
// itself comes as an exception.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stop_token>

#include "modules/local_data_storage/files/backups.h"
#include "modules/local_data_storage/files/disk.h"
#include "modules/local_data_storage/files/processing_files.h"
#include "modules/local_data_storage/files/results.h"
#include "modules/local_data_storage/files/write_together.h"

namespace plumbay::local_storage {

class IO {
 public:
  // Called on the worker once the write has finished.
  using WriteHandler = std::function<void(std::future<WriteResult>)>;

  // `together` names the journal of the writes that land as one (see write_together.h); with none they land
  // in order.
  IO(int saveFilesCount, std::shared_ptr<IAnalyticEvents> analytic, std::shared_ptr<Disk> disk,
     Path together = {});

  int SaveFilesCount() const { return _saveFilesCount; }

  // The latest file; if that is unreadable or empty, the latest that is not.
  // `readAlready` holds files of the save that the caller has read, which are then not read again.
  std::future<ReadResult> ReadAsync(const Path& save, std::stop_token cancel = {},
                                    std::map<Path, Bytes> readAlready = {});
  ReadResult Read(const Path& save, std::map<Path, Bytes> readAlready = {}) {
    return ReadAsync(save, {}, std::move(readAlready)).get();
  }

  // For a read whose bytes turned out to be useless: offers the earlier files, the latest first, until one is
  // accepted. Those passed over on the way are then set aside, so that the next read starts where this one
  // ended and their damage is told of once.
  bool TryRestoreFromBackups(const ReadResult& rejected, const std::function<bool(ByteSpan)>& accept);

  std::future<WriteResult> WriteAsync(const Path& save, Bytes bytes, std::stop_token cancel = {});
  void WriteAsync(const Path& save, Bytes bytes, std::stop_token cancel, WriteHandler finished);
  // Lands at once, also during a hold, whose landing the caller might otherwise wait for.
  WriteResult Write(const Path& save, Bytes bytes);

  // Until the last hold ends, the writes and deletions asked for wait, and then land as one: a kill leaves
  // all of them or none. Reads meanwhile find the saves as they were. On the main thread.
  WriteTogether::Hold HoldTogether() { return _together.Begin(); }
  // What a kill cut short of such a landing; before anything is read.
  void LandUnfinished();

  // A folder under one of the save's names hides a file as surely as damage does, and a write to that name
  // fails after it has made room. Each is renamed, with whatever it holds, and told of once; every read and
  // write does this first. Answers how many were found.
  int SetFoldersAside(const Path& save);

  // Does not wait for queued operations, and so must not delete anything. A save whose deletion is queued is
  // gone already.
  bool IsExists(const Path& save);
  // Queues the deletion behind the save's pending operations and returns: writes asked for earlier land
  // before it, later ones after it.
  void DeleteFileWithBackups(const Path& save);

  // Every save under the persistent data folder.
  void DebugDeleteAllFiles();

  // Raised on the main thread, after a write has failed for lack of room.
  Event<>& OutOfDiskSpace() { return *_outOfDiskSpace; }

 private:
  ReadResult ReadLatest(const Path& save, const std::stop_token& cancel, std::map<Path, Bytes> readAlready);
  void ReadNextUnchecked(ReadResult& result);
  bool ReadFromBackups(ReadResult& result, const std::function<bool(ByteSpan)>& accept);
  void SetAsidePassedOver(const std::vector<Path>& files);

  WriteResult WriteAndReport(const Path& save, ByteSpan bytes, const std::stop_token& cancel);
  WriteResult WriteNext(const Path& save, ByteSpan bytes, const std::stop_token& cancel);
  WriteResult ExplainFailedWrite(const std::exception& error, std::size_t dataSize);

  std::future<WriteResult> QueueWrite(const Path& save, Bytes bytes, std::stop_token cancel);
  void LandTogether(std::vector<WriteTogether::Entry> entries, bool isJournaled);
  void LandEntries(std::vector<WriteTogether::Entry>& entries, bool isJournaled);
  bool WriteJournal(const std::vector<WriteTogether::Entry>& entries);
  std::optional<std::vector<WriteTogether::Entry>> ReadJournal();

  Backups FindAndTrim(const Path& save);
  void DeleteFiles(const std::vector<Path>& files);
  bool IsDeleting(const Path& save);
  void CountDeletion(const Path& save);
  void DeleteNow(const Path& save);

  const int _saveFilesCount;
  const std::shared_ptr<IAnalyticEvents> _analytic;
  const std::shared_ptr<Disk> _disk;
  const std::shared_ptr<Event<>> _outOfDiskSpace = std::make_shared<Event<>>();
  std::mutex _deletingMutex;
  std::map<Path, int> _deleting;  // How many deletions of each save are queued, for those with any.
  WriteTogether _together;
  ProcessingFiles _processingFiles;  // Last, so that pending operations finish while the rest still exists.
};

}  // namespace plumbay::local_storage
