// The main thread's side of the cache: it checks ids, and leaves the reading and writing of resources to
// workers.
#pragma once

#include <set>

#include "engine/scene/behaviour.h"
#include "modules/ulvas/cache/cache_folder.h"
#include "modules/ulvas/resources.h"

namespace plumbay::ulvas {

class CacheController : public virtual Tracked {
 public:
  // Starts clearing out what has expired.
  explicit CacheController(std::shared_ptr<const IJsonProvider> json);

  bool IsResourceCached(const std::string& id) const;
  // From the call of CacheResource until the frame after its writes.
  bool IsCachingResource(const std::string& id) const { return _cachingResources.contains(id); }
  void CacheResource(const std::string& id, Bytes content, CachedResourceMeta meta);
  void ClearCachedResource(const std::string& id);

  std::optional<CachedResourceMeta> GetCachedResourceMeta(const std::string& id);
  void UpdateResourceExpirationSeconds(const std::string& id, int seconds);

  std::optional<std::string> ProvideResourcePath(const std::string& id) const;
  PathsById ProvideResourcePath(const ResourceIds& ids, ResourceIds& failedIds) const;
  // Calls `onRead` exactly once, with nothing on failure: at once when there is no such file. 0 is no
  // time-out.
  void ProvideResourceAsBytesArray(const std::string& id, int timeOutSeconds,
                                   std::function<void(std::optional<Bytes>)> onRead);
  // Hands over those that could be read.
  Routine ProvideResourcesAsDictionary(ResourceIds ids, int timeOutSeconds, Receiver<BytesById> onComplete);

  void CacheCoord(std::string_view text) { _folder->WriteCoord(text); }
  std::optional<std::string> GetCoordsContent() const { return _folder->ReadCoord(); }
  void ClearCoordsContent() { _folder->DeleteCoord(); }

 private:
  std::shared_ptr<CacheFolder> _folder;  // Shared with the workers.
  std::multiset<std::string> _cachingResources;
  std::set<std::string> _clearedWhileCaching;  // The write under way would bring these back.
  RoutineScope _timeOuts;
};

}  // namespace plumbay::ulvas
