/*
 * Tracks for each of an event's four packs whether it is downloaded and whether it is valid. A
 * pack is checked once its download has been reported and AllowValidation has been called, in
 * either order. A valid pack is handed on through a callback, on which the event tries to start; a
 * failed one is reported, put up for removal from the cache and stays not valid, so
 * GetAllowedToUpdatePacks still lists it.
 */
#include "modules/liveops/event/packages_validation_manager.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/base/strings.h"
#include "modules/liveops/analytics/live_ops_analytics.h"
#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/localization/files/localization_files.h"

namespace plumbay {

namespace {
using enum LiveOpsResourceType;
// Every failure sent by Fail carries this one code; the message tells which pack it was.
constexpr int ContentFailure = static_cast<int>(LiveOpsAnalytics::FailReason::content);
}  // namespace

LiveOpsEventPackagesValidationManager::LiveOpsEventPackagesValidationManager(
    std::shared_ptr<const LiveOpsEventConfig> config, PackChecks checks,
    std::optional<std::string> bannerType, std::function<LevelPackCheck()> validateLevels,
    std::function<void(const LiveOpsSequence&)> onValidatedLevels,
    std::function<void(LiveOpsResourceType, const LiveOpsPackAssets&)> onValidatedBundle)
    : _config(std::move(config)),
      _checks(std::move(checks)),
      _bannerType(std::move(bannerType)),
      _validateLevels(std::move(validateLevels)),
      _onValidatedLevels(std::move(onValidatedLevels)),
      _onValidatedBundle(std::move(onValidatedBundle)),
      _isInternalBanner(!_config->banner_pack) {
  // With no banner pack there is nothing to download or check for the banner, so its slot counts
  // as done from the beginning; otherwise IsPackagesValidAll could not become true.
  _downloaded[Index(Banner)] = _valid[Index(Banner)] = _isInternalBanner;
}

// The type's number is its place in the flag arrays and in the Names of ReadinessMessage, so a new
// type needs all of them extended.
std::size_t LiveOpsEventPackagesValidationManager::Index(LiveOpsResourceType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index > 3) throw std::out_of_range("resourceType");
  return index;
}

void LiveOpsEventPackagesValidationManager::AllowValidation() {
  _isValidationAllowed = true;
  ValidateDownloaded();
}

void LiveOpsEventPackagesValidationManager::ValidateDownloaded() {
  // The banner goes first, so that the event can start and show it before the other packs are
  // read.
  if (!_isInternalBanner && IsDownloaded(Banner)) Validate(Banner);
  for (const LiveOpsResourceType type : {ResourcePack, Localization, LevelsPack}) {
    if (IsDownloaded(type)) Validate(type);
  }
}

void LiveOpsEventPackagesValidationManager::SetPackageDownloaded(LiveOpsResourceType type) {
  // A repeated report is ignored, even for a pack that failed; ValidateDownloaded tries such a
  // pack again.
  if (_downloaded[Index(type)]) return;
  _downloaded[Index(type)] = true;
  if (_isValidationAllowed) Validate(type);
}

// A separate banner brings its own localization files and can show alone; an internal one lies in
// the resource pack and needs the event's localization.
bool LiveOpsEventPackagesValidationManager::CanShowBanner() const {
  return _isInternalBanner ? IsValid(ResourcePack) && IsValid(Localization) : IsValid(Banner);
}

bool LiveOpsEventPackagesValidationManager::IsPackagesDownloadedAll() const {
  return std::ranges::all_of(_downloaded, [](bool downloaded) { return downloaded; });
}

bool LiveOpsEventPackagesValidationManager::IsPackagesValidAll() const {
  return std::ranges::all_of(_valid, [](bool valid) { return valid; });
}

// Nothing means that all packs are valid. Otherwise a pack is listed unless it is both downloaded
// and valid: with banner and localization valid, resources failed and levels still loading, the
// answer is resources and levels.
std::optional<std::vector<PackId>> LiveOpsEventPackagesValidationManager::GetAllowedToUpdatePacks() const {
  if (IsPackagesValidAll()) return std::nullopt;
  std::vector<PackId> packs;
  packs.reserve(4);
  const auto add = [&](LiveOpsResourceType type, const std::optional<LiveOpsConfigResource>& pack) {
    if (pack && !(IsDownloaded(type) && IsValid(type))) packs.push_back({type, pack->id});
  };
  if (!_isInternalBanner) add(Banner, _config->banner_pack);
  add(ResourcePack, _config->resource_pack);
  add(Localization, _config->localization);
  add(LevelsPack, _config->level_pack);
  return packs;
}

std::optional<LiveOpsPackAssets> LiveOpsEventPackagesValidationManager::ReadBundle(
    LiveOpsResourceType type) const {
  const auto id = [&](const std::optional<LiveOpsConfigResource>& pack) { return PackId{type, pack->id}; };
  LiveOpsPackAssets assets;
  bool complete = false;
  if (type == Banner && _config->banner_pack && _checks.BannerPack) {
    assets = _checks.BannerPack(id(_config->banner_pack));
    complete = assets.BannerData && assets.BannerVc && assets.LocalizationFilesBanner;
  } else if (type == ResourcePack && _config->resource_pack && _checks.ResourcePack) {
    assets = _checks.ResourcePack(id(_config->resource_pack), _isInternalBanner);
    complete = assets.BundleData && (!_isInternalBanner || (assets.BannerData && assets.BannerVc));
  } else if (type == Localization && _config->localization && _checks.LocalizationFiles) {
    assets.LocalizationFiles = _checks.LocalizationFiles(id(_config->localization));
    complete = static_cast<bool>(assets.LocalizationFiles);
  }
  if (complete) return assets;
  // The caller never sees an incomplete set, so the parts that did load are given back here.
  Release(assets);
  return std::nullopt;
}

// Calls unload without testing it, so it must not be empty; Release makes sure of that for its own
// call.
void ReleasePackAssets(const LiveOpsPackAssets& assets, const std::function<void(const Object&)>& unload) {
  const auto release = [&](const auto& asset) {
    if (asset) unload(*asset);
  };
  release(assets.BundleData);
  release(assets.BannerData);
  release(assets.BannerVc);
  release(assets.LocalizationFiles);
  release(assets.LocalizationFilesBanner);
}

void LiveOpsEventPackagesValidationManager::Release(const LiveOpsPackAssets& assets) const {
  if (_checks.Unload) ReleasePackAssets(assets, _checks.Unload);
}

void LiveOpsEventPackagesValidationManager::Fail(LiveOpsResourceType type,
                                                 const std::optional<LiveOpsConfigResource>& pack,
                                                 const std::string& message) const {
  LiveOpsAnalytics::LiveopsValidationError(_config->analytics_id, _config->id, ContentFailure, message);
  if (pack && _checks.RemoveFromCache) _checks.RemoveFromCache(PackId{type, pack->id});
}

void LiveOpsEventPackagesValidationManager::Validate(LiveOpsResourceType type) {
  if (IsValid(type)) return;
  if (type == LevelsPack) {
    const LevelPackCheck check = _validateLevels ? _validateLevels() : LevelPackCheck{};
    // An accepted check without a sequence still fails, as the callback below is given the
    // sequence itself.
    if (!check.ok || !check.sequence) {
      return Fail(LevelsPack, _config->level_pack,
                  check.error.empty() ? "wrong_levels_sequence_null" : check.error);
    }
    _valid[Index(type)] = true;
    if (_onValidatedLevels) _onValidatedLevels(*check.sequence);
    return;
  }
  const std::optional<LiveOpsPackAssets> assets = ReadBundle(type);
  if (!assets) {
    if (type == Banner) {
      return Fail(
          Banner, _config->banner_pack,
          _bannerType && !_bannerType->empty() ? "wrong_banner_type_" + *_bannerType : "wrong_banner");
    }
    if (type == ResourcePack) return Fail(ResourcePack, _config->resource_pack, "wrong_resources");
    return Fail(Localization, _config->localization, "wrong_localization");
  }
  // Set before the callback, which leads to TryStartAndShowEvent and reads the flags; set after
  // it, the last pack would not open the full UI.
  _valid[Index(type)] = true;
  if (_onValidatedBundle) _onValidatedBundle(type, *assets);
}

// With a separate banner, banner and resources downloaded, only the banner valid, the event
// selected and its conditions reached, the text is
// "selected,download_banner,download_res,validate_banner,pass_conditions".
std::string LiveOpsEventPackagesValidationManager::ReadinessMessage(bool selected,
                                                                    bool conditionsReached) const {
  std::vector<std::string> flags;
  if (selected) flags.emplace_back("selected");
  constexpr std::array<const char*, 4> Names = {"res", "levels", "local", "banner"};
  const auto list = [&](const char* prefix, const std::array<bool, 4>& holds, bool all) {
    if (all) {
      flags.push_back(std::string(prefix) + "_all");
      return;
    }
    for (const LiveOpsResourceType type : {Banner, ResourcePack, Localization, LevelsPack}) {
      if (holds[Index(type)]) flags.push_back(std::string(prefix) + "_" + Names[Index(type)]);
    }
  };
  list("download", _downloaded, IsPackagesDownloadedAll());
  list("validate", _valid, IsPackagesValidAll());
  if (conditionsReached) flags.emplace_back("pass_conditions");
  return Join(flags, ",");
}

}  // namespace plumbay
