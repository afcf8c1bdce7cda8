/*
 * Keeps the current fonts in step with the language. A language change and a finished download
 * both end in OnFontUpdated, which fetches the font file and tells the listeners.
 */
#include "modules/localization/fonts/fonts_controller.h"

namespace plumbay {

void FontsController::Initialize() {
  SetInstance(this);
  _fontsProvider.Initialize();
  // Subscribed before the first choice of fonts below, which may start a download.
  _fontsProvider.FontsUpdated.Add(this, &FontsController::OnFontUpdated);
  _localization->OnLanguageChange.Add(this, &FontsController::OnLanguageChanged);
  OnLanguageChanged();
}

const ITextFont* FontsController::GetFont(ProjectFontStyle style) const {
  return _currentFontFile ? _currentFontFile->FindFont(style) : nullptr;
}

void FontsController::OnLanguageChanged() {
  const std::string code = _localization->GetActual();
  const FontFileMeta* meta = _fontsProvider.SelectFontFileMeta(code);
  // An unlisted code stops at the first test and leaves _currentCode alone. Otherwise the new code
  // is stored even if the set stays the same. At first the old code is empty, which never counts
  // as same, so the fonts get loaded.
  if (!meta || _fontsProvider.IsSameFonts(std::exchange(_currentCode, code), code)) return;
  if (_currentFontFileMeta) _fontsProvider.UnloadFont(*_currentFontFileMeta);
  _currentFontFileMeta = meta;
  OnFontUpdated(*meta);
}

void FontsController::OnFontUpdated(const FontFileMeta& meta) {
  // A download may end after the language has moved to another set; its fonts are then not
  // applied.
  if (&meta != _currentFontFileMeta) return;
  _currentFontFile = _fontsProvider.GetFontFile(meta);
  InvokeFontsUpdated();
}

}  // namespace plumbay
