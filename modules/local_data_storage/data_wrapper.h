// A data wrapper binds one record to one save. A subclass says how the record is made, decoded and encoded;
// the wrapper finds the latest file that decodes, and writes when its owner says so. Wrappers come from
// LocalStorage::CreateDataWrapper and belong to the main thread. Records are shared, so whoever holds one may
// go on using it after Delete.
#pragma once

#include <future>
#include <memory>
#include <utility>

#include "modules/local_data_storage/files/io.h"

namespace plumbay {

// The part that does not depend on the record's type.
class DataWrapperBase : public Tracked {
 public:
  using WriteResult = local_storage::WriteResult;

  bool IsExistsOnDisk() const { return _io->IsExists(_path); }

 protected:
  virtual void OnInitialize() {}
  // Runs on the main thread. The record is unchanged, and nothing tries again.
  virtual void OnWriteFailed(const WriteResult& /*failedResult*/) {}

  // Nothing if the save has no file.
  std::optional<local_storage::ReadResult> ReadBytes() const;
  // The file `back` files before the one that was read, as a look at where the save came from; nothing when
  // there is none or it cannot be read, and it reports nothing. The bytes are kept in `read`, so that falling
  // back to that file does not read it again.
  std::optional<Bytes> ReadEarlier(local_storage::ReadResult& read, std::size_t back) const;
  // How many files the storage keeps of each save.
  int SaveFilesCount() const { return _io->SaveFilesCount(); }
  // For bytes that were read and are of no use: offers those of earlier files, the latest first, until some
  // are accepted.
  bool RestoreFromBackups(const local_storage::ReadResult& read,
                          const std::function<bool(ByteSpan)>& accept) const;
  WriteResult WriteBytes(Bytes bytes);
  // `ended` runs on a worker once the write has ended; a failure has then been handed to the main thread.
  std::future<WriteResult> WriteBytesAsync(Bytes bytes, std::stop_token cancel, Action ended = {});
  void DeleteFiles();

  // The wrapper is not destroyed before this work has ended.
  void RunInBackground(Action work) { _background = Workers::Run(std::move(work)); }
  void WaitForBackground() const { _background.Wait(); }

 private:
  friend class LocalStorage;

  void Initialize(std::shared_ptr<local_storage::IO> io,
                  std::shared_ptr<local_storage::IAnalyticEvents> analytic, std::filesystem::path path);

  std::shared_ptr<local_storage::IO> _io;
  std::shared_ptr<local_storage::IAnalyticEvents> _analytic;
  std::filesystem::path _path;
  Job _background;
};

// Reads the save the first time Data is asked for.
template <class T>
class LazyDataWrapper : public DataWrapperBase {
 public:
  // Never null. The first call blocks for the read; with nothing usable on disk it gives a new record.
  const std::shared_ptr<T>& Data() {
    if (!_data) _data = ReadOrCreate();
    return _data;
  }

  WriteResult Write() { return Write(*Data()); }
  WriteResult Write(const T& data) { return WriteBytes(Serialize(data)); }

  // Takes the record's bytes now. The future may be dropped; the main thread must not wait for it, because a
  // failed write ends only after OnWriteFailed has run there.
  std::future<WriteResult> WriteAsync(std::stop_token cancel = {}) {
    return WriteAsync(*Data(), std::move(cancel));
  }
  std::future<WriteResult> WriteAsync(const T& data, std::stop_token cancel = {}) {
    return WriteBytesAsync(Serialize(data), std::move(cancel));
  }
  // The same, with `ended` run on a worker once the write has ended, whatever its outcome.
  void WriteAsyncThen(Action ended) { WriteBytesAsync(Serialize(*Data()), {}, std::move(ended)); }

  // Forgets the record and queues the deletion of every file of the save, without waiting. From then on the
  // save is gone for every wrapper of its path; writes asked for before land first, later ones after.
  virtual void Delete() {
    _data.reset();
    DeleteFiles();
  }

 protected:
  virtual std::shared_ptr<T> Create() = 0;
  // False, rather than an exception, for bad bytes.
  virtual bool TryDeserialize(ByteSpan bytes, std::shared_ptr<T>& data) = 0;
  // No bytes make the write fail.
  virtual Bytes Serialize(const T& data) = 0;
  // Repairs or replaces a record that came from a file; created ones do not pass through it.
  virtual void ValidateDataAfterRead(std::shared_ptr<T>& /*data*/) {}
  // Whether a record that decoded can be what was written. Files carry no checksum, so damage that still
  // decodes is caught here, and such a file is passed over as one that does not decode.
  virtual bool IsPlausible(const T& /*data*/) const { return true; }
  // Whether the latest file can have followed an earlier one, which is plausible itself: the one before it,
  // or the one before that. By their records, and by their bytes.
  virtual bool CanFollow(const T& /*latest*/, const T& /*previous*/) const { return true; }
  virtual bool CanFollowFile(ByteSpan /*latest*/, ByteSpan /*previous*/) const { return true; }
  // For a record written seldom: after a read, it is written again until the ring holds all its copies.
  virtual bool KeepsEveryCopy() const { return false; }
  // The record to go on with when there are files but none is usable. If the latest could be read but not
  // decoded, the result is a successful one.
  virtual std::shared_ptr<T> OnReadFailed(const local_storage::ReadResult& /*read*/) { return Create(); }

  virtual std::shared_ptr<T> ReadOrCreate() {
    std::optional<local_storage::ReadResult> read = ReadBytes();
    if (!read) return Create();
    std::shared_ptr<T> data;
    const bool isRead =
        read->IsSuccess() && ((Decode(read->Bytes, data) && !IsOutvoted(*read, *data)) ||
                              RestoreFromBackups(*read, [&](ByteSpan bytes) { return Decode(bytes, data); }));
    if (!isRead) return OnReadFailed(*read);
    ValidateDataAfterRead(data);
    for (auto copies = static_cast<int>(read->BackupsCount); KeepsEveryCopy() && copies < SaveFilesCount();
         ++copies) {
      WriteAsync(*data);
    }
    return data;
  }

 private:
  bool Decode(ByteSpan bytes, std::shared_ptr<T>& data) {
    return TryDeserialize(bytes, data) && data && IsPlausible(*data);
  }

  // Whether the earlier copies agree that the record read cannot be what was written. Damage strikes one
  // copy, so one that cannot have followed the copy before it is passed over only if it cannot have followed
  // the next earlier one either: when that one agrees with it, the copy between them is the damaged one, and
  // stays until the ring retires it. With one earlier copy to go by, nothing tells which of the two is
  // damaged, and the newer is kept. Earlier copies are read only as far as it takes to know.
  bool IsOutvoted(local_storage::ReadResult& read, const T& record) {
    int against = 0;
    for (std::size_t back = 1; back <= read.UncheckedBackups.size() && against < OutvotingCopies; ++back) {
      const std::optional<Bytes> bytes = ReadEarlier(read, back);
      std::shared_ptr<T> earlier;
      if (!bytes || !Decode(*bytes, earlier)) continue;
      if (CanFollow(record, *earlier) && CanFollowFile(read.Bytes, *bytes)) return false;
      ++against;
    }
    return against == OutvotingCopies;
  }

  static constexpr int OutvotingCopies = 2;

  std::shared_ptr<T> _data;
};

// Starts reading as soon as it is made, so that the first Data seldom waits. The subclass's reading
// operations then run on a worker.
template <class T>
class AsyncDataWrapper : public LazyDataWrapper<T> {
 public:
  void Delete() override {
    _readOrCreateAsync = {};
    LazyDataWrapper<T>::Delete();
  }

 protected:
  void OnInitialize() override {
    const auto read = std::make_shared<std::packaged_task<std::shared_ptr<T>()>>(
        [this] { return LazyDataWrapper<T>::ReadOrCreate(); });
    _readOrCreateAsync = read->get_future();
    this->RunInBackground([read] { (*read)(); });
  }

 private:
  std::shared_ptr<T> ReadOrCreate() final {
    if (_readOrCreateAsync.valid()) return _readOrCreateAsync.get();
    // A read that Delete abandoned may still be inside the subclass.
    this->WaitForBackground();
    return LazyDataWrapper<T>::ReadOrCreate();
  }

  std::future<std::shared_ptr<T>> _readOrCreateAsync;
};

}  // namespace plumbay
