#include "modules/ulvas/cache/cache_controller.h"

#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "modules/ulvas/analytics.h"

namespace plumbay::ulvas {
namespace {

// The worker and the time-out race to answer; only the first is heard.
struct PendingRead {
  void Answer(std::optional<Bytes> bytes) {
    TimeOut.Stop();
    if (const auto onRead = std::exchange(OnRead, nullptr)) onRead(std::move(bytes));
  }

  std::function<void(std::optional<Bytes>)> OnRead;
  RoutineHandle TimeOut;
};

Routine FailAfter(int seconds, std::shared_ptr<PendingRead> read) {
  co_await RealSeconds(seconds);
  read->Answer(std::nullopt);
}

}  // namespace

CacheController::CacheController(std::shared_ptr<const IJsonProvider> json)
    : _folder(
          std::make_shared<CacheFolder>(Application::PersistentDataPath() / "ulvas_cache", std::move(json))) {
  Workers::Run([folder = _folder, now = Clock::UtcNow()](const std::stop_token& stop) {
    folder->ClearUnusedFiles(now, stop);
  });
}

bool CacheController::IsResourceCached(const std::string& id) const {
  return CacheFolder::ValidateResourceId(id) && _folder->Contains(id);
}

void CacheController::CacheResource(const std::string& id, Bytes content, CachedResourceMeta meta) {
  if (!CacheFolder::ValidateResourceId(id)) return;
  _cachingResources.insert(id);
  _clearedWhileCaching.erase(id);
  const Action onStored = Guarded(this, [this, id] {
    _cachingResources.extract(id);
    if (_clearedWhileCaching.erase(id) != 0) ClearCachedResource(id);
  });
  Workers::Run([folder = _folder, id, content = std::move(content), meta = std::move(meta), onStored] {
    folder->Store(id, content, meta);
    MainThread::Post(onStored);
  });
}

void CacheController::ClearCachedResource(const std::string& id) {
  if (IsCachingResource(id)) _clearedWhileCaching.insert(id);
  if (CacheFolder::ValidateResourceId(id)) _folder->Delete(id);
}

std::optional<CachedResourceMeta> CacheController::GetCachedResourceMeta(const std::string& id) {
  return CacheFolder::ValidateResourceId(id) ? _folder->ReadMeta(id) : std::nullopt;
}

void CacheController::UpdateResourceExpirationSeconds(const std::string& id, int seconds) {
  if (CacheFolder::ValidateResourceId(id)) _folder->UpdateExpirationSeconds(id, seconds);
}

std::optional<std::string> CacheController::ProvideResourcePath(const std::string& id) const {
  return IsResourceCached(id) ? std::optional(_folder->PathOf(id).string()) : std::nullopt;
}

PathsById CacheController::ProvideResourcePath(const ResourceIds& ids, ResourceIds& failedIds) const {
  PathsById paths;
  for (const std::string& id : ids) {
    if (auto path = ProvideResourcePath(id)) {
      paths[id] = std::move(*path);
    } else {
      failedIds.push_back(id);
    }
  }
  return paths;
}

void CacheController::ProvideResourceAsBytesArray(const std::string& id, int timeOutSeconds,
                                                  std::function<void(std::optional<Bytes>)> onRead) {
  if (!IsResourceCached(id)) return onRead(std::nullopt);
  auto read = std::make_shared<PendingRead>(PendingRead{std::move(onRead)});
  if (timeOutSeconds > 0) read->TimeOut = _timeOuts.Start(FailAfter(timeOutSeconds, read));

  Workers::Run(
      [folder = _folder, id, read = std::move(read), owner = GetLifetime(), now = Clock::UtcNow()]() mutable {
        DataFileRead cached = CacheFolder::ReadCacheFile(folder->PathOf(id));
        std::optional<Bytes> bytes = std::move(cached.Content);
        const bool wasRead = bytes.has_value();
        if (!wasRead && cached.Odd.empty()) {
          Analytics::SendGameHandledException(GameHandledException::write_exception, id,
                                              "Cannot read the resource");
        }
        // `read` is moved along, so that the caller's callback is also destroyed on the main thread.
        MainThread::Post([read = std::move(read), owner, bytes = std::move(bytes)]() mutable {
          if (owner.IsAlive()) read->Answer(std::move(bytes));
        });
        if (wasRead) folder->UpdateLastAccessTime(id, now);
      });
}

Routine CacheController::ProvideResourcesAsDictionary(ResourceIds ids, int timeOutSeconds,
                                                      Receiver<BytesById> onComplete) {
  struct Batch {
    BytesById Read;
    size_t Answers = 0;
  };
  const auto batch = std::make_shared<Batch>();
  for (const std::string& id : ids) {
    ProvideResourceAsBytesArray(id, timeOutSeconds, [batch, id](std::optional<Bytes> bytes) {
      if (bytes) batch->Read[id] = std::move(*bytes);
      ++batch->Answers;
    });
  }
  while (batch->Answers < ids.size()) co_await NextFrame();
  onComplete(batch->Read);
}

}  // namespace plumbay::ulvas
