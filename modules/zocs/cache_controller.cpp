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
  const bool valid =
      StaysInsideFolder(relativePath) && *fs::path(relativePath).lexically_normal().begin() != IndexFileName;
  if (!valid) SendGameHandledException(invalid_value, relativePath, "The path does not name a content file");
  return valid;
}

bool ZOCSCacheController::CheckCrc(ByteSpan bytes, uint32_t crc) {
  return crc == 0 || CrcCalculator::GetCrc(bytes) == crc;
}

bool ZOCSCacheController::FileExists(const fs::path& absolutePath) {
  std::error_code error;
  // Not through a link: one planted in the cache's place counts as no file, and the content is fetched anew.
  const fs::file_status status = fs::symlink_status(absolutePath, error);
  if (!status_known(status)) SendGameHandledException(no_file, absolutePath.string(), error.message());
  return is_regular_file(status);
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
  FinishPendingWork();
  std::error_code error;
  ClearCacheName(GetContentAbsolutePath(relativePath));
  fs::rename(download, GetContentAbsolutePath(relativePath), error);
  if (error) {
    SendGameHandledException(write_exception, relativePath, error.message());
    return false;
  }
  MarkContentCached(relativePath);
  return true;
}

void ZOCSCacheController::CacheContent(const std::string& relativePath, Bytes bytes, uint32_t crc) {
  RunInBackground(relativePath,
                  [index = _index, relativePath, bytes = std::move(bytes), crc](const fs::path& path) {
                    if (!CheckCrc(bytes, crc)) return std::error_code();
                    ClearCacheName(path);
                    const std::error_code error = ReplaceFile(path, bytes);
                    if (!error) index->AddContent(relativePath);
                    return error;
                  });
}

void ZOCSCacheController::InvalidateCachedFile(const std::string& relativePath) {
  RunInBackground(relativePath, [index = _index, relativePath](const fs::path& path) {
    std::error_code error;
    if (FileExists(path) && fs::remove(path, error)) index->RemoveContent(relativePath);
    return error;
  });
}

void ZOCSCacheController::RunInBackground(const std::string& relativePath, Task task) {
  if (!ValidatePath(relativePath)) return;
  _lastTask = Workers::Run([previous = _lastTask, task = std::move(task), relativePath,
                            path = GetContentAbsolutePath(relativePath)] {
    previous.Wait();
    if (const std::error_code error = task(path))
      SendGameHandledException(write_exception, relativePath, error.message());
  });
}

}  // namespace plumbay
