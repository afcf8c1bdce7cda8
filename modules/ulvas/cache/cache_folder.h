// The cache as it lies on disk: a file per resource, its metadata beside it as "<id>.zom", and the CDN list
// as "coord". Any thread may use it, one at a time. Failures are reported, never thrown. Ids must be valid.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>

#include "engine/base/date_time.h"
#include "engine/base/files.h"
#include "engine/base/type_info.h"

namespace plumbay {
class IJsonProvider;
}

namespace plumbay::ulvas {

struct CachedResourceMeta {
  static void Describe(TypeBuilder<CachedResourceMeta>& type);

  std::optional<std::string> ETag;
  int ExpirationSeconds = 0;      // Counted from the last access; 0 or less is never.
  std::string LastAccessTimeUtc;  // Month/day/year, as in the files already out there.
};

class CacheFolder {
 public:
  CacheFolder(std::filesystem::path folder, std::shared_ptr<const IJsonProvider> json)
      : _folder(std::move(folder)), _json(std::move(json)) {}

  // Reports an id that is not.
  static bool ValidateResourceId(const std::string& id);
  // A file of the folder, never read through a link; an odd entry in its place is set aside and reported.
  static DataFileRead ReadCacheFile(const std::filesystem::path& path);

  // Every write into the folder goes through this: ReplaceFile, unless a test puts in one that holds a write
  // back. Empty, and each new run of the program, brings ReplaceFile back. Any thread may call it.
  using Writer = std::function<std::error_code(const std::filesystem::path&, ByteSpan)>;
  static void SetWriter(Writer writer);

  std::filesystem::path PathOf(const std::string& id) const { return _folder / id; }
  bool Contains(const std::string& id) const;

  void Store(const std::string& id, ByteSpan content, const CachedResourceMeta& meta);
  void Delete(const std::string& id);
  // Looks at the top folder only.
  void ClearUnusedFiles(DateTime now, const std::stop_token& stop);

  // Removes metadata that is corrupt or has lost its resource.
  std::optional<CachedResourceMeta> ReadMeta(const std::string& id);
  void UpdateLastAccessTime(const std::string& id, DateTime now);
  void UpdateExpirationSeconds(const std::string& id, int seconds);

  void WriteCoord(std::string_view text) const;
  std::optional<std::string> ReadCoord() const;
  void DeleteCoord() const;

 private:
  std::filesystem::path MetaPathOf(const std::string& id) const;
  bool WriteMeta(const std::string& id, const CachedResourceMeta& meta) const;
  void DeleteResourceIfExpired(const std::string& id, DateTime now);

  const std::filesystem::path _folder;
  const std::shared_ptr<const IJsonProvider> _json;
  std::recursive_mutex _mutex;
  // The metadata read or written in this run, so that each file is read once: this folder is its only writer.
  mutable std::map<std::string, CachedResourceMeta> _metas;
};

}  // namespace plumbay::ulvas
