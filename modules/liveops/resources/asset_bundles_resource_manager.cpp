#include "modules/liveops/resources/asset_bundles_resource_manager.h"

#include "modules/liveops/ui/banner/live_ops_banner_views.h"

namespace plumbay::LiveOps {

Ref<Bundle> AssetBundlesResourceManager::Open(const std::string& filePathName) const {
  const std::filesystem::path path = GetFilePath(filePathName);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return nullptr;
  return Bundle::FromFile(path);
}

std::pair<Ref<LiveOpsBannerData>, Ref<LiveOpsBannerVcBase>>
AssetBundlesResourceManager::LoadBannerDataAndView(const std::string& filePathName, bool isTablet) const {
  const Ref<Bundle> bundle = Open(filePathName);
  if (!bundle) return {};
  const Ref<LiveOpsBannerData> data = bundle->Assets().LoadFirst<LiveOpsBannerData>();
  Ref<LiveOpsBannerVcBase> view;
  if (data) view = bundle->Assets().Load<LiveOpsBannerVcDefault>(data->GetBannerPath(isTablet));
  bundle->Unload(Bundle::Objects::Keep);
  return {data, view};
}

}  // namespace plumbay::LiveOps
