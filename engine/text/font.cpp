/*
 * Turns font files into assets and keeps each font's ordered list of faces. One loader, registered
 * for both extensions, opens the mapped file or else the bytes, then appends the faces of the
 * fallbacks named in the meta text.
 */
#include "engine/text/font.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace plumbay {
namespace {

struct FontOptions {
  std::vector<Ref<Font>> Fallbacks;

  static void Describe(TypeBuilder<FontOptions>& type) { type.Field("fallbacks", &FontOptions::Fallbacks); }
};

std::unique_ptr<Asset> LoadFont(AssetFile file) {
  auto font = file.mapped ? std::make_unique<Font>(std::move(*file.mapped))
                          : std::make_unique<Font>(std::move(file.bytes));
  FontOptions options;
  if (file.meta) {
    ReadJsonText(*file.meta, [&](const JsonReader& in) {
      Codec<FontOptions>::Read(JsonReader(in.Raw(), &file.resolver), options);
    });
  }
  for (const Ref<Font>& fallback : options.Fallbacks) font->AddFallback(*fallback);
  return font;
}

}  // namespace

std::shared_ptr<Font> Font::FromBytes(Bytes bytes) {
  try {
    return std::make_shared<Font>(std::move(bytes));
  } catch (const std::runtime_error& error) {
    Log::Error(std::string("[Font] ") + error.what());
    return nullptr;
  }
}

Ref<Font> Font::Default() { return Assets::Load<Font>("fonts/Inter-Regular"); }

void Font::RegisterLoaders() {
  for (const char* extension : {".otf", ".ttf"}) RegisterAssetLoader(extension, LoadFont, LoaderKeeps::File);
}

void Font::AddFallback(const Font& fallback) {
  // The fallback's own fallbacks come along with it. Faces are compared by pointer and one already
  // present keeps its place, so [A, B] given [B, C] becomes [A, B, C].
  for (const auto& face : FontStack(fallback._faces)) {
    if (std::ranges::count(_faces, face) == 0) _faces.push_back(face);
  }
}

}  // namespace plumbay
