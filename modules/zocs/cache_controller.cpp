/*
 * Keeps the content files and their index in step, so that a path counts as cached only when it is
 * listed and a regular file lies there. Background writes and deletions pass through
 * RunInBackground, which chains each job to the one before it. ContentCached, GetContent and
 * AdoptFile wait for that chain before they touch a file. A path is listed after its file is in
 * place and unlisted after the file is removed.
 */
#include "modules/zocs/cache_controller.h"

#include "modules/core/checksums/crc.h"
#include "modules/zocs/analytics.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;
using namespace zocs;
using enum HandledExceptionReason;

}  // namespace

bool ZOCSCacheController::ValidatePath(const std::string& relativePath) {
  // Normalized before the comparison, so that "./zocs_content.data" is refused as well as the
  // plain name.
  const bool valid =
      StaysInsideFolder(relativePath) && *fs::path(relativePath).lexically_normal().begin() != IndexFileName;
  if (!valid) SendGameHandledException(invalid_value, relativePath, "The path does not name a content file");
  return valid;
}

bool ZOCSCacheController::CheckCrc(ByteSpan bytes, uint32_t crc) {
  return crc == 0 || CrcCalculator::GetCrc(bytes) == crc;
}

bool ZOCSCacheController::FileExists(const fs::path& absolutePath) {
  // Not through a link: one planted in the cache's place counts as no file, and the content is fetched anew.
  const fs::file_type type = EntryType(absolutePath);
  // An entry that is plainly absent is not reported; none means that its status could not be read.
  if (type == fs::file_type::none) SendGameHandledException(no_file, absolutePath.string(), "unknown status");
  return type == fs::file_type::regular;
}

bool ZOCSCacheController::ContentCached(const std::string& relativePath) const {
  FinishPendingWork();
  return ValidatePath(relativePath) && _index->HasContent(relativePath) &&
         FileExists(GetContentAbsolutePath(relativePath));
}

Ref<Bundle> ZOCSCacheController::GetContent(const std::string& relativePath,
                                            uint64_t mostUnpackedBytes) const {
  if (!ContentCached(relativePath)) return nullptr;
  const fs::path path = GetContentAbsolutePath(relativePath);
  const Ref<Bundle> bundle = Bundle::FromFile(path, mostUnpackedBytes);
  if (!bundle)
    SendGameHandledException(read_exception, path.string(), "error on load asset bundle from file");
  return bundle;
}

void ZOCSCacheController::MarkContentCached(const std::string& relativePath) {
  if (ValidatePath(relativePath) && FileExists(GetContentAbsolutePath(relativePath)))
    _index->AddContent(relativePath);
}

bool ZOCSCacheController::AdoptFile(const std::string& relativePath, const fs::path& download) {
  if (!ValidatePath(relativePath)) return false;
  // An earlier write or deletion of the same path, if still queued, would otherwise hit the file
  // just moved in.
  FinishPendingWork();
  ClearCacheName(GetContentAbsolutePath(relativePath));
  if (const std::error_code error = RenameEntry(download, GetContentAbsolutePath(relativePath))) {
    SendGameHandledException(write_exception, relativePath, error.message());
    return false;
  }
  MarkContentCached(relativePath);
  return true;
}

void ZOCSCacheController::CacheContent(const std::string& relativePath, Bytes bytes, uint32_t crc) {
  // The job shares ownership of the index and does not refer to the controller.
  RunInBackground(relativePath,
                  [index = _index, relativePath, bytes = std::move(bytes), crc](const fs::path& path) {
                    // A wrong CRC ends the job without an error, so nothing is written, listed or
                    // reported.
                    if (!CheckCrc(bytes, crc)) return std::error_code();
                    ClearCacheName(path);
                    const std::error_code error = ReplaceFile(path, bytes);
                    if (!error) index->AddContent(relativePath);
                    return error;
                  });
}

void ZOCSCacheController::InvalidateCachedFile(const std::string& relativePath) {
  RunInBackground(relativePath, [index = _index, relativePath](const fs::path& path) {
    if (!FileExists(path)) return std::error_code();
    const std::error_code error = RemoveEntry(path);
    if (!error) index->RemoveContent(relativePath);
    return error;
  });
}

void ZOCSCacheController::RunInBackground(const std::string& relativePath, Task task) {
  if (!ValidatePath(relativePath)) return;
  // The new job copies the handle of the last one before replacing it, so waiting for _lastTask
  // waits for the whole chain. A write and then a deletion of "cups/gold" therefore end with no
  // file.
  _lastTask = Workers::Run([previous = _lastTask, task = std::move(task), relativePath,
                            path = GetContentAbsolutePath(relativePath)] {
    previous.Wait();
    if (const std::error_code error = task(path))
      SendGameHandledException(write_exception, relativePath, error.message());
  });
}

}  // namespace plumbay
