/*
 * Maps a language code to its font set and chooses between downloaded and shipped fonts. A set is
 * identified by its address in _fontsMetas, which is const, so pointers to its elements hold as
 * long as this provider.
 */
#include "modules/localization/fonts/fonts_provider.h"

#include <algorithm>

namespace plumbay {

void FontsProvider::Initialize() {
  _providerExternal.FontDownloaded.Add(this, [this](const FontFileMeta& meta) { FontsUpdated(meta); });
}

bool FontsProvider::IsSameFonts(std::string_view code1, std::string_view code2) const {
  if (code1.empty()) return false;
  const FontFileMeta* meta = SelectFontFileMeta(code1);
  // Equal codes are the same even if no set lists them; two different unlisted codes are not.
  return code1 == code2 || (meta && meta == SelectFontFileMeta(code2));
}

const FontFileMeta* FontsProvider::SelectFontFileMeta(std::string_view code) const {
  const auto found = std::ranges::find_if(
      _fontsMetas, [&](const FontFileMeta& meta) { return std::ranges::count(meta.Languages, code) != 0; });
  return found == _fontsMetas.end() ? nullptr : &*found;
}

Ref<FontFile> FontsProvider::GetFontFile(const FontFileMeta& meta) {
  // IsExternal comes first because the resources provider is needed only for external sets. Until
  // the download is there, the shipped fonts below serve.
  if (IsExternal(meta) && _providerExternal.IsFontDownloaded(meta))
    return _providerExternal.GetFontFile(meta);
  return meta.FontFileReference.Load();
}

}  // namespace plumbay
