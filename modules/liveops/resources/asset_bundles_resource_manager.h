// Assets of the bundle packs (resource, localization, banner). Nothing stays open between reads: each load
// opens the pack's bundle, takes what it asked for and closes the bundle again keeping what it loaded, so a
// pack may be replaced on disk between two reads and what was read goes on working. A missing or damaged pack
// gives nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/bundle.h"
#include "modules/liveops/event/packages_validation_manager.h"
#include "modules/liveops/resources/cache_manager.h"

namespace plumbay {

class LiveOpsBannerData;
class LiveOpsBannerVcBase;

namespace LiveOps {

class AssetBundlesResourceManager {
 public:
  explicit AssetBundlesResourceManager(std::shared_ptr<CacheManager> cacheManager)
      : _cacheManager(std::move(cacheManager)) {}

  std::filesystem::path GetFilePath(const std::string& filePathName) const {
    return _cacheManager->GetFilePath(filePathName);
  }

  // The first asset of type T in the pack, or the named one.
  template <class T>
  Ref<T> LoadAsset(const std::string& filePathName) const {
    return Read<T>(filePathName, [](const AssetStore& assets) { return assets.LoadFirst<T>(); });
  }
  template <class T>
  Ref<T> LoadAsset(const std::string& filePathName, const std::string& assetName) const {
    return Read<T>(filePathName, [&](const AssetStore& assets) { return assets.Load<T>(assetName); });
  }

  // Unpacks the pack on a worker and answers in a later frame: the named asset (none when it is no T) with
  // isDone true, or none with isDone false and the reason when the pack or the asset is missing. The answer
  // may come after this manager is gone, so it holds nothing of it.
  template <class T>
  using AsyncResultHandle = std::function<void(Ref<T> data, bool isDone, std::optional<std::string> error)>;
  template <class T>
  void LoadAssetAsync(const std::string& filePathName, const std::string& assetName,
                      AsyncResultHandle<T> handle) const {
    std::filesystem::path path = GetFilePath(filePathName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      handle(nullptr, false, std::string(FileMissing) + filePathName);
      return;
    }
    Bundle::FromFileAsync(
        std::move(path), [filePathName, assetName, handle = std::move(handle)](const Ref<Bundle>& bundle) {
          if (!bundle || !bundle->Assets().Contains(assetName)) {
            if (bundle) bundle->Unload(Bundle::Objects::Keep);
            handle(nullptr, false, std::string(AssetMissing) + filePathName + "; Asset: " + assetName);
            return;
          }
          Ref<T> asset = bundle->Assets().Load<T>(assetName);
          // Closed before the answer, so that an answer that throws leaves no bundle open.
          bundle->Unload(Bundle::Objects::Keep);
          handle(std::move(asset), true, std::nullopt);
        });
  }

  // A banner pack's data and the view that it names for this kind of device.
  std::pair<Ref<LiveOpsBannerData>, Ref<LiveOpsBannerVcBase>> LoadBannerDataAndView(
      const std::string& filePathName, bool isTablet) const;
  // The same with the pack's texts, from one opening of its file.
  LiveOpsPackAssets LoadBannerPack(const std::string& filePathName, bool isTablet) const;
  // A resource pack's bundle data, with the banner's data and view when `withBanner`, from one opening.
  LiveOpsPackAssets LoadResourcePack(const std::string& filePathName, bool withBanner, bool isTablet) const;

  // Frees one asset read from a pack; false when none was.
  static bool UnloadAsset(const Object& asset) { return Bundle::UnloadAsset(asset); }

 private:
  template <class T, class Take>
  Ref<T> Read(const std::string& filePathName, Take take) const {
    const Ref<Bundle> bundle = Open(filePathName);
    if (!bundle) return nullptr;
    Ref<T> asset = take(bundle->Assets());
    bundle->Unload(Bundle::Objects::Keep);
    return asset;
  }
  Ref<Bundle> Open(const std::string& filePathName) const;

  static constexpr std::string_view FileMissing =
      "[AssetBundlesResourceManager] AssetBundle file not exists. File: ";
  static constexpr std::string_view AssetMissing =
      "[AssetBundlesResourceManager] Asset not exists in bundle. File: ";

  std::shared_ptr<CacheManager> _cacheManager;
};

}  // namespace LiveOps
}  // namespace plumbay
