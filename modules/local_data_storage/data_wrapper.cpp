/*
 * Passes the reads, writes and deletions of one save to the storage object, and tells the subclass
 * of failed writes. Initialize must come first, since it stores the objects and the path that the
 * rest use. An asynchronous write settles its promise from the completion callback, or from the
 * main thread if the write failed.
 */
#include "modules/local_data_storage/data_wrapper.h"

namespace plumbay {

using local_storage::ReadResult;

void DataWrapperBase::Initialize(std::shared_ptr<local_storage::IO> io,
                                 std::shared_ptr<local_storage::IAnalyticEvents> analytic,
                                 std::filesystem::path path) {
  _io = std::move(io);
  _analytic = std::move(analytic);
  _path = std::move(path);
  // Last, because an override may start reading on a worker at once, as AsyncDataWrapper does, and
  // needs the fields above.
  OnInitialize();
}

std::optional<ReadResult> DataWrapperBase::ReadBytes() const {
  if (!IsExistsOnDisk()) return std::nullopt;
  return _io->Read(_path);
}

std::optional<Bytes> DataWrapperBase::ReadEarlier(ReadResult& read, std::size_t back) const {
  if (back == 0 || back > read.UncheckedBackups.size()) return std::nullopt;
  // Counts from the end: with three unchecked files, back 1 is index 2 and back 3 is index 0. The
  // check above keeps the unsigned subtraction from wrapping.
  const std::filesystem::path& file = read.UncheckedBackups[read.UncheckedBackups.size() - back];
  if (const auto known = read.ReadAlready.find(file); known != read.ReadAlready.end()) return known->second;
  std::optional<Bytes> bytes = ReadFile(file);
  if (bytes) read.ReadAlready.emplace(file, *bytes);
  return bytes;
}

bool DataWrapperBase::RestoreFromBackups(const ReadResult& read,
                                         const std::function<bool(ByteSpan)>& accept) const {
  return _io->TryRestoreFromBackups(read, accept);
}

DataWrapperBase::WriteResult DataWrapperBase::WriteBytes(Bytes bytes) {
  const WriteResult result = _io->Write(_path, std::move(bytes));
  if (!result.IsSuccess()) OnWriteFailed(result);
  return result;
}

std::future<DataWrapperBase::WriteResult> DataWrapperBase::WriteBytesAsync(Bytes bytes,
                                                                           std::stop_token cancel,
                                                                           Action ended) {
  const auto outcome = std::make_shared<std::promise<WriteResult>>();
  std::future<WriteResult> future = outcome->get_future();
  // Copies the stop token before it is moved below. If the wrapper is gone or the write was
  // cancelled, OnWriteFailed is skipped, but the future still gets its result.
  const auto notify = [self = Ref<DataWrapperBase>(this), outcome, cancel](const WriteResult& failed) {
    if (self && !cancel.stop_requested()) self->OnWriteFailed(failed);
    outcome->set_value(failed);
  };
  _io->WriteAsync(
      _path, std::move(bytes), std::move(cancel),
      [outcome, notify, analytic = _analytic, ended = std::move(ended)](std::future<WriteResult> write) {
        try {
          const WriteResult result = write.get();
          if (result.IsSuccess()) {
            outcome->set_value(result);
          } else {
            MainThread::Post([notify, result] { notify(result); });
          }
        } catch (const std::exception& error) {
          analytic->SendUnexpectedTaskException(error.what());
          outcome->set_exception(std::current_exception());
        }
        // After a failed write this may run before OnWriteFailed, which has only been posted by
        // now.
        if (ended) ended();
      });
  return future;
}

void DataWrapperBase::DeleteFiles() { _io->DeleteFileWithBackups(_path); }

}  // namespace plumbay
