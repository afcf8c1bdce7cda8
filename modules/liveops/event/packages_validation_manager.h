// Whether an event's packs are there and hold what its screens need. A pack is looked into once it is
// downloaded and the event has become current, never before, and once only; what fails is reported and stays
// invalid, so the full UI stays closed. Without a banner pack the banner comes from the resource pack and
// counts as downloaded and valid from the start.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/liveops/config/live_ops_config.h"
#include "modules/liveops/config/live_ops_sequence.h"
#include "modules/liveops/resources/pack_id.h"

namespace plumbay {

struct LevelPackCheck {
  bool ok = false;
  std::optional<LiveOpsSequence> sequence;
  std::string error;
  int segment = 0;  // The segment whose sequence was found.
};

// Opening a bundle pack and handing its assets to the event: true when everything needed was inside. Made by
// whoever knows the packs' readers; an absent check finds nothing.
using BundleCheck = std::function<bool(const PackId&)>;

struct PackChecks {
  BundleCheck Banner;
  BundleCheck Resources;
  BundleCheck Localization;
  // Drops a pack that failed, so that the next download fetches it again instead of keeping a bad answer.
  std::function<void(const PackId&)> RemoveFromCache;
};

class LiveOpsEventPackagesValidationManager {
 public:
  LiveOpsEventPackagesValidationManager(std::shared_ptr<const LiveOpsEventConfig> config, PackChecks checks,
                                        std::optional<std::string> bannerType,
                                        std::function<LevelPackCheck()> validateLevels,
                                        std::function<void(const LiveOpsSequence&)> onValidatedLevels,
                                        std::function<void(LiveOpsResourceType)> onValidatedBundle);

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
  bool CheckBundle(const BundleCheck& check, const std::optional<LiveOpsConfigResource>& pack,
                   LiveOpsResourceType type) const;
  void Fail(LiveOpsResourceType type, const std::optional<LiveOpsConfigResource>& pack,
            const std::string& message) const;

  std::shared_ptr<const LiveOpsEventConfig> _config;
  PackChecks _checks;
  std::optional<std::string> _bannerType;
  std::function<LevelPackCheck()> _validateLevels;
  std::function<void(const LiveOpsSequence&)> _onValidatedLevels;
  std::function<void(LiveOpsResourceType)> _onValidatedBundle;
  bool _isInternalBanner;
  bool _isValidationAllowed = false;
  // By LiveOpsResourceType.
  std::array<bool, 4> _downloaded{};
  std::array<bool, 4> _valid{};
};

}  // namespace plumbay
