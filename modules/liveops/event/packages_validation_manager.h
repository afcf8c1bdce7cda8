// Whether an event's packs are there and hold what its screens need. A pack is looked into once it is
// downloaded and the event has become current, never before, and once only; what fails is reported and stays
// invalid, so the full UI stays closed. Without a banner pack the banner comes from the resource pack and
// counts as downloaded and valid from the start.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/config/live_ops_sequence.h"
#include "modules/liveops/resources/pack_id.h"

namespace plumbay {

class LiveOpsBannerData;
class LiveOpsBannerVcBase;
class LiveOpsBundleData;
class LocalizationTextFiles;
class Object;

struct LevelPackCheck {
  bool ok = false;
  std::optional<LiveOpsSequence> sequence;
  std::string error;
  int segment = 0;  // The segment whose sequence was found.
};

// The readers of the bundle packs, made by whoever knows them (the resource manager); an absent reader finds
// nothing.
struct LiveOpsPackAssets;

// Each reads what it gives from one opening of the pack's file.
struct PackChecks {
  // A banner pack's data, view and texts.
  std::function<LiveOpsPackAssets(const PackId&)> BannerPack;
  // A resource pack's bundle data, and with `withBanner` the banner's data and view that it carries.
  std::function<LiveOpsPackAssets(const PackId&, bool withBanner)> ResourcePack;
  std::function<Ref<LocalizationTextFiles>(const PackId&)> LocalizationFiles;
  // Frees what a failed pack gave.
  std::function<void(const Object&)> Unload;
  // Drops a pack that failed, so that the next download fetches it again instead of keeping a bad answer.
  std::function<void(const PackId&)> RemoveFromCache;
};

// What a valid bundle pack hands to its event: the banner pack its data, view and texts; the resource pack
// its bundle data, and the banner's data and view when the banner lives there; the localization pack its
// texts.
struct LiveOpsPackAssets {
  Ref<LiveOpsBundleData> BundleData;
  Ref<LiveOpsBannerData> BannerData;
  Ref<LiveOpsBannerVcBase> BannerVc;
  Ref<LocalizationTextFiles> LocalizationFiles;
  Ref<LocalizationTextFiles> LocalizationFilesBanner;
};

// Hands every asset that is there to `unload`.
void ReleasePackAssets(const LiveOpsPackAssets& assets, const std::function<void(const Object&)>& unload);

class LiveOpsEventPackagesValidationManager {
 public:
  LiveOpsEventPackagesValidationManager(
      std::shared_ptr<const LiveOpsEventConfig> config, PackChecks checks,
      std::optional<std::string> bannerType, std::function<LevelPackCheck()> validateLevels,
      std::function<void(const LiveOpsSequence&)> onValidatedLevels,
      std::function<void(LiveOpsResourceType, const LiveOpsPackAssets&)> onValidatedBundle);

  void AllowValidation();
  void ValidateDownloaded();
  // Validates at once when allowed; a second report of the same pack does nothing.
  void SetPackageDownloaded(LiveOpsResourceType type);
  bool CanShowBanner() const;
  // Nothing when all are valid, else the packs not yet both downloaded and valid.
  std::optional<std::vector<PackId>> GetAllowedToUpdatePacks() const;

  bool IsDownloaded(LiveOpsResourceType type) const { return _downloaded[Index(type)]; }
  bool IsValid(LiveOpsResourceType type) const { return _valid[Index(type)]; }
  bool IsPackagesDownloadedAll() const;
  bool IsPackagesValidAll() const;
  // "selected,download_res,validate_banner,pass_conditions": what is ready, for the wait-state report.
  std::string ReadinessMessage(bool selected, bool conditionsReached) const;

 private:
  static std::size_t Index(LiveOpsResourceType type);
  void Validate(LiveOpsResourceType type);
  // Empty when the pack lacks something; what it did give is freed.
  std::optional<LiveOpsPackAssets> ReadBundle(LiveOpsResourceType type) const;
  void Release(const LiveOpsPackAssets& assets) const;
  void Fail(LiveOpsResourceType type, const std::optional<LiveOpsConfigResource>& pack,
            const std::string& message) const;

  std::shared_ptr<const LiveOpsEventConfig> _config;
  PackChecks _checks;
  std::optional<std::string> _bannerType;
  std::function<LevelPackCheck()> _validateLevels;
  std::function<void(const LiveOpsSequence&)> _onValidatedLevels;
  std::function<void(LiveOpsResourceType, const LiveOpsPackAssets&)> _onValidatedBundle;
  bool _isInternalBanner;
  bool _isValidationAllowed = false;
  // By LiveOpsResourceType.
  std::array<bool, 4> _downloaded{};
  std::array<bool, 4> _valid{};
};

}  // namespace plumbay
