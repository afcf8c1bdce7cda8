#include "modules/ulvas/cache/cache_folder.h"

#include "engine/base/global.h"
#include "modules/core/data/cache_entry.h"
#include "modules/core/json/json_provider.h"
#include "modules/ulvas/analytics.h"

namespace plumbay::ulvas {
namespace {

namespace fs = std::filesystem;
using enum GameHandledException;

constexpr const char* MetaExtension = ".zom";
constexpr const char* CoordFileName = "coord";

struct WriterSlot {
  std::mutex Mutex;
  CacheFolder::Writer Writer;
};

void ReportOddEntry(const fs::path& entry, const std::string& what) {
  Analytics::SendGameHandledException(no_file, entry.string(), what);
}

std::error_code Write(const fs::path& path, ByteSpan bytes) {
  auto& slot = Global<WriterSlot>();
  CacheFolder::Writer writer;
  {
    const std::lock_guard lock(slot.Mutex);
    writer = slot.Writer;
  }
  ClearCacheEntry(path, "[ulvas]", ReportOddEntry);
  return writer ? writer(path, bytes) : ReplaceFile(path, bytes);
}

bool Succeeded(std::error_code error, GameHandledException reason, const std::string& object) {
  if (error) Analytics::SendGameHandledException(reason, object, error.message());
  return !error;
}

std::error_code Remove(const fs::path& path) { return RemoveEntry(path); }

bool Exists(const fs::path& path) { return EntryType(path) != fs::file_type::not_found; }

const char* FaultOfId(const std::string& id) {
  if (id.empty()) return "Validate resource id failed - resourceId is null or empty";
  if (id.ends_with(MetaExtension)) return "Resource can't have format .zom";
  if (fs::path(id).lexically_normal() == CoordFileName)
    return "Resource id cant be equal to coords filename: coord";
  if (!StaysInsideFolder(id)) return "Resource id leads out of the cache folder";
  return nullptr;
}

}  // namespace

void CachedResourceMeta::Describe(TypeBuilder<CachedResourceMeta>& type) {
  type.Field("ETag", &CachedResourceMeta::ETag)
      .Field("ExpirationSeconds", &CachedResourceMeta::ExpirationSeconds)
      .Field("LastAccessTimeUtc", &CachedResourceMeta::LastAccessTimeUtc);
}

bool CacheFolder::ValidateResourceId(const std::string& id) {
  const char* fault = FaultOfId(id);
  if (fault) Analytics::SendGameHandledException(invalid_value, id, fault);
  return !fault;
}

void CacheFolder::SetWriter(Writer writer) {
  auto& slot = Global<WriterSlot>();
  const std::lock_guard lock(slot.Mutex);
  slot.Writer = std::move(writer);
}

DataFileRead CacheFolder::ReadCacheFile(const fs::path& path) {
  DataFileRead read = ReadDataFile(path, "[ulvas]");
  if (!read.Odd.empty()) ReportOddEntry(path, read.Odd);
  return read;
}

bool CacheFolder::Contains(const std::string& id) const { return IsRegularFile(PathOf(id)); }

void CacheFolder::Store(const std::string& id, ByteSpan content, const CachedResourceMeta& meta) {
  const std::lock_guard lock(_mutex);
  const ResourceState state = Contains(id) ? ResourceState::updated : ResourceState::downloaded;
  // Content first: an old tag on new bytes costs a download, but a new tag on old bytes would pass as
  // current.
  if (Succeeded(Write(PathOf(id), content), write_exception, id) && WriteMeta(id, meta)) {
    Analytics::SendResourceStateChanged(id, state);
  }
}

void CacheFolder::Delete(const std::string& id) {
  const std::lock_guard lock(_mutex);
  _metas.erase(id);
  const std::error_code error = Remove(MetaPathOf(id));
  Succeeded(error ? error : Remove(PathOf(id)), delete_exeption, id);
  Analytics::SendResourceStateChanged(id, ResourceState::invalidated);
}

void CacheFolder::ClearUnusedFiles(DateTime now, const std::stop_token& stop) {
  const Folder folder(_folder);
  if (!folder.IsOpen()) return;
  for (const Folder::Entry& entry : folder.Entries()) {
    if (stop.stop_requested()) break;
    const std::string& name = entry.Name;
    if (!name.ends_with(CoordFileName) && !name.ends_with(MetaExtension)) DeleteResourceIfExpired(name, now);
  }
}

void CacheFolder::DeleteResourceIfExpired(const std::string& id, DateTime now) {
  const std::lock_guard lock(_mutex);
  const auto meta = ReadMeta(id);
  if (!meta || meta->ExpirationSeconds <= 0) return;
  const auto lastAccess = DateTime::Parse(meta->LastAccessTimeUtc);
  if (!lastAccess || (now - *lastAccess).TotalSeconds() < meta->ExpirationSeconds) return;
  _metas.erase(id);
  const std::error_code error = Remove(PathOf(id));
  if (Succeeded(error ? error : Remove(MetaPathOf(id)), delete_exeption, PathOf(id))) {
    Analytics::SendResourceStateChanged(id, ResourceState::deleted_expired);
  }
}

std::optional<CachedResourceMeta> CacheFolder::ReadMeta(const std::string& id) {
  const std::lock_guard lock(_mutex);
  const fs::path path = MetaPathOf(id);
  if (!Exists(path)) {
    _metas.erase(id);
    return std::nullopt;
  }
  if (Contains(id)) {
    if (const auto known = _metas.find(id); known != _metas.end()) return known->second;
    const DataFileRead read = ReadCacheFile(path);
    if (!read.Content && read.Odd.empty()) {
      Analytics::SendGameHandledException(read_exception, id, "Cannot read " + path.string());
    }
    if (!read.Content || read.Content->empty()) return std::nullopt;
    try {
      auto meta = _json->FromJson<std::optional<CachedResourceMeta>>(std::string(AsText(*read.Content)));
      if (meta) _metas[id] = *meta;
      return meta;
    } catch (const JsonError& error) {
      Analytics::SendGameHandledException(parse_error, id, error.what());
    }
  }
  _metas.erase(id);
  Succeeded(Remove(path), read_exception, id);
  return std::nullopt;
}

void CacheFolder::UpdateLastAccessTime(const std::string& id, DateTime now) {
  const std::lock_guard lock(_mutex);
  if (!Contains(id)) return;
  CachedResourceMeta meta = ReadMeta(id).value_or(CachedResourceMeta());
  meta.LastAccessTimeUtc = now.ToString();
  WriteMeta(id, meta);
}

void CacheFolder::UpdateExpirationSeconds(const std::string& id, int seconds) {
  const std::lock_guard lock(_mutex);
  auto meta = ReadMeta(id);
  if (meta && std::exchange(meta->ExpirationSeconds, seconds) != seconds) WriteMeta(id, *meta);
}

fs::path CacheFolder::MetaPathOf(const std::string& id) const { return PathOf(id + MetaExtension); }

bool CacheFolder::WriteMeta(const std::string& id, const CachedResourceMeta& meta) const {
  _metas.erase(id);
  if (!Succeeded(Write(MetaPathOf(id), AsBytes(_json->ToJson(meta))), write_exception, id)) return false;
  _metas[id] = meta;
  return true;
}

void CacheFolder::WriteCoord(std::string_view text) const {
  if (!Succeeded(MakeFolders(_folder), write_exception, CoordFileName)) return;
  Succeeded(Write(PathOf(CoordFileName), AsBytes(text)), write_exception, PathOf(CoordFileName));
}

std::optional<std::string> CacheFolder::ReadCoord() const {
  const fs::path path = PathOf(CoordFileName);
  const DataFileRead read = ReadCacheFile(path);
  if (!read.Content && read.Odd.empty() && Exists(path))
    Analytics::SendGameHandledException(no_file, path, "Cannot read " + path.string());
  if (!read.Content) return std::nullopt;
  return std::string(AsText(*read.Content));
}

void CacheFolder::DeleteCoord() const {
  Succeeded(Remove(PathOf(CoordFileName)), delete_exeption, PathOf(CoordFileName));
}

}  // namespace plumbay::ulvas
