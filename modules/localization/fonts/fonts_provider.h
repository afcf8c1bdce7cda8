// Finds the font set of a language, and its fonts: the downloaded ones where there are any, else the shipped.
#pragma once

#include "modules/localization/fonts/fonts_provider_external.h"

namespace plumbay {

struct FontsControllerSetup {
  // Needed only if some font set is downloadable.
  std::shared_ptr<plumbay::ResourcesProvider> ResourcesProvider;
};

class FontsProvider : public virtual Tracked {
 public:
  FontsProvider(const FontsControllerSettings& settings, const FontsControllerSetup& setup)
      : _fontsMetas(settings.Fonts), _providerExternal(setup.ResourcesProvider) {}

  void Initialize();

  // Whether the first set that lists either code lists both. Never true of an empty `code1`.
  bool IsSameFonts(std::string_view code1, std::string_view code2) const;
  // The first set that lists the code, or null.
  const FontFileMeta* SelectFontFileMeta(std::string_view code) const;
  static bool IsExternal(const FontFileMeta& meta) { return !meta.isDynamic; }

  // Starts the download of a set that is not on the device yet.
  Ref<FontFile> GetFontFile(const FontFileMeta& meta);
  void UnloadFont(const FontFileMeta& meta) { _providerExternal.UnloadFont(meta); }

  // A set has been downloaded.
  Event<const FontFileMeta&> FontsUpdated;

 private:
  const std::vector<FontFileMeta> _fontsMetas;
  FontsProviderExternal _providerExternal;
};

}  // namespace plumbay
