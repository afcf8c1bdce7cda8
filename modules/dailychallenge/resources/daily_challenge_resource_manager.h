// Decides when the daily challenge talks to its content service and keeps what it said: the CDN bases, the
// catalogue of month packs and the server's month. One content update asks for the server month, refreshes
// the CDN list and the catalogue, then fetches the month packs one after another, each from the CDNs in turn.
// A failure keeps the last good list and catalogue, raises OnDownloadError with the popup to show, and
// schedules a retry after 30, 60, 120 and then 300 seconds of real time.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/files.h"
#include "engine/scene/routine_scope.h"
#include "modules/dailychallenge/backend/daily_challenge_content.h"
#include "modules/dailychallenge/resources/daily_challenge_popups.h"
#include "modules/dailychallenge/settings/daily_challenge_settings.h"
#include "modules/dailychallenge/time/daily_challenge_time_manager.h"

namespace plumbay {

class DailyChallengeBackendApi;
class DailyChallengeCacheManager;
class DailyChallengeDataController;
class DailyChallengeZorResourceManager;
class IDataProvider;
class IFallbackData;
class IMirelAppInfo;
enum class MirelSessionState;

class DailyChallengeResourceManager : public virtual Tracked {
 public:
  static constexpr std::string_view DataKey = "DailyChallengeResourceManager.Data";
  // Seconds without download progress after which a CDN is given up for the next.
  static constexpr float PackTimeoutSeconds = 3.0F;

  enum class ContentUpdateStep { Start, Cdn, Content, Package };

  struct ResourceManagerData {
    static void Describe(TypeBuilder<ResourceManagerData>& type);

    std::string ConfigHash;
    std::vector<DailyChallengeContent> Content;
    std::string CdnHash;
    std::string ContentHash;
    std::vector<std::string> Cdn;
  };

  struct Collaborators {
    DailyChallengeSettingsValues Settings;
    std::shared_ptr<DailyChallengeDataController> DataController;
    std::shared_ptr<DailyChallengeCacheManager> CacheManager;
    std::shared_ptr<IDataProvider> DataProvider;
    std::shared_ptr<DailyChallengeBackendApi> BackendApi;
    std::shared_ptr<DailyChallengeZorResourceManager> ZorReader;
    // For session starts; may be missing.
    std::shared_ptr<IMirelAppInfo> App;
    std::string AppVersion;
  };

  explicit DailyChallengeResourceManager(Collaborators collaborators);
  ~DailyChallengeResourceManager() override;

  // `dateChanged` is the module controller's midnight event. The first update starts a frame later.
  void Initialize(Event<>& dateChanged);
  void DownloadContent();
  void ForceUpdateContentForMonth(DateTime date);

  bool ContentExists(const std::string& dateKey) const;
  std::optional<DailyChallengeContent> GetContentByDate(DateTime date) const;
  std::optional<DailyChallengeContent> GetContentByDate(const std::string& key) const;
  // None when the catalogue lists no such month; empty when its pack or the asset is missing.
  std::optional<std::string> GetResourceString(DateTime date, std::string_view assetName) const;
  std::optional<Bytes> GetResourceBytes(DateTime date, std::string_view assetName) const;
  DailyChallengeMirelPopupData DefineErrorPopupData() const;
  const std::optional<DailyChallengeMirelPopupData>& LastErrorPopupData() const { return _lastErrorPopup; }
  const ResourceManagerData& Data() const { return _data; }
  const std::optional<ServerTime>& HeldServerTime() const { return _serverTime; }
  bool IsDownloading() const { return _downloading; }

  Event<> OnContentUpdated;
  // Only once the pack is on disk as the month's live pack.
  Event<const std::string&> OnZorDownloaded;
  Event<const std::string&, float> OnZorDownloadProgressChanged;
  Event<const DailyChallengeMirelPopupData&, const IFallbackData&> OnDownloadError;

 private:
  // What the pack routine reports to whoever runs it.
  struct PackOutcome {
    bool Error = false;
    std::shared_ptr<IFallbackData> Payload;
  };

  void OnSessionStateChanged(MirelSessionState state);
  void OnDateChanged();
  void StartInitialDownload();
  Routine TryGetServerTimeUntilGot(int attempts);
  Routine DownloadContentRoutine();
  Routine DownloadZorPacks(std::vector<std::string> cdn, std::vector<DailyChallengeContent> contents);
  Routine DownloadPack(DailyChallengeContent content, std::vector<std::string> cdn, bool forceUpdate,
                       std::shared_ptr<PackOutcome> outcome, bool reportFailures);
  void SortContent();
  void Retry();
  void OnFallback(const std::shared_ptr<IFallbackData>& payload, ContentUpdateStep step);
  void OnError(const std::shared_ptr<IFallbackData>& payload, ContentUpdateStep step);
  void ReportPackFailure(const std::string& key, std::string_view error);
  void SaveData();

  Collaborators _;
  ResourceManagerData _data;
  int _attempts = 0;
  bool _downloading = false;
  bool _loadingCatalogue = false;
  bool _askingServerTime = false;
  std::optional<RoutineHandle> _retryHandle;
  RoutineHandle _updateHandle;
  std::optional<ServerTime> _serverTime;
  std::optional<DailyChallengeMirelPopupData> _lastErrorPopup;
  std::set<std::string> _monthsWithReportedFailure;
  RoutineScope _routines;  // Last, so that its routines stop before the members they use go.
};

}  // namespace plumbay
