// The fonts for the module's own texts. None ships: each is a bundle from the asset service.
#pragma once

#include <map>
#include <memory>

#include "engine/assets/bundle.h"
#include "modules/localization/fonts/font_file.h"
#include "modules/localization/fonts/fonts_controller_base.h"

namespace plumbay {

class LocalizationControllerBase;
class ResourcesProvider;

struct RateUsFontFileMeta {
  static void Describe(TypeBuilder<RateUsFontFileMeta>& type);

  std::vector<std::string> Languages;
  std::string UlvasLink;  // The bundle's resource id.
};

class RateUsFontsSettings : public Asset {
 public:
  static void Describe(TypeBuilder<RateUsFontsSettings>& type);

  std::vector<RateUsFontFileMeta> Fonts;
};

// Entries are told apart by their address.
class RateUsFontsProvider : public virtual Tracked {
 public:
  RateUsFontsProvider(const RateUsFontsSettings& settings,
                      std::shared_ptr<ResourcesProvider> resourcesProvider)
      : _fontsMetas(settings.Fonts), _resourcesProvider(std::move(resourcesProvider)) {}

  // The first entry that lists the code, or null.
  const RateUsFontFileMeta* GetFontFileMeta(std::string_view code) const;
  // Empty if the bundle is unreadable, or not on the device yet, in which case its download starts.
  Ref<FontFile> GetFontFile(const RateUsFontFileMeta& meta);
  void UnloadFont(const RateUsFontFileMeta& meta);

  Event<const RateUsFontFileMeta&> FontDownloaded;

 private:
  void Download(const RateUsFontFileMeta& meta);
  Ref<FontFile> LoadFont(const RateUsFontFileMeta& meta, const std::string& path);

  const std::vector<RateUsFontFileMeta> _fontsMetas;
  std::shared_ptr<ResourcesProvider> _resourcesProvider;
  std::map<const RateUsFontFileMeta*, Ref<Bundle>> _loadedBundles;
};

// Follows the module's language. It never becomes the shared fonts controller.
class RateUsFontsController : public FontsControllerBase {
 public:
  RateUsFontsController(Ref<LocalizationControllerBase> localization, const RateUsFontsSettings& settings,
                        std::shared_ptr<ResourcesProvider> resourcesProvider)
      : _localization(std::move(localization)), _fontsProvider(settings, std::move(resourcesProvider)) {}

  void Initialize();
  const ITextFont* GetFont(ProjectFontStyle style) const override;
  bool IsFontReady() const { return static_cast<bool>(_currentFontFile); }

 private:
  void OnLanguageChanged();
  void OnFontDownloaded(const RateUsFontFileMeta& meta);
  void LoadCurrentFont();

  Ref<LocalizationControllerBase> _localization;
  RateUsFontsProvider _fontsProvider;
  const RateUsFontFileMeta* _currentMeta = nullptr;
  Ref<FontFile> _currentFontFile;
};

}  // namespace plumbay
