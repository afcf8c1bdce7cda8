/*
 * Fetches font bundles through the resources provider and announces when a requested one has
 * arrived. An opened bundle is kept under its descriptor's address until UnloadFont removes it
 * together with its objects.
 */
#include "modules/localization/fonts/fonts_provider_external.h"

#include "modules/ulvas/resources_provider.h"

namespace plumbay {

bool FontsProviderExternal::IsFontDownloaded(const FontFileMeta& meta) {
  if (_resourcesProvider->IsResourceCached(meta.UlvasLink)) return true;
  // The descriptor is captured by reference, so it must stay at its address until the callback
  // runs. The path is ignored, as GetFontFile asks for it again.
  const auto announce = Guarded(this, [this, &meta](const std::string& /*path*/) { FontDownloaded(meta); });
  _resourcesProvider->GetResourcePathAsync(meta.UlvasLink, announce, nullptr, announce);
  return false;
}

Ref<FontFile> FontsProviderExternal::GetFontFile(const FontFileMeta& meta) {
  const std::optional<std::string> path = _resourcesProvider->GetResourcePath(meta.UlvasLink);
  if (!path) return nullptr;
  if (const Ref<FontFile> downloaded = LoadFont(meta, *path)) return downloaded;
  // Also removes the null entry that LoadFont leaves when the file does not open.
  UnloadFont(meta);
  return meta.FontFileReference.Load();
}

void FontsProviderExternal::UnloadFont(const FontFileMeta& meta) {
  // Extracting a descriptor that was not loaded gives an empty node, and a stored bundle may be
  // null, hence both tests.
  const auto loaded = _loadedBundles.extract(&meta);
  if (loaded && loaded.mapped()) loaded.mapped()->Unload(Bundle::Objects::Destroy);
}

Ref<FontFile> FontsProviderExternal::LoadFont(const FontFileMeta& meta, const std::string& path) {
  // Creates a null entry on first use. Later calls find the bundle there and do not open the path
  // again.
  Ref<Bundle>& bundle = _loadedBundles[&meta];
  if (!bundle) bundle = Bundle::FromFile(path);
  return bundle ? bundle->Assets().LoadFirst<FontFile>() : nullptr;
}

}  // namespace plumbay
