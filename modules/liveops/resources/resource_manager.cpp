/*
 * Queues the packs that events lack or hold in an older version and downloads them one at a time
 * into the cache. DownloadDependencies fills _eventsToLoad; InnerStartDownload picks an event and
 * runs a chain of steps: connection, CDN list, CDN address, disk space, download. A chain that
 * succeeds starts the next one, while a failed one ends in OnDownloadError and waits for Retry or
 * a new start. _isLoading keeps chains from overlapping, and _currentEvent is an id because the
 * queue may change before an answer comes. The remaining methods read, update and clear stored
 * packs.
 */
#include "modules/liveops/resources/resource_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/data/data_provider.h"
#include "modules/core/screen/screen_utils.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/data/live_ops_stored_record.h"
#include "modules/liveops/integration/live_ops_constants.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/liveops/utils/live_ops_sprites.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/localization/files/localization_files.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/zor/hash_value.h"
#include "modules/zor/zor_package_parser.h"

namespace plumbay {

namespace {
using enum LiveOpsResourceType;
using State = EventToDownload::DownloadState;
constexpr std::int64_t BytesPerMegabyte = 1048576;

std::string Category(LiveOpsResourceType type) {
  switch (type) {
    case ResourcePack:
      return "resources";
    case LevelsPack:
      return "levels";
    case Localization:
      return "localization";
    case Banner:
      return "banner";
  }
  // Reached only by a value outside the four kinds, such as one cast from a number.
  throw std::out_of_range("resourceType");
}

// CDN paths are joined as text: one "/" between them.
std::string JoinUrl(const std::string& base, const std::string& path) {
  if (base.ends_with('/') || path.starts_with('/')) return base + path;
  return base + "/" + path;
}

bool IsVersionStamp(const std::string& text) {
  return DateTime::ParseExact(text, LiveOpsConstants::DateTimeServerFormat).has_value();
}
}  // namespace

// Follows from the packages still waiting, so it changes as they are removed. Update means that an
// older version of each waiting pack is stored; one pack with no stored version makes it Progress.
// A banner to update beside a levels pack never fetched gives Progress.
EventToDownload::DownloadState EventToDownload::State() const {
  if (Packages.empty()) return DownloadState::Complete;
  const bool allUpdates = std::ranges::all_of(Packages, &PackageData::IsUpdate);
  return allUpdates ? DownloadState::Update : DownloadState::Progress;
}

void EventToDownload::StartDownload() {
  // Only the first call counts. An event that began with a new banner and an updated levels pack
  // has State Update once the banner is stored, yet its IsUpdate stays false and its start time is
  // kept.
  if (std::exchange(_isStarted, true)) return;
  IsUpdate = State() == DownloadState::Update;
  StartDownloadTime = LiveOpsTimeManager::Now();
}

std::string LiveOps::PackageFallbackData::Members() const {
  return Format(",\"Time1s\":{0},\"Id\":\"{1}\",\"InternalFallBackData\":{2}", Time1s, Id,
                InternalFallBackData ? InternalFallBackData->ToString() : "null");
}

void ResourceManagerData::Describe(TypeBuilder<ResourceManagerData>& type) {
  type.Field("CdnHash", &ResourceManagerData::CdnHash)
      .Field("Cdn", &ResourceManagerData::Cdn)
      .Field("CdnIndex", &ResourceManagerData::CdnIndex);
}

// Members are initialised in the order in which the class declares them, so _dataProvider must
// stay declared before _cache, and _cache before _zor and _bundles. Both readers share this one
// cache manager and so look in the same folder.
LiveOpsResourceManager::LiveOpsResourceManager(std::shared_ptr<IDataProvider> dataProvider,
                                               std::shared_ptr<LiveOpsSubControllerBackendApi> backend,
                                               std::string cdnUrl,
                                               std::function<std::int64_t()> freeDiskBytes,
                                               std::filesystem::path packFolder, Callbacks callbacks)
    : _dataProvider(std::move(dataProvider)),
      _backend(std::move(backend)),
      _cdnUrl(std::move(cdnUrl)),
      _freeDiskBytes(std::move(freeDiskBytes)),
      _callbacks(std::move(callbacks)),
      _cache(std::make_shared<LiveOps::CacheManager>(std::move(packFolder), _dataProvider)),
      _zor(_cache),
      _bundles(_cache) {
  _data = ReadLiveOpsRecord<ResourceManagerData>(*_dataProvider, std::string(SaveKey))
              .value_or(ResourceManagerData{});
}

void LiveOpsResourceManager::Save() { _dataProvider->SetValue(SaveKey, _data); }

std::optional<std::string> LiveOpsResourceManager::CdnUrl() const {
  // The index comes from a stored record and the list may be empty, so both are checked before the
  // list is read.
  if (_data.Cdn.empty() || _data.CdnIndex < 0 || _data.CdnIndex >= static_cast<int>(_data.Cdn.size())) {
    return std::nullopt;
  }
  return _data.Cdn[static_cast<std::size_t>(_data.CdnIndex)];
}

std::optional<EventToDownload> LiveOpsResourceManager::GetEventToDownload(
    const LiveOpsEventConfig& config) const {
  EventToDownload event;
  event.Id = config.id;
  event.AnalyticsId = config.analytics_id;
  // The order here is the order of download, as Download takes the front package first: the banner
  // comes first and the levels pack last.
  const std::pair<LiveOpsResourceType, const std::optional<LiveOpsConfigResource>*> packs[] = {
      {Banner, &config.banner_pack},
      {ResourcePack, &config.resource_pack},
      {Localization, &config.localization},
      {LevelsPack, &config.level_pack}};
  for (const auto& [type, pack] : packs) {
    // A pack that the event does not have counts as up to date, so listeners hear of it at once
    // and need not wait for it.
    if (!*pack) {
      event.UpToDatePackages.push_back(type);
      continue;
    }
    // A stamp that cannot be compared names no version: such a pack is left alone and reported.
    if (!IsVersionStamp((*pack)->updated_at)) {
      // The pack goes into neither list, so it is neither downloaded nor announced to
      // OnPackageDownloaded.
      LiveOpsAnalytics::LiveopsDownloadError(
          config.analytics_id, config.id, LiveOpsAnalytics::FailReason::config_error,
          PackId{type, (*pack)->id}.ToString() + " updated_at " + (*pack)->updated_at, 0);
      continue;
    }
    const std::optional<std::string> stored = _cache->GetVersion(PackId{type, (*pack)->id}.FileName());
    // Only a result of 1 queues the pack. Both sides can be compared here: the configured stamp
    // was checked above, and GetVersion gives a stamp that parses or nothing, which becomes the
    // empty text.
    if (LiveOpsUtils::TimeVersionCompare(stored.value_or(""), (*pack)->updated_at,
                                         LiveOpsConstants::DateTimeServerFormat) != 1) {
      event.UpToDatePackages.push_back(type);
      continue;
    }
    // A stored version marks the package as an update, which Download stages beside the old file
    // rather than writing over it.
    PackageData package;
    package.ResourceType = type;
    package.RequiredResource = **pack;
    package.IsUpdate = stored.has_value();
    package.Size = (*pack)->size;
    event.Packages.push_back(std::move(package));
  }
  event.TotalPackagesCount = static_cast<int>(event.Packages.size());
  return event;
}

void LiveOpsResourceManager::DownloadDependencies(
    const std::vector<std::shared_ptr<LiveOpsEventConfig>>& entries) {
  // The first entry is the current event and goes to the front of the queue; the others are added
  // behind in their given order.
  for (std::size_t index = 0; index < entries.size(); ++index)
    DownloadDependencies(entries[index].get(), index == 0);
}

void LiveOpsResourceManager::DownloadDependencies(const LiveOpsEventConfig* eventConfig, bool isCurrent) {
  if (!eventConfig) throw std::invalid_argument("eventConfig");
  std::optional<EventToDownload> made = GetEventToDownload(*eventConfig);
  EventToDownload& event = *made;
  for (const LiveOpsResourceType type : event.UpToDatePackages) {
    if (_callbacks.OnPackageDownloaded) _callbacks.OnPackageDownloaded(event, type);
  }
  // The older version on disk can be used already, so these packs are announced before their
  // download. Download leaves them out of its own announcement for that reason.
  for (const PackageData& package : event.Packages) {
    if (package.IsUpdate && _callbacks.OnPackageDownloaded)
      _callbacks.OnPackageDownloaded(event, package.ResourceType);
  }
  const State state = event.State();
  // An event with nothing to fetch, or with updates only, is reported complete straight away. One
  // with updates still goes on to the queue, and FinishEvent reports it once more when they are
  // stored.
  if (state != State::Progress) {
    event.StartDownload();
    if (_callbacks.OnDownloadComplete) _callbacks.OnDownloadComplete(event);
    if (state == State::Complete) return;
  }
  // An event queued earlier gives way to the new one, so the latest configuration counts and its
  // tries start again from 0.
  std::erase_if(_eventsToLoad, [&](const EventToDownload& queued) { return queued.Id == event.Id; });
  if (isCurrent) {
    _eventsToLoad.insert(_eventsToLoad.begin(), std::move(event));
  } else {
    _eventsToLoad.push_back(std::move(event));
  }
  // Has no effect while a chain is running. If that chain was fetching for a replaced entry,
  // Download compares its answer with the new queue.
  StartDownload(false);
}

// Makes the next chain ask for the CDN list again. A chain under way is not stopped: when its
// answer comes, Download no longer finds the event and drops it.
void LiveOpsResourceManager::ClearQueue() {
  _eventsToLoad.clear();
  _isCdnUpdated = false;
}

// Events given up by Retry are skipped until their flag is cleared, so a new session gives them
// and their packages a full set of tries.
void LiveOpsResourceManager::StartDownloadOnNewSession() {
  for (EventToDownload& event : _eventsToLoad) {
    event.IsFailed = false;
    for (PackageData& package : event.Packages) package.Tries = 0;
  }
  StartDownload(false);
}

void LiveOpsResourceManager::StartDownload(bool afterError) {
  if (_isLoading) return;
  // Cancels a retry that is still waiting, since this call starts the queue in its place.
  _retry.Stop();
  InnerStartDownload(afterError);
}

// The pointer leads into the _eventsToLoad vector and is good only until the queue changes, so
// callers look it up again after a callback. Null means that no event is chosen or that the chosen
// one has left the queue.
EventToDownload* LiveOpsResourceManager::Current() {
  if (!_currentEvent) return nullptr;
  const auto found = std::ranges::find(_eventsToLoad, *_currentEvent, &EventToDownload::Id);
  return found == _eventsToLoad.end() ? nullptr : &*found;
}

void LiveOpsResourceManager::FinishEvent() {
  EventToDownload* event = Current();
  if (!event) return;
  // Copied because the queue entry is erased before the callback needs it. The callback comes
  // last, when the queue and _currentEvent are settled, so it may queue further events itself.
  const EventToDownload finished = *event;
  std::erase_if(_eventsToLoad, [&](const EventToDownload& queued) { return queued.Id == finished.Id; });
  _currentEvent.reset();
  if (_callbacks.OnDownloadComplete) _callbacks.OnDownloadComplete(finished);
}

// After an error the current event is kept, so that the same pack is tried again; otherwise the
// first event that has not failed is taken. The loop passes over events with nothing left to fetch
// and ends when a chain starts or no event remains.
void LiveOpsResourceManager::InnerStartDownload(bool afterError) {
  for (;;) {
    _isLoading = false;
    // Without a fresh CDN list the choice of event is made anew, even on a retry.
    if (!_isCdnUpdated) _currentEvent.reset();
    // A retry after a failure before the CDN list arrived has no current event: it takes the first that
    // has not failed, as a fresh start does.
    if (!afterError || !Current()) {
      const auto first =
          std::ranges::find_if(_eventsToLoad, [](const EventToDownload& event) { return !event.IsFailed; });
      if (first == _eventsToLoad.end()) {
        _currentEvent.reset();
        return;
      }
      _currentEvent = first->Id;
    }
    EventToDownload* event = Current();
    if (!event) return;
    event->StartDownload();
    if (event->State() == State::Complete) {
      FinishEvent();
      // The event being retried is finished, so the next one is chosen as on a fresh start.
      afterError = false;
      continue;
    }
    _isLoading = true;
    _isNoDiskSpace = false;
    // Expires together with the manager. Answers that arrive after that find it gone and do not
    // touch `this`.
    const std::weak_ptr<bool> alive = _alive;
    // The steps use `this` without a check of their own, because RunChain checks `alive` before it
    // goes on to the next one. Their order matters: Download relies on the address check before
    // it, and that check on the list that CheckCdnList may just have stored.
    RunChain({[this](StepResult done) {
                if (_backend->IsInternetConnection()) {
                  done(nullptr);
                } else {
                  done(std::make_shared<NetworkFallbackData>());
                }
              },
              [this](StepResult done) { CheckCdnList(done); },
              [this](StepResult done) {
                if (CdnUrl()) {
                  done(nullptr);
                } else {
                  done(std::make_shared<ExceptionFallbackData>(
                      std::make_exception_ptr(std::runtime_error("[liveops] no cdn url"))));
                }
              },
              [this](StepResult done) { CheckDisk(done); }, [this](StepResult done) { Download(done); }},
             0, [this, alive](const std::shared_ptr<IFallbackData>& failure) {
               if (alive.lock()) OnChainEnded(failure);
             });
    return;
  }
}

// Runs the steps from `next` on. Each step reports through its callback: null moves on to the
// following step, a failure skips the rest and goes to `done`. A step may answer at once or much
// later, but must answer once: with no answer the chain never ends and _isLoading stays set, and
// with two the rest runs twice.
void LiveOpsResourceManager::RunChain(std::vector<std::function<void(StepResult)>> steps, std::size_t next,
                                      StepResult done) {
  if (next >= steps.size()) {
    done(nullptr);
    return;
  }
  // Taken out first because the vector is moved into the callback handed to this very step, which
  // keeps the remaining steps until the answer comes.
  const auto step = steps[next];
  const std::weak_ptr<bool> alive = _alive;
  step([this, alive, steps = std::move(steps), next, done](std::shared_ptr<IFallbackData> failure) {
    if (!alive.lock()) return;
    if (failure) {
      done(failure);
    } else {
      RunChain(steps, next + 1, done);
    }
  });
}

void LiveOpsResourceManager::CheckCdnList(const StepResult& done) {
  if (_isCdnUpdated) {
    done(nullptr);
    return;
  }
  const std::weak_ptr<bool> alive = _alive;
  _backend->RequestCdn(
      _cdnUrl, _data.CdnHash,
      [done](const IFallbackData& failure) {
        // The failure is only lent for this call, so it is copied into shared ownership. Server
        // and exception failures keep their type, which OnDownloadError can then tell apart; other
        // kinds go on as their text.
        if (const auto* server = dynamic_cast<const ServerFallbackData*>(&failure)) {
          done(std::make_shared<ServerFallbackData>(*server));
        } else if (const auto* exception = dynamic_cast<const ExceptionFallbackData*>(&failure)) {
          done(std::make_shared<ExceptionFallbackData>(*exception));
        } else {
          done(std::make_shared<MessageFallbackData>(failure.ToString()));
        }
      },
      [this, alive, done](std::optional<std::vector<std::string>> urls, const std::string& hash) {
        if (!alive.lock()) return;
        // An answer without addresses leaves the stored list, hash and index as they are.
        if (urls) {
          // Keeps to the address in use when the new list still has it. With index 2 on address C,
          // a new list of A and C gives index 1, and a list without C gives 0. An index of 0
          // simply stays 0.
          const std::optional<std::string> inUse = _data.CdnIndex != 0 ? CdnUrl() : std::nullopt;
          _data.Cdn = std::move(*urls);
          _data.CdnHash = hash;
          const auto found = inUse ? std::ranges::find(_data.Cdn, *inUse) : _data.Cdn.end();
          _data.CdnIndex = found == _data.Cdn.end() ? 0 : static_cast<int>(found - _data.Cdn.begin());
          Save();
        }
        _isCdnUpdated = true;
        done(nullptr);
      });
}

void LiveOpsResourceManager::CheckDisk(const StepResult& done) {
  const EventToDownload* event = Current();
  const std::int64_t free = _freeDiskBytes ? _freeDiskBytes() : 0;
  // Only the package about to be fetched is measured, not the whole event; the check runs again
  // for the next one.
  const std::int64_t size = event && !event->Packages.empty() ? event->Packages.front().Size : 0;
  // The pack must be smaller than the free space: 500 bytes do not pass with 500 free, but do with
  // 501. Without a _freeDiskBytes function the free space counts as 0.
  if (size < free) {
    _isNoDiskSpace = false;
    done(nullptr);
    return;
  }
  _isNoDiskSpace = true;
  auto failure = std::make_shared<StorageFallbackData>();
  failure->RequiredStorageSpace = size;
  failure->AvailableSpace = free;
  done(failure);
}

// Fetches the front package of the current event and stores it. The package leaves the queue only
// after it was stored, so a failed one stays in front for the next try.
void LiveOpsResourceManager::Download(const StepResult& done) {
  EventToDownload* event = Current();
  if (!event || event->Packages.empty()) {
    done(nullptr);
    return;
  }
  PackageData& package = event->Packages.front();
  // The address is there, as an earlier step of the chain ended it when CdnUrl gave nothing.
  const std::string url = JoinUrl(*CdnUrl(), package.RequiredResource.url);
  package.StartDownloadTime = LiveOpsTimeManager::Now();
  const int eventId = event->Id;
  // A copy that the answer is compared with, since the queue entry itself may be replaced or gone
  // by then.
  const PackageData requested = package;
  const std::weak_ptr<bool> alive = _alive;
  _backend->RequestResource(
      url, [this, alive, done, url, eventId, requested](const WebRequestResponse& response) {
        if (!alive.lock()) return;
        // The queue may have been rebuilt meanwhile, by a changed configuration: an answer belongs to the
        // pack that asked for it, and one that is no longer wanted is dropped, so that the queue goes on with
        // its own.
        EventToDownload* current = Current();
        if (!current || current->Id != eventId || current->Packages.empty() ||
            !IsSamePack(current->Packages.front(), requested)) {
          Log::Info("[liveops] The answer for " + requested.Id().FileName() + " " +
                    requested.RequiredResource.updated_at + " is no longer wanted");
          // Counts as success, so OnChainEnded goes on with the queue as it is now and no error is
          // reported.
          done(nullptr);
          return;
        }
        // Copied because the fields are needed after OnPackageDownloaded has run, which may change
        // the queue.
        const PackageData package = current->Packages.front();
        const int seconds = LiveOpsTimeManager::GetTime1s(package.StartDownloadTime);
        // Reported as the server's failure, with the pack's id.
        const auto serverFailure = [&](std::string message) {
          auto server = std::make_shared<ServerFallbackData>();
          server->Url = url;
          server->Message = std::move(message);
          server->ServerCode = static_cast<int>(response.Code);
          auto failure = std::make_shared<LiveOps::PackageFallbackData>();
          failure->InternalFallBackData = server;
          failure->Id = package.Id().ToString();
          failure->Time1s = seconds;
          return failure;
        };
        if (!response.Success) {
          auto failure = serverFailure(response.Error);
          // With a connection the address is taken to be at fault and the next one is used for the
          // following try, wrapping round: with three addresses, index 2 is followed by 0. Without
          // a connection the address is kept.
          if (_backend->IsInternetConnection() && !_data.Cdn.empty()) {
            _data.CdnIndex = (_data.CdnIndex + 1) % static_cast<int>(_data.Cdn.size());
            Save();
          }
          done(failure);
          return;
        }
        const std::string name = package.Id().FileName();
        if (package.ResourceType == LevelsPack && !ZORPackageParser::IsWhole(response.Bytes)) {
          // A pack that does not read can start no level, so it is never stored; another try fetches it
          // again.
          done(serverFailure("not a levels pack"));
          return;
        }
        const std::string& version = package.RequiredResource.updated_at;
        // An update is staged and waits for ApplyUpdates, as an open event may be reading the old
        // file; a pack with no stored version is written to its final name at once.
        const bool stored = package.IsUpdate ? _cache->AddToUpdate(name, response.Bytes, version)
                                             : _cache->SaveToCache(name, response.Bytes, version);
        if (!stored) {
          // Not the server's fault nor the CDN's: counted as a failure of this pack, and nothing is reported.
          done(std::make_shared<MessageFallbackData>("the pack could not be written: " + name));
          return;
        }
        const std::int64_t free = _freeDiskBytes ? _freeDiskBytes() : 0;
        LiveOpsAnalytics::LiveopsPackageDownloadSuccess(current->AnalyticsId, current->Id, seconds,
                                                        free / BytesPerMegabyte, url,
                                                        Category(package.ResourceType), package.IsUpdate);
        // Updates were already announced by DownloadDependencies, when their older version was
        // found.
        if (!package.IsUpdate && _callbacks.OnPackageDownloaded)
          _callbacks.OnPackageDownloaded(*current, package.ResourceType);
        // The callback may have changed the queue and left the old pointer dangling, so the event
        // is looked up again.
        current = Current();
        if (current && !current->Packages.empty()) current->Packages.erase(current->Packages.begin());
        // The event is finished before `done`, so that the start which follows finds it gone and
        // turns to the next one.
        if (current && current->State() == State::Complete) FinishEvent();
        done(nullptr);
      });
}

// The version and the address count as well as the id, so a pack whose configuration changed
// during the download is a different pack and the old answer is dropped. Size and tries are not
// compared.
bool LiveOpsResourceManager::IsSamePack(const PackageData& one, const PackageData& other) {
  return one.ResourceType == other.ResourceType && one.IsUpdate == other.IsUpdate &&
         one.RequiredResource.id == other.RequiredResource.id &&
         one.RequiredResource.updated_at == other.RequiredResource.updated_at &&
         one.RequiredResource.url == other.RequiredResource.url;
}

void LiveOpsResourceManager::OnChainEnded(const std::shared_ptr<IFallbackData>& failure) {
  // Cleared first, because StartDownload returns at once while it is set, both here and when the
  // error callback calls Retry.
  _isLoading = false;
  if (!failure) {
    StartDownload(false);
    return;
  }
  // The event may have left the queue since the chain began; the callback then gets an empty one.
  // Nothing is tried again from here: the queue rests until Retry or another start is called.
  EventToDownload* event = Current();
  if (_callbacks.OnDownloadError) {
    _callbacks.OnDownloadError(event ? *event : EventToDownload{}, *failure);
  }
}

// Starts the current package again after a delay, or gives its event up when the delays are used
// up. A fixable reason does not count as a try, so the same delay is used however often it comes
// back.
void LiveOpsResourceManager::Retry(bool isFixableReason) {
  EventToDownload* event = Current();
  if (event && !event->IsFailed && !event->Packages.empty()) {
    PackageData& package = event->Packages.front();
    const int tries = package.Tries;
    // The number of tries so far picks the delay: the first counted failure waits for
    // TriesDelays[0] and the second for TriesDelays[1]. When tries reaches the size of the table,
    // no delay is left.
    if (tries < static_cast<int>(TriesDelays.size())) {
      if (!isFixableReason) ++package.Tries;
      _retry.Start(CallAfterRealSeconds(TriesDelays[static_cast<std::size_t>(tries)],
                                        [this] { StartDownload(true); }));
      return;
    }
    // InnerStartDownload passes over a failed event, so the others in the queue get their turn. It
    // is taken up again by a new session or when DownloadDependencies queues it anew.
    event->IsFailed = true;
    _currentEvent.reset();
  }
  StartDownload(false);
}

std::string LiveOpsResourceManager::GetResourceVersion(int packId, LiveOpsResourceType type) {
  return _cache->GetVersion(PackId{type, packId}.FileName()).value_or("");
}

std::string LiveOpsResourceManager::LoadZorString(int packId, LiveOpsResourceType type,
                                                  std::string_view name) {
  return _zor.GetResourceString(PackId{type, packId}.FileName(), name);
}

// Defined here, where Sprite is a complete type, as destroying the unique_ptrs in _cachedSprites
// needs.
LiveOpsResourceManager::~LiveOpsResourceManager() = default;

// Gives the cached sprite or makes it from the pack's bytes. _cachedSprites owns the sprite, so
// the returned Ref is of use only until UnloadResource or UnloadResources drops it. A failed load
// is not remembered, and the next call reads the pack again.
Ref<Sprite> LiveOpsResourceManager::LoadZorSprite(const std::string& resourceUrl, int packId,
                                                  LiveOpsResourceType type, ZorTextureType textureType) {
  if (textureType != ZorTextureType::Standard && textureType != ZorTextureType::ETC) {
    throw std::out_of_range("textureType: The type of texture obtained is unknown");
  }
  // Kind, pack and name together form the key: "a.png" in banner pack 7 is hashed as
  // "Banner/7/a.png", apart from an "a.png" in another pack.
  const std::uint32_t key = HashValue::Hash(Format("{0}/{1}/{2}", NameOf(type), packId, resourceUrl));
  if (const auto found = _cachedSprites.find(key); found != _cachedSprites.end()) return found->second.get();
  const std::optional<Bytes> bytes = LoadZorBytes(packId, type, resourceUrl);
  if (!bytes) return nullptr;
  constexpr float PixelsPerUnit = 300;
  std::unique_ptr<Sprite> sprite =
      LiveOpsUtils::ToSprite(*bytes, textureType == ZorTextureType::ETC, PixelsPerUnit);
  if (!sprite) return nullptr;
  sprite->SetName(std::to_string(key));
  // Taken before the move below, which leaves `sprite` null.
  Ref<Sprite> made = sprite.get();
  _cachedSprites.emplace(key, std::move(sprite));
  return made;
}

// No bundle stays open between reads, so what the packs gave is either held by someone or can go now.
void LiveOpsResourceManager::UnloadResources() {
  // Destroys the sprites that LoadZorSprite made, so they must no longer be shown when this is
  // called.
  _cachedSprites.clear();
  Bundle::ReleaseUnreferenced();
}

// True only for a sprite that LoadZorSprite made and that is still cached; erasing its entry
// destroys it.
bool LiveOpsResourceManager::UnloadResource(const Ref<Sprite>& sprite) {
  if (!sprite) return false;
  return std::erase_if(_cachedSprites,
                       [&](const auto& entry) { return entry.second.get() == sprite.Get(); }) > 0;
}

void LiveOpsResourceManager::MoveCacheFolder() const {
  namespace fs = std::filesystem;
  const fs::path oldFolder = Application::PersistentDataPath() / "LiveOps";
  const fs::path opsFolder = ApplicationUtils::OpsResources();
  const fs::path& packFolder = _cache->Folder();
  const auto report = [](const std::string& action, const std::error_code& error) {
    LiveOpsAnalytics::LiveOpsHandledException("resource_manager", "cache_directory",
                                              action + ": " + error.message(), "exception");
  };
  // Nothing to do when there is no old folder, which is also the case after a successful move, so
  // repeated calls are harmless.
  if (EntryType(oldFolder) == fs::file_type::not_found) return;
  std::error_code error;
  // Without the ops folder the move is not tried; the old folder stays where it is and a later
  // call can try again.
  if (!ApplicationUtils::CreateDirectory(opsFolder, error)) {
    return report("on check/create ops directory: '" + opsFolder.string() + "'", error);
  }
  error = RenameEntry(oldFolder, packFolder);
  if (error) {
    report("on move. from: '" + oldFolder.string() + "', to: '" + packFolder.string() + "'", error);
  }
}

// The readers hold copies of _bundles and _cache, not `this`. Both share ownership of the cache
// manager, so the readers go on working after this manager is destroyed.
PackChecks LiveOpsResourceManager::PackReaders() const {
  PackChecks readers;
  readers.BannerPack = [bundles = _bundles](const PackId& pack) {
    return bundles.LoadBannerPack(pack.FileName(), ScreenUtils::IsTablet());
  };
  readers.LocalizationFiles = [bundles = _bundles](const PackId& pack) {
    return bundles.LoadAsset<LocalizationTextFiles>(pack.FileName());
  };
  readers.ResourcePack = [bundles = _bundles](const PackId& pack, bool withBanner) {
    return bundles.LoadResourcePack(pack.FileName(), withBanner, ScreenUtils::IsTablet());
  };
  readers.Unload = [](const Object& asset) { LiveOps::AssetBundlesResourceManager::UnloadAsset(asset); };
  readers.RemoveFromCache = [cache = _cache](const PackId& pack) { cache->RemoveFromCache(pack.FileName()); };
  return readers;
}

std::filesystem::path LiveOpsResourceManager::GetResourceFile(int packId, LiveOpsResourceType type) const {
  return _cache->GetFilePath(PackId{type, packId}.FileName());
}

// Puts the staged versions of these packs in place and leaves the others staged. It replaces the
// pack files, so it belongs before an event starts to read them.
void LiveOpsResourceManager::ApplyUpdates(const std::vector<PackId>& packs) {
  std::vector<std::string> names;
  for (const PackId& pack : packs) names.push_back(pack.FileName());
  _cache->ApplyUpdates(names);
}

// Deletes the cached packs, staged updates included, that no unfinished event of the configuration
// needs. The same pack may be listed twice in `used`, which does no harm as the list is only
// searched.
void LiveOpsResourceManager::RemoveUnusedPackages(const LiveOpsEventConfig* current,
                                                  const LiveOpsConfig& config,
                                                  const std::vector<int>& finishedEventIds) {
  std::vector<std::string> used;
  const auto use = [&](const LiveOpsEventConfig& entry) {
    for (const PackId& pack : entry.GetPackIds()) used.push_back(pack.FileName());
  };
  for (const auto& entry : config.content.value_or(std::vector<std::shared_ptr<LiveOpsEventConfig>>{})) {
    if (entry && std::ranges::find(finishedEventIds, entry->id) == finishedEventIds.end()) use(*entry);
  }
  // The current event's packs are kept even when it is finished or has left the configuration.
  // With no current event and no content the list is empty, and everything recorded in the cache
  // goes.
  if (current) use(*current);
  _cache->RemoveUnusedCache(used);
}

}  // namespace plumbay
