// Font sets that the asset service delivers as bundles. Descriptors are told apart by their address.
#pragma once

#include <map>

#include "engine/assets/bundle.h"
#include "engine/base/event.h"
#include "modules/localization/fonts/fonts_controller_settings.h"

namespace plumbay {

class ResourcesProvider;

class FontsProviderExternal : public virtual Tracked {
 public:
  explicit FontsProviderExternal(std::shared_ptr<ResourcesProvider> resourcesProvider)
      : _resourcesProvider(std::move(resourcesProvider)) {}

  // When it is not, the download is asked for.
  bool IsFontDownloaded(const FontFileMeta& meta);
  // Empty if the download has left the cache. For a bundle that is damaged or has no fonts, the shipped ones.
  Ref<FontFile> GetFontFile(const FontFileMeta& meta);
  // Destroys whatever came from the descriptor's bundle, if that is loaded.
  void UnloadFont(const FontFileMeta& meta);

  Event<const FontFileMeta&> FontDownloaded;

 private:
  Ref<FontFile> LoadFont(const FontFileMeta& meta, const std::string& path);

  std::shared_ptr<ResourcesProvider> _resourcesProvider;
  std::map<const FontFileMeta*, Ref<Bundle>> _loadedBundles;
};

}  // namespace plumbay
