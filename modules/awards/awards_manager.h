// The face of the awards module. Feature modules claim awards and report the progress of challenge awards
// here; the awards screen reads lists, counts and pictures; the game shows the unwatched count. Start-up
// builds the services, migrates older data and confirms it, and then keeps the stored awards in step with the
// user-profile server once per run. Nothing thrown inside reaches a caller. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine_scope.h"
#include "modules/awards/award_records.h"
#include "modules/awards/awards_analytics.h"
#include "modules/awards/awards_backend.h"
#include "modules/core/context/service.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {
class Text;
class IDataProvider;
class IJsonProvider;
class ZOCSContentProvider;
struct ZOCSContentFailure;
class Bundle;
}  // namespace plumbay

namespace plumbay::awards {

class AwardsDataManager;
class AwardsMetaManager;
class AwardsMigrator;

class IAwardsAdapterSounds {
 public:
  virtual ~IAwardsAdapterSounds() = default;
  virtual void SoundRequest(AwardsSoundPlacements placement) = 0;
};

class IAwardsAdapterChallenges {
 public:
  virtual ~IAwardsAdapterChallenges() = default;
  // Opens the daily-challenge calendar on that month; false when it could not.
  virtual bool OpenCalendar(int year, int month) = 0;
};

struct AwardsManagerSetup {
  std::shared_ptr<IDataProvider> DataProvider;
  std::shared_ptr<IJsonProvider> JsonProvider;
  Service<IMirelAppController> MirelAppController;
  std::shared_ptr<IAwardsAdapterSounds> AwardsAdapterSounds;
  Service<VNetwork> Network;
  Service<LocalizationControllerBase> LocalizationController;
  Service<IMirelAbController> AbController;
  std::shared_ptr<IAwardsAdapterChallenges> AdapterChallenges;
};

// Set in the game's feature configuration.
struct AwardsManagerSettings {
  static void Describe(TypeBuilder<AwardsManagerSettings>& type);

  ActiveOptions GetOptions() const { return Options; }

  ActiveOptions Options = ActiveOptions::None;  // For a migration that finds none stored.
  bool EnabledSwipes = false;
  bool ShowProgressOnZero = true;
  bool ShowNewAwardsBadges = false;  // Without it every unwatched count is 0.
  AwardsEndpoints Servers;
};

// Runs the module's routines on an object of its own that scene loads leave alone.
class AwardsRoutineManager : public Behaviour {};

class AwardsManager : public virtual Tracked {
 public:
  AwardsManager();
  ~AwardsManager() override;

  // The latest manager made; nobody clears it.
  static Ref<AwardsManager> Instance();

  void Init(AwardsManagerSetup setup, AwardsManagerSettings settings);
  void Clear();

  const AwardsManagerSettings& Settings() const { return _settings; }
  const std::shared_ptr<IAwardsAdapterSounds>& Sounds() const { return _setup.AwardsAdapterSounds; }
  const std::shared_ptr<IAwardsAdapterChallenges>& AdapterChallenges() const {
    return _setup.AdapterChallenges;
  }
  const std::shared_ptr<ZOCSContentProvider>& ZocsContentProvider() const { return _zocs; }
  const std::shared_ptr<awards::AwardsMetaManager>& AwardsMetaManager() const { return _metaManager; }
  const std::shared_ptr<awards::UserAwardsManager>& UserAwardsManager() const { return _userAwardsManager; }
  const std::shared_ptr<AwardsBackendController>& AwardsBackend() const { return _backend; }
  const std::shared_ptr<AwardsDataManager>& DataManager() const { return _dataManager; }
  const Service<LocalizationControllerBase>& Localization() const { return _setup.LocalizationController; }
  const std::shared_ptr<AwardsMigrator>& Migrator() const { return _migrator; }
  bool DataActualized() const { return _dataActualized; }
  bool IsInitialized() const { return _isInitialized; }
  bool ShowProgressOnZero() const { return _settings.ShowProgressOnZero; }

  void UpdateAwardsCatalog();
  bool IsCatalogDownloaded() const;
  void ShowChallengesAwardsRetry() { OnShowChallengesAwardsRetry(); }

  // Claims and progress.
  void ClaimAward(const ClaimAwardModel& model);
  bool ClaimAwards(const std::vector<ClaimAwardModel>& models, bool saveAwardsData);
  void SetChallengeAwardValues(const ChallengeAwardValueModel& model);
  void SetChallengeAwardsValues(const std::vector<ChallengeAwardValueModel>& models);
  ActiveOptions GetOptions() const;
  void SetOptions(ActiveOptions options);

  // Lists and counts; an award the catalogue does not know is left out of them.
  std::vector<std::shared_ptr<AwardChallengeModel>> GetChallengesAwards() const;
  std::vector<std::shared_ptr<AwardEventModel>> GetEventsAwards() const;
  // None for the tab None.
  std::optional<std::vector<std::shared_ptr<AbstractAwardModel>>> GetAwards(AwardsTabType tab) const;
  bool HasCollectedDailyChallengesAwards() const;
  bool HasCollectedEventAwards() const;
  // Newest year first, and newest award first within a year.
  std::vector<std::pair<int, std::vector<std::shared_ptr<AwardEventModel>>>> GetCollectedEventAwardsByYears()
      const;
  int GetMonthParam(uint32_t awardId) const;
  int GetYearParam(uint32_t awardId) const;
  int GetAwardsCountByType(AwardBackendType type) const { return GetAwardsCountByType(NameOf(type)); }
  int GetAwardsCountByType(std::string_view type) const;
  std::vector<AwardsTabType> GetAllTabs() const;
  std::vector<std::pair<AwardsTabType, int>> GetAllTabsWithCount() const;
  int GetUnwatchedCountByTab(AwardsTabType tab) const;
  int GetTotalUnwatched() const;
  void SetTabWatched(AwardsTabType tab);
  void CheckUnwatched(bool disableNotify);
  template <class Award>
  std::vector<std::shared_ptr<Award>> HighestWeightFilter(
      const std::vector<std::shared_ptr<Award>>& awards) const;

  // The obtained awards as an opaque blob, and back; null and false on failure.
  std::optional<Bytes> GetSyncData() const;
  bool SetSyncData(ByteSpan bytes);

  // Pictures: one download and one sprite per picture, shared by every user, and unloaded after the last.
  void ProvideSprite(uint32_t awardId, AwardResourceType type, std::function<void(Ref<Sprite>)> callback,
                     std::function<void()> onFailed);
  void ProvideSprite(uint32_t awardId, const std::string& folder, int crcIndex,
                     std::function<void(Ref<Sprite>)> callback, std::function<void()> onFailed);
  void CacheSprite(uint32_t awardId, AwardResourceType type);
  void CacheSprite(uint32_t awardId, const std::string& folder, int crcIndex);
  void RequestAwardSprite(
      const std::shared_ptr<AbstractAwardModel>& award, AwardResourceType type,
      std::function<void(const std::shared_ptr<AbstractAwardModel>&, Ref<Sprite>)> callback);
  void ReleaseSprite(const Ref<Sprite>& sprite);
  static std::string GetContentRelativePath(const AwardsCatalogResponseAwardModel& record,
                                            std::string_view folder);
  // How many users a loaded sprite has; 0 when it is not loaded.
  int SpriteUsages(const Ref<Sprite>& sprite) const;

  // Texts, shaped for right-to-left display when the language is Arabic. Keys are the enumerators' names.
  enum class AmLocalizationKeys {
    awards_tab_,
    month_full_,
    month_short_,
    awards_challenges_progress,
    awards_date_mask,
    um_awards_dc_completed,
    um_awards_toast_network_no_title,
    um_awards_toast_network_no_desc,
    um_awards_toast_network_bad_title,
    um_awards_toast_network_bad_desc,
    tournaments_award_key
  };
  friend constexpr auto NamesOf(AmLocalizationKeys) {
    return NamesInOrder<AmLocalizationKeys>(
        "awards_tab_", "month_full_", "month_short_", "awards_challenges_progress", "awards_date_mask",
        "um_awards_dc_completed", "um_awards_toast_network_no_title", "um_awards_toast_network_no_desc",
        "um_awards_toast_network_bad_title", "um_awards_toast_network_bad_desc", "tournaments_award_key");
  }

  bool IsArabic() const;
  std::string ArabicFix(std::string_view text) const;
  std::string GetLocalization(AmLocalizationKeys key) const;
  std::string GetLocalizedRetryTitle(bool isOffline) const;
  std::string GetLocalizedRetryDescription(bool isOffline) const;
  std::string GetDcCompleted() const;
  std::string GetProgressTextLocalized(int current, int required) const;
  std::string GetProgressTextLocalized(const AwardChallengeModel& award) const;
  std::string GetMonthLocalized(int month, bool fullname, bool withFix) const;
  std::string GetNewDateLocalized(int day, int month, int year) const;
  // In the Hijri calendar for an Arabic player who has it switched on.
  std::string GetCollectedDateTextLocalized(uint64_t endDateLong) const;
  std::string LocalizeSectionHeader(std::string_view key) const;
  std::string GetAwardLocalized(const AbstractAwardModel& award) const;
  std::string GetLocalizedTab(AwardsTabType tab) const;
  std::string GetYearLocalized(std::string_view year) const;
  // Puts the lines of an Arabic text in right-to-left order, and gives its height at that width.
  float FixMultilineTextExtended(Text& text, float width) const;
  // The toast's title and description for the network's state, and which of the two states it is.
  ToastType ConfigureToastTexts(ToastControllerSettings& settings) const;

  Event<> OnInitialized;
  Event<> OnDataActualized;
  Event<> OnShowChallengesAwardsRetry;
  Event<bool> OnCatalogUpdated;
  Event<> AwardsCountChanged;
  Event<> UnwatchedCountChanged;
  Event<AwardType, uint32_t> AwardLoadFail;

 protected:
  virtual void OnAwardsCountChanged() { AwardsCountChanged(); }

 private:
  struct SpriteRequest {
    std::vector<std::function<void(Ref<Sprite>)>> OnSuccess;
    std::vector<std::function<void()>> OnFailed;
    int Subscribers = 0;  // Requesters waiting; 0 for a request that only fills the cache.
    // For the report of a failure.
    uint32_t AwardId = 0;
    double StartSeconds = 0;
  };

  void HandleMigrationCompleted(bool anyAwardMigrated);
  void DataActualizedConfirmed(bool anyAwardMigrated);
  Routine SyncAwards();
  bool HasUserId() const;
  void RequestUserAwards();
  static void OnGetUserAwardsFailed(const VNetworkRequestFailedResult& result);
  void OnUserAwardsReceived(const std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>& awards);
  using LocalAwards = OrderedMap<uint32_t, std::shared_ptr<AbstractAwardModel>>;
  using RemoteAwards = OrderedMap<uint32_t, std::shared_ptr<UserAwardsResponseAwardModel>>;
  bool SyncRemoteAwardsToLocal(const RemoteAwards& remote, const LocalAwards& local);
  void SyncLocalAwardsToRemote(const LocalAwards& local);
  void OnAwardsNotModified();
  std::function<void(const AwardsBackendController::ClaimedAwards&)> OnSuccessPost();
  void OnSuccessPostUserClaimedAwards(const AwardsBackendController::ClaimedAwards& accepted);

  std::shared_ptr<AbstractAwardModel> ClaimAwardInternal(uint32_t id, AwardType type, bool isSyncRequired,
                                                         uint64_t receivedTime, bool isWatched);
  bool SetChallengeAwardValuesInternal(const std::shared_ptr<AwardChallengeModel>& award, int current,
                                       int required, bool forceWatched);
  std::shared_ptr<AwardChallengeModel> FindChallenge(uint32_t id) const;
  bool IsKnown(uint32_t awardId) const;
  int UiParam(uint32_t awardId, std::string_view key) const;

  void Load(const std::string& path, uint32_t crc, SpriteRequest request);
  void OnBundle(const std::string& path, const Ref<Bundle>& bundle);
  void OnBundleFailed(const std::string& path, const ZOCSContentFailure& failure);
  static void ReportPictureFailure(const SpriteRequest& request, AwardsLoadFailReason reason,
                                   std::string_view message);

  AwardsManagerSetup _setup;
  AwardsManagerSettings _settings;
  std::shared_ptr<ZOCSContentProvider> _zocs;
  std::shared_ptr<AwardsDataManager> _dataManager;
  std::shared_ptr<AwardsBackendController> _backend;
  std::shared_ptr<awards::AwardsMetaManager> _metaManager;
  std::shared_ptr<awards::UserAwardsManager> _userAwardsManager;
  std::shared_ptr<AwardsMigrator> _migrator;
  Ref<AwardsRoutineManager> _routineHost;
  bool _isInitialized = false;
  bool _dataActualized = false;

  std::map<std::string, Ref<Sprite>> _loadedSprites;  // By content path; kept after the sprite is unloaded.
  std::vector<std::pair<Ref<Sprite>, int>> _loadedSpritesUsages;
  std::map<std::string, SpriteRequest> _loadingSprites;
  // Content paths whose downloads used all their tries in this run; they are not asked for again until the
  // next start.
  std::set<std::string, std::less<>> _unavailableSprites;
  RoutineScope _routines;  // Last, so that it stops before the members its routines use.
};

}  // namespace plumbay::awards
