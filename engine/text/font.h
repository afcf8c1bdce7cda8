// A font asset: an ".otf" or ".ttf" file, shipped or in a bundle. Its ".meta" file may name the fonts that
// stand in for characters it lacks: {"fallbacks": ["fonts/NotoSansArabic-Regular"]}.
#pragma once

#include "engine/assets/asset.h"
#include "engine/text/font_face.h"

namespace plumbay {

class Font : public Asset {
 public:
  // Throws std::runtime_error unless the bytes are a font.
  explicit Font(Bytes bytes) : _faces{std::make_shared<FontFace>(std::move(bytes))} {}
  explicit Font(MappedFile file) : _faces{std::make_shared<FontFace>(std::move(file))} {}

  // Null, with a log line, for damaged bytes.
  static std::shared_ptr<Font> FromBytes(Bytes bytes);
  // What a text without a font of its own is set in.
  static Ref<Font> Default();
  static void RegisterLoaders();

  // Texts already set in this font use it from their next change on.
  void AddFallback(const Font& fallback);
  const FontStack& Faces() const { return _faces; }

 private:
  FontStack _faces;
};

}  // namespace plumbay
