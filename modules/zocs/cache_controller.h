// The content files on disk. Main thread only; writes and deletions run on workers, in the order asked for,
// so that a deletion never overtakes the write that follows it. Failures are reported, never thrown, and a
// path that would leave the folder or names the index is one.
#pragma once

#include "engine/assets/bundle.h"
#include "engine/base/threads.h"
#include "modules/zocs/cached_content_provider.h"

namespace plumbay {

class ZOCSCacheController {
 public:
  explicit ZOCSCacheController(std::shared_ptr<zocs::ICachedContentProvider> index)
      : _index(std::move(index)) {}

  static bool ValidatePath(const std::string& relativePath);
  // An expected CRC of 0 accepts anything.
  static bool CheckCrc(ByteSpan bytes, uint32_t crc);
  static bool FileExists(const std::filesystem::path& absolutePath);

  std::filesystem::path GetContentAbsolutePath(const std::string& relativePath) const {
    return _index->GetContentPath(relativePath);
  }

  // Listed and present. A cached copy was verified when it came, and is not checked again.
  bool ContentCached(const std::string& relativePath) const;
  // Refused, as a damaged copy is, when it unpacks to more than `mostUnpackedBytes`.
  Ref<Bundle> GetContent(const std::string& relativePath, uint64_t mostUnpackedBytes) const;

  void MarkContentCached(const std::string& relativePath);
  void RemoveCachedContentPath(const std::string& relativePath) { _index->RemoveContent(relativePath); }
  // Moves a verified download into place and lists it, before returning.
  bool AdoptFile(const std::string& relativePath, const std::filesystem::path& download);

  // These two return before their work is done.
  void CacheContent(const std::string& relativePath, Bytes bytes, uint32_t crc);
  void InvalidateCachedFile(const std::string& relativePath);
  void FinishPendingWork() const { _lastTask.Wait(); }

 private:
  // The task is given the absolute path.
  using Task = std::function<std::error_code(const std::filesystem::path&)>;
  void RunInBackground(const std::string& relativePath, Task task);

  std::shared_ptr<zocs::ICachedContentProvider> _index;
  Job _lastTask;
};

}  // namespace plumbay
