/*
 * Opens a pack's file as a bundle, picks banner or resource assets out of it and closes it again.
 * The three loads share Open for the file check, and the two that deal with banners reach the view
 * through DataAndView. A pack that cannot be opened gives an empty result, so a caller checks the
 * fields it needs.
 */
#include "modules/liveops/resources/asset_bundles_resource_manager.h"

#include "modules/liveops/ui/banner/live_ops_banner_views.h"
#include "modules/localization/files/localization_files.h"

namespace plumbay::LiveOps {

Ref<Bundle> AssetBundlesResourceManager::Open(const std::string& filePathName) const {
  const std::filesystem::path path = GetFilePath(filePathName);
  std::error_code error;
  // The error_code form does not throw, so a path that cannot be queried counts as a missing file.
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  return Bundle::FromFile(path);
}

namespace {

// The data asset names the view's path for a tablet or another device, so it is loaded first;
// without it the view is not looked for and both come back null.
std::pair<Ref<LiveOpsBannerData>, Ref<LiveOpsBannerVcBase>> DataAndView(const AssetStore& assets,
                                                                        bool isTablet) {
  const Ref<LiveOpsBannerData> data = assets.LoadFirst<LiveOpsBannerData>();
  Ref<LiveOpsBannerVcBase> view;
  if (data) view = assets.Load<LiveOpsBannerVcDefault>(data->GetBannerPath(isTablet));
  return {data, view};
}

}  // namespace

std::pair<Ref<LiveOpsBannerData>, Ref<LiveOpsBannerVcBase>>
AssetBundlesResourceManager::LoadBannerDataAndView(const std::string& filePathName, bool isTablet) const {
  const Ref<Bundle> bundle = Open(filePathName);
  if (!bundle) return {};
  auto dataAndView = DataAndView(bundle->Assets(), isTablet);
  bundle->Unload(Bundle::Objects::Keep);
  return dataAndView;
}

LiveOpsPackAssets AssetBundlesResourceManager::LoadBannerPack(const std::string& filePathName,
                                                              bool isTablet) const {
  const Ref<Bundle> bundle = Open(filePathName);
  if (!bundle) return {};
  LiveOpsPackAssets assets;
  std::tie(assets.BannerData, assets.BannerVc) = DataAndView(bundle->Assets(), isTablet);
  assets.LocalizationFilesBanner = bundle->Assets().LoadFirst<LocalizationTextFiles>();
  bundle->Unload(Bundle::Objects::Keep);
  return assets;
}

LiveOpsPackAssets AssetBundlesResourceManager::LoadResourcePack(const std::string& filePathName,
                                                                bool withBanner, bool isTablet) const {
  const Ref<Bundle> bundle = Open(filePathName);
  if (!bundle) return {};
  LiveOpsPackAssets assets;
  assets.BundleData = bundle->Assets().LoadFirst<LiveOpsBundleData>();
  // The banner is looked for only when the bundle data was found, so a pack without that data
  // gives no banner either, even with `withBanner`.
  if (assets.BundleData && withBanner) {
    std::tie(assets.BannerData, assets.BannerVc) = DataAndView(bundle->Assets(), isTablet);
  }
  bundle->Unload(Bundle::Objects::Keep);
  return assets;
}

}  // namespace plumbay::LiveOps
