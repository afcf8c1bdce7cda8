// The award pictures of AwardsManager: each a one-sprite bundle of the cached-content service, loaded once
// with a count of its users. A failure is told as "awards_download_error"; a picture whose download used its
// tries is not asked for again in the run, since every view that shows it would ask.
#include "engine/assets/bundle.h"
#include "engine/base/format.h"
#include "engine/scene/frame_time.h"
#include "modules/awards/awards_manager.h"
#include "modules/awards/awards_meta_manager.h"
#include "modules/zocs/content_provider.h"

namespace plumbay::awards {
namespace {

constexpr int ContentPriority = 0;

// Folder completes the picture's path, and CrcIndex picks its checksum from the award's record.
// The two must match, or the download would be checked against the other picture's sum.
struct ResourceKind {
  std::string_view Folder;
  int CrcIndex;
};

// A value outside the two known kinds gives nothing, and the callers then do nothing.
std::optional<ResourceKind> KindOf(AwardResourceType type) {
  switch (type) {
    case AwardResourceType::Thumbnail:
      return ResourceKind{"thumbnail", 0};
    case AwardResourceType::Fullscreen:
      return ResourceKind{"full_screen", 1};
  }
  return std::nullopt;
}

// Requesters may pass empty functions, and calling one would throw.
void CallAll(const std::vector<std::function<void()>>& callbacks) {
  for (const auto& callback : callbacks) {
    if (callback) callback();
  }
}

}  // namespace

// The result, such as "abc/thumbnail" for a Res of "abc", is the key of the loading, loaded and
// unavailable collections. Awards with the same Res therefore share one picture and one download.
std::string AwardsManager::GetContentRelativePath(const AwardsCatalogResponseAwardModel& record,
                                                  std::string_view folder) {
  return record.Res() + "/" + std::string(folder);
}

void AwardsManager::ProvideSprite(uint32_t awardId, AwardResourceType type,
                                  std::function<void(Ref<Sprite>)> callback, std::function<void()> onFailed) {
  if (const auto kind = KindOf(type)) {
    ProvideSprite(awardId, std::string(kind->Folder), kind->CrcIndex, std::move(callback),
                  std::move(onFailed));
  }
}

// Tries the cheapest answer first: known as unavailable, already loaded, already loading, and only
// then a new load. Either callback may run before this returns. Each sprite handed out counts as
// one user, to be given back through ReleaseSprite.
void AwardsManager::ProvideSprite(uint32_t awardId, const std::string& folder, int crcIndex,
                                  std::function<void(Ref<Sprite>)> callback, std::function<void()> onFailed) {
  const auto record = _metaManager ? _metaManager->ProvideResponseAwardModel(awardId) : nullptr;
  if (folder.empty() || !record) {
    if (onFailed) onFailed();
    return;
  }
  const std::string path = GetContentRelativePath(*record, folder);
  if (_unavailableSprites.contains(path)) {
    if (onFailed) onFailed();
    return;
  }
  if (const auto loaded = _loadedSprites.find(path); loaded != _loadedSprites.end()) {
    // A copy, because the callback may call back in and change the map that the iterator points
    // into.
    const Ref<Sprite> sprite = loaded->second;
    const auto usage = std::ranges::find_if(_loadedSpritesUsages, [&](const auto& entry) {
      return sprite && entry.first && entry.first.Get() == sprite.Get();
    });
    if (usage != _loadedSpritesUsages.end()) {
      ++usage->second;
      if (callback) callback(sprite);
      return;
    }
    // ReleaseSprite drops the usage entry but leaves the path here. A path without a usage entry
    // is thus a picture already unloaded: it is forgotten and loaded again.
    _loadedSprites.erase(loaded);
  }
  // Joins the load under way: three views asking together cause one request with three
  // subscribers. A load started by CacheSprite is joined the same way and then delivers its
  // sprite.
  if (const auto pending = _loadingSprites.find(path); pending != _loadingSprites.end()) {
    pending->second.OnSuccess.push_back(std::move(callback));
    pending->second.OnFailed.push_back(std::move(onFailed));
    ++pending->second.Subscribers;
    return;
  }
  Load(path, record->GetCrc(static_cast<std::size_t>(crcIndex)),
       {.OnSuccess = {std::move(callback)},
        .OnFailed = {std::move(onFailed)},
        .Subscribers = 1,
        .AwardId = awardId});
}

void AwardsManager::CacheSprite(uint32_t awardId, AwardResourceType type) {
  if (const auto kind = KindOf(type)) CacheSprite(awardId, std::string(kind->Folder), kind->CrcIndex);
}

void AwardsManager::CacheSprite(uint32_t awardId, const std::string& folder, int crcIndex) {
  const auto record =
      awardId == 0 || !_metaManager ? nullptr : _metaManager->ProvideResponseAwardModel(awardId);
  if (folder.empty() || !record) return;
  const std::string path = GetContentRelativePath(*record, folder);
  // Nothing is gained by a second request for a path that is loading, or for one that failed on
  // the server in this run.
  if (_loadingSprites.contains(path) || _unavailableSprites.contains(path)) return;
  // A copy on disk is all that caching asks for: reading it would unpack a picture that nobody shows, once
  // for every trophy or cup that names it.
  if (_zocs && _zocs->CacheController.ContentCached(path)) return;
  // Carries no callbacks, so OnBundle unloads the bundle without making a sprite, unless
  // ProvideSprite joined in the meantime.
  Load(path, record->GetCrc(static_cast<std::size_t>(crcIndex)), {.AwardId = awardId});
}

// The award must not be null. The callback hears of failure too, with a null sprite, and gets the
// award back so that one function can serve several awards.
void AwardsManager::RequestAwardSprite(
    const std::shared_ptr<AbstractAwardModel>& award, AwardResourceType type,
    std::function<void(const std::shared_ptr<AbstractAwardModel>&, Ref<Sprite>)> callback) {
  const Ref<AwardsManager> self(this);
  ProvideSprite(
      award->AwardId(), type,
      [award, callback](Ref<Sprite> sprite) {
        if (callback) callback(award, std::move(sprite));
      },
      [self, award, callback] {
        // Only the report needs the manager; the callback is still told when the manager is gone.
        if (self) self->AwardLoadFail(award->Type(), award->AwardId());
        if (callback) callback(award, nullptr);
      });
}

void AwardsManager::Load(const std::string& path, uint32_t crc, SpriteRequest request) {
  request.StartSeconds = Time::Now();
  // Registered before the request, since both answers look the path up here and may come within
  // the call. An existing entry would be overwritten with its callbacks, so callers check for one
  // first.
  _loadingSprites[path] = std::move(request);
  const Ref<AwardsManager> self(this);
  // _metaManager is used without a test because callers reach this point only with a record that
  // it supplied. If the manager is gone when the bundle arrives, the bundle is unloaded on the
  // spot.
  _zocs->RequestContent({.RelativePath = path,
                         .OnSuccess =
                             [self, path](const Ref<Bundle>& bundle) {
                               if (self) {
                                 self->OnBundle(path, bundle);
                               } else if (bundle) {
                                 bundle->Unload(Bundle::Objects::Keep);
                               }
                             },
                         .OnFailed =
                             [self, path](const ZOCSContentFailure& failure) {
                               if (self) self->OnBundleFailed(path, failure);
                             },
                         .CacheAvailable = true,
                         .Crc = crc,
                         .CdnCollection = _metaManager->ProvideCdns(),
                         .Priority = ContentPriority,
                         .InternetCheck = true,
                         .TimeOutSeconds = 0,
                         .FirstByteDownloadedTimeOutSeconds = AwardsRequests::FirstByteTimeoutSeconds,
                         .DownloadedBytesChangedTimeoutSeconds = AwardsRequests::StallTimeoutSeconds});
}

void AwardsManager::OnBundle(const std::string& path, const Ref<Bundle>& bundle) {
  const auto pending = _loadingSprites.find(path);
  // No request is waiting for this path, but the bundle still has to be unloaded.
  if (pending == _loadingSprites.end()) {
    if (bundle) bundle->Unload(Bundle::Objects::Keep);
    return;
  }
  // The request is dropped before any requester hears of it, so that a requester may call back in.
  SpriteRequest request = std::move(pending->second);
  _loadingSprites.erase(pending);
  // A subscriber who passed an empty callback is counted but can't take the sprite, so at least
  // one real callback is needed as well.
  const bool wanted = request.Subscribers > 0 &&
                      std::ranges::any_of(request.OnSuccess,
                                          [](const auto& callback) { return static_cast<bool>(callback); });
  if (!wanted) {
    if (bundle) bundle->Unload(Bundle::Objects::Keep);
    return;
  }
  Ref<Sprite> sprite;
  try {
    const std::vector<std::string> names = bundle ? bundle->Assets().Names() : std::vector<std::string>{};
    // A missing bundle counts as zero assets and fails here too. Later code can therefore rely on
    // a bundle with exactly one name.
    if (names.size() != 1) {
      if (bundle) bundle->Unload(Bundle::Objects::Destroy);
      ReportPictureFailure(request, AwardsLoadFailReason::content,
                           Format("The bundle holds {0} assets", names.size()));
      CallAll(request.OnFailed);
      return;
    }
    sprite = bundle->Assets().Load<Sprite>(names.front());
    // The bundle goes but the sprite loaded from it stays; ReleaseSprite unloads that one later.
    bundle->Unload(Bundle::Objects::Keep);
  } catch (const std::exception& error) {
    // The path isn't marked unavailable, so the next request tries again, with the cached content
    // invalidated first.
    _zocs->InvalidateContent(path);
    if (bundle) bundle->Unload(Bundle::Objects::Keep);
    ReportPictureFailure(request, AwardsLoadFailReason::content, error.what());
    CallAll(request.OnFailed);
    return;
  }
  // The asset loaded without an error but isn't a sprite. The bundle was already unloaded above,
  // so only the content is invalidated.
  if (!sprite) {
    _zocs->InvalidateContent(path);
    ReportPictureFailure(request, AwardsLoadFailReason::content, "The bundle's asset is no sprite");
    CallAll(request.OnFailed);
    return;
  }
  _loadedSprites[path] = sprite;
  // Starts with everyone who joined: three subscribers need three releases. It is entered before
  // the callbacks run, so a requester that releases at once finds its count.
  _loadedSpritesUsages.emplace_back(sprite, request.Subscribers);
  for (const auto& callback : request.OnSuccess) {
    if (callback) callback(sprite);
  }
}

void AwardsManager::OnBundleFailed(const std::string& path, const ZOCSContentFailure& failure) {
  const auto pending = _loadingSprites.find(path);
  if (pending == _loadingSprites.end()) return;
  const SpriteRequest request = std::move(pending->second);
  _loadingSprites.erase(pending);
  // Offline, no server was asked: the picture is fetched when it is next wanted.
  if (!failure.IsOffline) {
    // Marked before the callbacks run: a requester that asks again from its failure callback is
    // refused at once instead of starting another download.
    _unavailableSprites.insert(path);
    ReportPictureFailure(request, AwardsLoadFailReason::server, failure.Message);
  }
  CallAll(request.OnFailed);
}

void AwardsManager::ReportPictureFailure(const SpriteRequest& request, AwardsLoadFailReason reason,
                                         std::string_view message) {
  // The time since Load is passed in whole seconds, cut rather than rounded: 3.7 becomes 3.
  Analytics::DownloadError(static_cast<int>(request.AwardId), reason, message,
                           static_cast<int>(Time::Now() - request.StartSeconds));
}

// Gives back one use. With a count of 2, the first call leaves 1 and the second removes the entry
// and unloads the sprite. A null sprite, or one without a usage entry, is ignored.
void AwardsManager::ReleaseSprite(const Ref<Sprite>& sprite) {
  if (!sprite) return;
  const auto usage = std::ranges::find_if(_loadedSpritesUsages, [&](const auto& entry) {
    return entry.first && entry.first.Get() == sprite.Get();
  });
  if (usage == _loadedSpritesUsages.end()) return;
  if (usage->second > 0) --usage->second;
  if (usage->second > 0) return;
  _loadedSpritesUsages.erase(usage);
  Bundle::UnloadAsset(*sprite);
}

// Zero for a null sprite and for one that is not, or no longer, counted.
int AwardsManager::SpriteUsages(const Ref<Sprite>& sprite) const {
  const auto usage = std::ranges::find_if(_loadedSpritesUsages, [&](const auto& entry) {
    return sprite && entry.first && entry.first.Get() == sprite.Get();
  });
  return usage == _loadedSpritesUsages.end() ? 0 : usage->second;
}

}  // namespace plumbay::awards
