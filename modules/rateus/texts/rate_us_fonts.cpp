/*
 * Gives the module fonts that suit the present language, fetched as bundles when first needed. A
 * change of language makes the controller drop the old bundle and ask the provider for the new
 * font; if that is not cached, the answer is null and a download starts, whose end raises
 * FontDownloaded and repeats the request. A font file is known by the address of its entry in
 * _fontsMetas, so those entries must not move.
 */
#include "modules/rateus/texts/rate_us_fonts.h"

#include <algorithm>

#include "engine/base/type_table.h"
#include "modules/localization/localization_controller.h"
#include "modules/rateus/rate_us_analytics.h"
#include "modules/ulvas/resources_provider.h"

namespace plumbay {

using RateUsAnalytics::LocalizationFailedReason;
using RateUsAnalytics::SendLocalizationFailed;

void RateUsFontFileMeta::Describe(TypeBuilder<RateUsFontFileMeta>& type) {
  type.Field("languages", &RateUsFontFileMeta::Languages).Field("ulvasLink", &RateUsFontFileMeta::UlvasLink);
}

void RateUsFontsSettings::Describe(TypeBuilder<RateUsFontsSettings>& type) {
  type.Base<Asset>().Field("fonts", &RateUsFontsSettings::Fonts);
}

const RateUsFontFileMeta* RateUsFontsProvider::GetFontFileMeta(std::string_view code) const {
  for (const RateUsFontFileMeta& meta : _fontsMetas) {
    if (std::ranges::count(meta.Languages, code) != 0) return &meta;
  }
  return nullptr;
}

Ref<FontFile> RateUsFontsProvider::GetFontFile(const RateUsFontFileMeta& meta) {
  if (!_resourcesProvider->IsResourceCached(meta.UlvasLink)) {
    Download(meta);
    return nullptr;
  }
  const std::optional<std::string> path = _resourcesProvider->GetResourcePath(meta.UlvasLink);
  return path ? LoadFont(meta, *path) : nullptr;
}

// Destroys the fonts along with the bundle, so pointers to them end here; a font without a loaded
// bundle is left alone.
void RateUsFontsProvider::UnloadFont(const RateUsFontFileMeta& meta) {
  if (const Ref<Bundle> bundle = std::exchange(_loadedBundles[&meta], nullptr))
    bundle->Unload(Bundle::Objects::Destroy);
}

void RateUsFontsProvider::Download(const RateUsFontFileMeta& meta) {
  const auto announce = Guarded(this, [this, &meta](const std::string& /*path*/) { FontDownloaded(meta); });
  // Holds its own copy of the id and no member, so it does not depend on the provider's lifetime.
  const auto report = [id = meta.UlvasLink] {
    SendLocalizationFailed(id, LocalizationFailedReason::download_error,
                           "Failed to download RateUs font file " + id);
  };
  _resourcesProvider->GetResourcePathAsync(meta.UlvasLink, announce, report, announce);
}

Ref<FontFile> RateUsFontsProvider::LoadFont(const RateUsFontFileMeta& meta, const std::string& path) {
  Ref<Bundle>& bundle = _loadedBundles[&meta];
  if (!bundle) bundle = Bundle::FromFile(path);
  if (const Ref<FontFile> fonts = bundle ? bundle->Assets().LoadFirst<FontFile>() : nullptr) return fonts;

  UnloadFont(meta);
  SendLocalizationFailed(path, LocalizationFailedReason::read_exception,
                         "Failed to read RateUs font file from " + path);
  // Without this the unreadable file would stay cached and be read again, instead of being
  // downloaded anew.
  _resourcesProvider->InvalidateResource(meta.UlvasLink);
  return nullptr;
}

void RateUsFontsController::Initialize() {
  _fontsProvider.FontDownloaded.Add(this, &RateUsFontsController::OnFontDownloaded);
  _localization->OnLanguageChange.Add(this, &RateUsFontsController::OnLanguageChanged);
  // Comes last, so that a download started here finds its listener.
  OnLanguageChanged();
}

const ITextFont* RateUsFontsController::GetFont(ProjectFontStyle style) const {
  return _currentFontFile ? _currentFontFile->FindFont(style) : nullptr;
}

void RateUsFontsController::OnLanguageChanged() {
  const RateUsFontFileMeta* meta = _fontsProvider.GetFontFileMeta(_localization->GetActual());
  // Languages that share a font file keep it loaded.
  if (meta == _currentMeta) return;
  if (_currentMeta) _fontsProvider.UnloadFont(*_currentMeta);
  _currentMeta = meta;
  LoadCurrentFont();
}

void RateUsFontsController::OnFontDownloaded(const RateUsFontFileMeta& meta) {
  // The language may have changed during the download; a font no longer wanted is not loaded.
  if (&meta == _currentMeta) LoadCurrentFont();
}

void RateUsFontsController::LoadCurrentFont() {
  // Replaces the pointer to a font that UnloadFont may have destroyed; listeners are told even
  // when there is no font yet.
  _currentFontFile = _currentMeta ? _fontsProvider.GetFontFile(*_currentMeta) : nullptr;
  InvokeFontsUpdated();
}

}  // namespace plumbay
