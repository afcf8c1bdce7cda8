/*
 * Holds the set of listed paths in memory and mirrors it as a whole into one index file through
 * the binary data provider. The constructor fills the set from the file, and lookups are answered
 * from memory alone. A change rewrites the file while the mutex is still held, so two saves cannot
 * overlap or land in the wrong order. After a failed save the set is ahead of the file until a
 * later change is saved.
 */
#include "modules/zocs/cached_content_provider.h"

#include "modules/core/data/file_binary_data_provider.h"
#include "modules/serializer/serializer.h"
#include "modules/zocs/analytics.h"

namespace plumbay::zocs {

struct ZOCSCachedContentData {
  std::vector<std::string> CachedData;
};

}  // namespace plumbay::zocs

namespace plumbay::MirelSerializer {

template <>
struct Table<zocs::ZOCSCachedContentData> : RecordTable<zocs::ZOCSCachedContentData, 1> {
  static constexpr std::tuple Fields{Field<Array<std::string>>(1, &zocs::ZOCSCachedContentData::CachedData)};
};

}  // namespace plumbay::MirelSerializer

namespace plumbay::zocs {
namespace {

using IndexContainer =
    MirelSerializer::GeneratedContainer<ZOCSCachedContentData, 1, MirelSerializer::Generation::V1>;

void Report(GameHandledException reason, std::string_view message) {
  SendGameHandledException(reason, "CachedContentProvider", message);
}

}  // namespace

CachedContentProvider::CachedContentProvider(std::shared_ptr<IBinaryDataProvider> binaryDataProvider)
    : _binaryDataProvider(std::move(binaryDataProvider)) {
  // An exception here leaves the set empty, so the provider still starts and content is fetched
  // anew.
  try {
    ReadIndex();
  } catch (const std::exception&) {
    Report(GameHandledException::read_exception, "Issue with retrieving file");
  }
}

bool CachedContentProvider::HasContent(const std::string& relativePath) const {
  const std::lock_guard lock(_mutex);
  return _cachedContent.contains(relativePath);
}

void CachedContentProvider::AddContent(const std::string& relativePath) {
  const std::lock_guard lock(_mutex);
  // A path already listed changes nothing, and the file is not rewritten.
  if (_cachedContent.insert(relativePath).second) OnPersistantDataUpdated();
}

void CachedContentProvider::RemoveContent(const std::string& relativePath) {
  const std::lock_guard lock(_mutex);
  if (_cachedContent.erase(relativePath) > 0) OnPersistantDataUpdated();
}

std::filesystem::path CachedContentProvider::GetContentPath(const std::string& relativePath) const {
  // Content lies in the same folder as the index, which is why ValidatePath refuses the index's
  // own name.
  return _binaryDataProvider->GetSaveKey(relativePath);
}

void CachedContentProvider::ReadIndex() {
  // An odd entry in the index's place is set aside and reported before the read, which then finds none.
  ClearCacheName(_binaryDataProvider->GetSaveKey(IndexFileName));
  const std::optional<Bytes> bytes = _binaryDataProvider->GetData(IndexFileName);
  // Having no index yet, as on a first start, is not a failure and is not reported.
  if (!bytes) return;
  if (bytes->empty()) return Report(GameHandledException::no_data, "data is null or empty");
  ZOCSCachedContentData data;
  std::string reportedBySerializer;
  IndexContainer::DeserializeContainerSafe(*bytes, data, reportedBySerializer);
  _cachedContent.insert(data.CachedData.begin(), data.CachedData.end());
}

// The caller holds _mutex, which is not recursive, so nothing here may call HasContent, AddContent
// or RemoveContent. The set is ordered, so the same paths give the same list whatever order they
// came in.
void CachedContentProvider::OnPersistantDataUpdated() {
  const ZOCSCachedContentData data{{_cachedContent.begin(), _cachedContent.end()}};
  Bytes bytes;
  std::string reportedBySerializer;
  ClearCacheName(_binaryDataProvider->GetSaveKey(IndexFileName));
  if (!IndexContainer::SerializeContainerSafe(data, bytes, reportedBySerializer) ||
      !_binaryDataProvider->SaveData(IndexFileName, bytes)) {
    Report(GameHandledException::write_exception, "issue with updating file");
  }
}

}  // namespace plumbay::zocs
