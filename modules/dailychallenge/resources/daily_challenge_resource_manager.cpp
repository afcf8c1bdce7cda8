/*
 * Runs content updates as routines that wait for answers left by request callbacks.
 * DownloadContent is the way in for the first start, a new session, a date change and a retry, and
 * `_downloading` turns away overlapping calls. DownloadContentRoutine stores a new CDN list or
 * catalogue as it arrives, then passes copies to DownloadZorPacks, which runs DownloadPack for one
 * month at a time. Failures meet in OnFallback, which picks the popup, while OnError also frees
 * the flag and schedules the retry. ForceUpdateContentForMonth shares DownloadPack and the flag,
 * but shows no popup and schedules no retry.
 */
#include "modules/dailychallenge/resources/daily_challenge_resource_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/net/http_request.h"
#include "engine/net/reachability.h"
#include "engine/scene/frame_time.h"
#include "modules/core/data/data_provider.h"
#include "modules/core/failure/fallback_data.h"
#include "modules/dailychallenge/analytics/daily_challenge_analytics.h"
#include "modules/dailychallenge/backend/daily_challenge_backend_api.h"
#include "modules/dailychallenge/daily_challenge_constants.h"
#include "modules/dailychallenge/data/daily_challenge_data_controller.h"
#include "modules/dailychallenge/data/daily_challenge_utils.h"
#include "modules/dailychallenge/data/stored_record.h"
#include "modules/dailychallenge/debug/daily_challenge_debug_strings.h"
#include "modules/dailychallenge/resources/daily_challenge_cache_manager.h"
#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

namespace {

// In seconds. Both the server time loop and Retry stay on the last entry once they run past the
// end, so the fourth wait and those after it are 300.
constexpr std::array RetryDelays = {30, 60, 120, 300};

// Looks through package wrappers: a stalled pack arrives as a PackageFallbackData around a
// NetworkFallbackData and counts as a network failure. A wrapped ServerFallbackData does not, nor
// does a wrapper with nothing inside.
bool IsNetworkFailure(const IFallbackData& payload) {
  if (dynamic_cast<const NetworkFallbackData*>(&payload) != nullptr) return true;
  const auto* package = dynamic_cast<const PackageFallbackData*>(&payload);
  return package != nullptr && package->InternalFallBackData &&
         IsNetworkFailure(*package->InternalFallBackData);
}

// What a request's callbacks leave for the routine that waits for them.
struct CdnAnswer {
  // Both callbacks set this last, after the fields that the waiting routine reads once it is true.
  bool Done = false;
  std::shared_ptr<IFallbackData> Failure;
  // None means that the answer carried no list, which is not the same as an empty list: only an
  // empty one can clear the stored list.
  std::optional<std::vector<std::string>> Urls;
  std::string Hash;
};

struct ContentAnswer {
  bool Done = false;
  std::shared_ptr<IFallbackData> Failure;
  std::optional<std::vector<DailyChallengeContent>> Content;
  std::string Hash;
};

// A response without a status code is reported under the same word as a stalled download; a code
// of 404 gives "404".
std::string CodeText(int64_t code) { return code == 0 ? "timeout" : std::to_string(code); }

}  // namespace

void DailyChallengeResourceManager::ResourceManagerData::Describe(TypeBuilder<ResourceManagerData>& type) {
  type.Field("ConfigHash", &ResourceManagerData::ConfigHash)
      .Field("Content", &ResourceManagerData::Content)
      .Field("CdnHash", &ResourceManagerData::CdnHash)
      .Field("ContentHash", &ResourceManagerData::ContentHash)
      .Field("Cdn", &ResourceManagerData::Cdn);
}

DailyChallengeResourceManager::DailyChallengeResourceManager(Collaborators collaborators)
    : _(std::move(collaborators)) {
  _data = ReadStoredRecord<ResourceManagerData>(*_.DataProvider, std::string(DataKey))
              .value_or(ResourceManagerData{});
  const std::string migrated(DailyChallengeConstants::FromZorToAssetBundlesCupsMigration);
  // An unreadable flag is an unset one: the catalogue is only asked for in full once more.
  if (!ReadStoredRecord<bool>(*_.DataProvider, migrated).value_or(false)) {
    _.DataProvider->SetValue(migrated, true);
    // With the hash empty, the next catalogue that arrives is taken whatever its own hash is. The
    // stored months stay in use until then.
    _data.ContentHash.clear();
    SaveData();
  }
}

// The app object is shared and can outlive this one, so the subscription has to go before the
// handler's target does.
DailyChallengeResourceManager::~DailyChallengeResourceManager() {
  if (_.App) _.App->SessionStateChanged.RemoveAll(this);
}

void DailyChallengeResourceManager::Initialize(Event<>& dateChanged) {
  if (_.App) _.App->SessionStateChanged.Add(this, &DailyChallengeResourceManager::OnSessionStateChanged);
  dateChanged.Add(this, &DailyChallengeResourceManager::OnDateChanged);
  StartInitialDownload();
}

// The frame's delay lets the caller of Initialize subscribe to the events before the first update
// can raise any.
void DailyChallengeResourceManager::StartInitialDownload() {
  _routines.Start(CallAfterFrames(1, [this] { DownloadContent(); }));
}

void DailyChallengeResourceManager::OnSessionStateChanged(MirelSessionState state) {
  if (state != MirelSessionState::started) return;
  // Cleared before the update starts, so that a month which still fails is reported once more in
  // the new session.
  _monthsWithReportedFailure.clear();
  StartInitialDownload();
}

void DailyChallengeResourceManager::OnDateChanged() { StartInitialDownload(); }

void DailyChallengeResourceManager::DownloadContent() {
  _.DataController->FirstMonthDataFixed = true;
  if (_downloading) return;
  _downloading = true;
  // This update takes the place of the pending retry, which would otherwise start another one
  // later.
  if (_retryHandle) _retryHandle->Stop();
  // The time loop runs beside the update, which never waits for it. An error can therefore be
  // handled while no server time is held yet.
  if (!_askingServerTime) {
    _askingServerTime = true;
    _routines.Start(TryGetServerTimeUntilGot(0));
  }
  _updateHandle.Stop();
  _updateHandle = _routines.Start(DownloadContentRoutine());
}

// One loop at a time serves every update; it ends only when a valid month arrives.
Routine DailyChallengeResourceManager::TryGetServerTimeUntilGot(int attempts) {
  for (;; ++attempts) {
    if (attempts > 0) {
      // The first attempt, number 0, does not wait. Attempt 1 takes index 0 and waits 30 seconds,
      // attempt 4 takes index 3 and waits 300, and attempt 5 is capped to index 3 as well.
      co_await RealSeconds(
          RetryDelays[static_cast<std::size_t>(std::min<int>(attempts, RetryDelays.size()) - 1)]);
    }
    if (!Reachability::HasNetwork()) {
      _serverTime.reset();
      continue;
    }
    // The outer optional says that an answer came, the inner one whether it held a time. The
    // callback shares ownership, so a late answer still has somewhere to go if this routine has
    // been stopped.
    auto answer = std::make_shared<std::optional<std::optional<ServerTime>>>();
    _.BackendApi->RequestServerTime(_.Settings.Url, _.AppVersion,
                                    [answer](std::optional<ServerTime> time) { answer->emplace(time); });
    // A raw pointer: g++ 12 releases a temporary's captured shared_ptr twice inside co_await.
    co_await Until([state = answer.get()] { return state->has_value(); });
    if (const std::optional<ServerTime>& time = **answer;
        DailyChallengeBackendApi::VerifyServerTimeValid(time)) {
      _serverTime = time;
      break;
    }
    // An invalid answer also drops the time held from before, so that later clock checks do not
    // rest on an old one.
    _serverTime.reset();
  }
  _askingServerTime = false;
}

Routine DailyChallengeResourceManager::DownloadContentRoutine() {
  const DateTime today = DailyChallengeTimeManager::Today();
  const std::string from = DailyChallengeUtils::ToDateStringBackend(_.DataController->FirstMonthData());
  // From the day DateForDownloadNextMonth on, the range takes in the next month too, so its pack
  // can be fetched before that month begins.
  const std::string to = DailyChallengeUtils::ToDateStringBackend(
      today.Day() >= DailyChallengeConstants::DateForDownloadNextMonth ? today.AddMonths(1) : today);

  if (!Reachability::HasNetwork()) {
    OnError(std::make_shared<NetworkFallbackData>(), ContentUpdateStep::Start);
    DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(from, to, false, "no internet");
    co_return;
  }
  // Swaps in what earlier updates staged, before this one fetches anything. A pack staged further
  // down therefore waits for the next update that gets past the network check.
  _.CacheManager->ApplyPackagesUpdate();

  auto cdn = std::make_shared<CdnAnswer>();
  _.BackendApi->RequestCdn(
      _.Settings.Url, _data.CdnHash, _.AppVersion,
      [cdn](const IFallbackData& failure) {
        // The failure is only lent to the callback, so a copy is kept for the routine. The casts
        // preserve the two types that carry details; any other type becomes a plain
        // ExceptionFallbackData.
        if (const auto* server = dynamic_cast<const ServerFallbackData*>(&failure)) {
          cdn->Failure = std::make_shared<ServerFallbackData>(*server);
        } else if (const auto* exception = dynamic_cast<const ExceptionFallbackData*>(&failure)) {
          cdn->Failure = std::make_shared<ExceptionFallbackData>(*exception);
        } else {
          cdn->Failure = std::make_shared<ExceptionFallbackData>();
        }
        cdn->Done = true;
      },
      [cdn](std::optional<std::vector<std::string>> urls, std::string hash) {
        cdn->Urls = std::move(urls);
        cdn->Hash = std::move(hash);
        cdn->Done = true;
      });
  co_await Until([state = cdn.get()] { return state->Done; });
  if (cdn->Failure) {
    OnError(cdn->Failure, ContentUpdateStep::Cdn);
    co_return;
  }
  // Suppose the stored hash is "a". A filled list replaces the stored one under whatever hash it
  // brings. Without a filled list, an answer hash of "b" is an error, since it announces a change
  // but brings no bases. With hash "a", an empty list clears the stored one, and no list at all
  // leaves it in use.
  if (cdn->Urls && !cdn->Urls->empty()) {
    _data.Cdn = *cdn->Urls;
    _data.CdnHash = cdn->Hash;
    SaveData();
  } else if (!_data.CdnHash.empty() && _data.CdnHash != cdn->Hash) {
    OnError(std::make_shared<ExceptionFallbackData>(), ContentUpdateStep::Cdn);
    co_return;
  } else if (cdn->Urls) {
    _data.Cdn.clear();
    _data.CdnHash = cdn->Hash;
    SaveData();
  }
  if (_data.Cdn.empty()) {
    DailyChallengeAnalytics::DailyChallengeDownloadCatalogFinished(from, to, false, "cdn list is null");
    OnError(std::make_shared<ExceptionFallbackData>(), ContentUpdateStep::Cdn);
    co_return;
  }

  if (!_loadingCatalogue) {
    _loadingCatalogue = true;
    auto answer = std::make_shared<ContentAnswer>();
    _.BackendApi->RequestContent(
        _.Settings.Url, _data.ContentHash, _.AppVersion, from, to,
        [answer](const IFallbackData& failure) {
          const auto* server = dynamic_cast<const ServerFallbackData*>(&failure);
          answer->Failure =
              server != nullptr
                  ? std::shared_ptr<IFallbackData>(std::make_shared<ServerFallbackData>(*server))
                  : std::make_shared<ExceptionFallbackData>();
          answer->Done = true;
        },
        [answer](std::optional<std::vector<DailyChallengeContent>> content, std::string hash) {
          answer->Content = std::move(content);
          answer->Hash = std::move(hash);
          answer->Done = true;
        });
    co_await Until([state = answer.get()] { return state->Done; });
    _loadingCatalogue = false;
    if (answer->Failure) {
      OnError(answer->Failure, ContentUpdateStep::Content);
      co_return;
    }
    // A catalogue that arrives under the hash already stored is ignored. OnContentUpdated is
    // raised below in either case, so listeners cannot take it as a sign that the months changed.
    if (answer->Content && (_data.ContentHash.empty() || _data.ContentHash != answer->Hash)) {
      _data.Content = std::move(*answer->Content);
      _data.ContentHash = answer->Hash;
      SaveData();
    }
    OnContentUpdated();
  }

  SortContent();
  co_await DownloadZorPacks(_data.Cdn, _data.Content);
  // Held until the last pack is done, so calls to DownloadContent during the downloads are
  // dropped. The early exits above do not reach this line; OnError clears the flag for them.
  _downloading = false;
}

// Puts the current month first so that its pack is fetched before the others. It changes places
// with the first entry and the rest stay put: A, B, C with C current becomes C, B, A. If the
// catalogue lacks the current month, the sorted order stands.
void DailyChallengeResourceManager::SortContent() {
  SortContents(_data.Content);
  const std::string current = DailyChallengeUtils::ToDateStringBackend(DailyChallengeTimeManager::Today());
  const auto found = std::ranges::find(_data.Content, current, &DailyChallengeContent::date);
  if (found != _data.Content.end()) std::iter_swap(_data.Content.begin(), found);
}

// Both lists are taken by value, so the routine's own copies last across its waits even if the
// stored ones are replaced. A month that needs no request leaves the shared outcome as it found
// it: if one month fails and the next is already up to date, the retry still follows.
Routine DailyChallengeResourceManager::DownloadZorPacks(std::vector<std::string> cdn,
                                                        std::vector<DailyChallengeContent> contents) {
  if (_.Settings.UseLocalZor) co_return;
  auto outcome = std::make_shared<PackOutcome>();
  for (const DailyChallengeContent& content : contents) {
    co_await DownloadPack(content, cdn, false, outcome, true);
  }
  // Only the last month that made a request decides.
  if (outcome->Error) Retry();
}

void DailyChallengeResourceManager::ReportPackFailure(const std::string& key, std::string_view error) {
  if (!_monthsWithReportedFailure.insert(key).second) return;
  DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(key, false, error);
}

Routine DailyChallengeResourceManager::DownloadPack(DailyChallengeContent content,
                                                    std::vector<std::string> cdn, bool forceUpdate,
                                                    std::shared_ptr<PackOutcome> outcome,
                                                    bool reportFailures) {
  const std::string key = content.date;
  bool stage = false;
  // Deleting the broken pack first makes the month count as absent below, so that a matching
  // `updated_at` cannot skip the download and the new pack goes live at once instead of being
  // staged.
  if (_.CacheManager->IsPackExist(key) && !_.ZorReader->IsWholePack(key)) {
    Log::Warning(Format("[dailychallenge] The stored pack of {0} does not read, and is fetched again", key));
    _.CacheManager->DeleteResourceFile(key);
  }
  if (_.CacheManager->IsPackExist(key)) {
    const DailyChallengeContent* cached = _.CacheManager->Data().FindContent(key);
    if (!forceUpdate && cached != nullptr && cached->updated_at == content.updated_at) co_return;
    stage = true;
  }
  // One staged version is enough, even for a forced update; it has to be swapped in before another
  // can be fetched.
  if (_.CacheManager->IsPackStaged(key)) co_return;

  const auto fail = [&](std::shared_ptr<IFallbackData> payload) {
    outcome->Payload = payload;
    outcome->Error = true;
    if (reportFailures) OnFallback(payload, ContentUpdateStep::Package);
  };

  for (const std::string& base : cdn) {
    const std::shared_ptr<HttpRequest> request =
        _.BackendApi->RequestResource(DailyChallengeBackendApi::JoinUrl(base, content.dc_path), _.AppVersion);
    // Every attempt is told of as it starts, and each success as it ends; a month's failure is told once a
    // session, however often its attempts fail.
    DailyChallengeAnalytics::DailyChallengeDownloadPackStart(key);
    // Counts the time since progress last grew, not the length of the download. With a limit of 3
    // seconds, a pack that gains a little every 2 seconds may take minutes, while one that stands
    // still for just over 3 is given up.
    float stalledSeconds = 0;
    float lastProgress = 0;
    bool stalled = false;
    while (!request->IsDone()) {
      OnZorDownloadProgressChanged(key, request->DownloadProgress());
      co_await NextFrame();
      if (request->IsDone()) break;
      if (const float progress = request->DownloadProgress(); progress > lastProgress) {
        lastProgress = progress;
        stalledSeconds = 0;
        continue;
      }
      // Real time, so that a slow frame rate or the game's time scale changes nothing.
      stalledSeconds += Time::RealDelta();
      if (stalledSeconds > PackTimeoutSeconds) {
        stalled = true;
        break;
      }
    }
    if (stalled) {
      // Given up, so nothing keeps its connection open until the request's own time-out.
      _.BackendApi->Abandon(request);
      fail(std::make_shared<PackageFallbackData>(std::make_shared<NetworkFallbackData>(), key));
      ReportPackFailure(key, "timeout");
      continue;
    }
    const HttpResponse& response = request->Response();
    if (!response.Succeeded()) {
      auto server = std::make_shared<ServerFallbackData>();
      server->Url = request->Url();
      server->Message = response.Error;
      server->ServerCode = static_cast<int>(response.Code);
      fail(std::make_shared<PackageFallbackData>(server, key));
      ReportPackFailure(key, CodeText(response.Code));
      continue;
    }
    if (!DailyChallengeZorResourceManager::IsWholePack(response.Body)) {
      // Another CDN may hold the right pack; the one on disk, if any, stays.
      fail(std::make_shared<PackageFallbackData>(std::make_shared<MessageFallbackData>("not a pack"), key));
      ReportPackFailure(key, "not a pack");
      continue;
    }
    // An existing live pack may be in use by a reader, so its successor is staged; a month without
    // one is written straight to its live place.
    const bool written = stage ? _.CacheManager->AddToUpdate(response.Body, content)
                               : _.CacheManager->SaveToCache(content, response.Body);
    if (!written) {
      // Counts as the month's failure, so that a retry follows; the cache has reported why.
      fail(std::make_shared<PackageFallbackData>(std::make_shared<MessageFallbackData>("write failed"), key));
      ReportPackFailure(key, "write failed");
      co_return;
    }
    DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(key, true, "");
    // Wipes out failures of earlier bases: if the first CDN stalls and the second delivers, the
    // month counts as a success and asks for no retry.
    outcome->Error = false;
    outcome->Payload = nullptr;
    // A staged pack is not announced here, because readers still get the old one until the swap.
    if (!stage) OnZorDownloaded(key);
    co_return;
  }
}

// With `_attempts` at 0 the wait is 30 seconds, at 1 it is 60, at 2 it is 120, and from 3 on it is
// 300.
void DailyChallengeResourceManager::Retry() {
  const int delay =
      RetryDelays[static_cast<std::size_t>(std::clamp<int>(_attempts, 0, RetryDelays.size() - 1))];
  _retryHandle = _routines.Start(CallAfterRealSeconds(delay, [this] { DownloadContent(); }));
  ++_attempts;
}

// A network failure while the device is online, such as a stalled CDN, gets the general popup
// rather than the one about a missing connection. Other failures go through the clock check first.
// The popup is stored before the event, so listeners already find it in LastErrorPopupData.
void DailyChallengeResourceManager::OnFallback(const std::shared_ptr<IFallbackData>& payload,
                                               ContentUpdateStep /*step*/) {
  DailyChallengeMirelPopupData popup = !IsNetworkFailure(*payload) ? DefineErrorPopupData()
                                       : Reachability::HasNetwork()
                                           ? DailyChallengeMirelPopupDataProvider::GetSmthWrongPopupData()
                                           : DailyChallengeMirelPopupDataProvider::GetNoInternetPopupData();
  _lastErrorPopup = popup;
  OnDownloadError(popup, *payload);
}

void DailyChallengeResourceManager::OnError(const std::shared_ptr<IFallbackData>& payload,
                                            ContentUpdateStep step) {
  // The flag has to be free before the retry comes due, or DownloadContent would turn the retry
  // away.
  _downloading = false;
  Retry();
  if (DailyChallengeLogs::IsLog()) {
    VDebug::LogD(DailyChallengeLogs::Tag,
                 DebugStringExtension::Red(Format("The content update failed; try {0} is due", _attempts)));
  }
  OnFallback(payload, step);
}

DailyChallengeMirelPopupData DailyChallengeResourceManager::DefineErrorPopupData() const {
  return DailyChallengeTimeManager::CheckForServerTimeError(_serverTime)
             ? DailyChallengeMirelPopupDataProvider::GetTimeErrorPopupData()
             : DailyChallengeMirelPopupDataProvider::GetSmthWrongPopupData();
}

// Fetches one month's pack again even when its `updated_at` matches the cached one. It works from
// the stored catalogue and CDN list, and does nothing if either is empty or the month is not
// listed.
void DailyChallengeResourceManager::ForceUpdateContentForMonth(DateTime date) {
  const std::string key = DailyChallengeUtils::ToDateStringBackend(date);
  if (_downloading || _.Settings.UseLocalZor || _retryHandle || !Reachability::HasNetwork()) return;
  if (_data.Content.empty() || _.CacheManager->IsPackStaged(key) || _data.Cdn.empty()) return;
  const std::optional<DailyChallengeContent> content = GetContentByDate(key);
  if (!content) return;
  _downloading = true;
  auto outcome = std::make_shared<PackOutcome>();
  // The lambda captures nothing on purpose: a coroutine keeps its parameters in its own frame, but
  // captures live in the lambda object, which is gone after this statement. The wrapper is there
  // to free the flag once the pack routine ends, whether it succeeded or failed.
  _routines.Start([](DailyChallengeResourceManager* self, Routine pack) -> Routine {
    co_await pack;
    self->_downloading = false;
  }(this, DownloadPack(*content, _data.Cdn, true, outcome, false)));
}

bool DailyChallengeResourceManager::ContentExists(const std::string& dateKey) const {
  return std::ranges::any_of(_data.Content, [&](const auto& content) { return content.date == dateKey; });
}

std::optional<DailyChallengeContent> DailyChallengeResourceManager::GetContentByDate(DateTime date) const {
  return GetContentByDate(DailyChallengeUtils::ToDateStringBackend(date));
}

// Returns a copy, so the caller's entry stays valid when an update replaces or reorders the
// catalogue.
std::optional<DailyChallengeContent> DailyChallengeResourceManager::GetContentByDate(
    const std::string& key) const {
  const auto found = std::ranges::find(_data.Content, key, &DailyChallengeContent::date);
  if (found == _data.Content.end()) return std::nullopt;
  return *found;
}

// The catalogue is asked before the disk, so a stored pack whose month is no longer listed is not
// read.
std::optional<std::string> DailyChallengeResourceManager::GetResourceString(
    DateTime date, std::string_view assetName) const {
  const std::optional<DailyChallengeContent> content = GetContentByDate(date);
  if (!content) return std::nullopt;
  return _.ZorReader->GetResourceString(content->date, assetName);
}

std::optional<Bytes> DailyChallengeResourceManager::GetResourceBytes(DateTime date,
                                                                     std::string_view assetName) const {
  const std::optional<DailyChallengeContent> content = GetContentByDate(date);
  if (!content) return std::nullopt;
  return _.ZorReader->GetResourceBytes(content->date, assetName);
}

// Writes the whole record at once, so each list should be changed together with its hash before
// this is called.
void DailyChallengeResourceManager::SaveData() { _.DataProvider->SetValue(std::string(DataKey), _data); }

}  // namespace plumbay
