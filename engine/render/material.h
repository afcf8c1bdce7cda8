// How a surface is drawn: one of the engine's few shaders, with values for its named floats and colours.
// Content brings no shader code, so neither can a download.
//
//   {"type": "Material", "shader": "Lit", "blend": "Opaque", "texture": "art/star",
//    "floats": {"_Gloss": 0.3}, "colors": {"_Color": "#ff8040"}}
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/prefetch.h"
#include "engine/render/texture.h"

namespace plumbay {

// Every shader multiplies by the vertex colour and by "_Color". Values that are not set have a sensible
// default.
enum class Shader {
  // The texture as it is.
  Unlit,
  // Soft light from the viewer's upper left. The texture is a symbol printed on the surface in
  // "_SymbolColor";
  // "_BlendValue" fades "_Color" to "_BlendColor"; "_Gloss" is the strength of the highlight.
  Lit,
  // Glyphs from an Alpha8 distance field whose edge is at 0.5; Vertex::Shape.y is how much it changes from
  // texel to texel. Widths are in the field's own values (0 to
  // 0.5):
  // "_Dilate" (to which Vertex::Shape.x is added), "_Softness", "_OutlineWidth" with "_OutlineColor"; a
  // shadow in
  // "_UnderlayColor" with "_UnderlayDilate", "_UnderlaySoftness" and, in texels, "_UnderlayOffsetX" and
  // "_UnderlayOffsetY" (up is positive).
  DistanceField,
  // A rounded rectangle that is crisp at any size and needs no texture. Vertex::Uv is the offset from its
  // centre;
  // Vertex::Shape is (half width, half height, corner radius, w) in the same units, where w = 0 fills it, w >
  // 0
  // strokes its inside that wide, and w < 0 blurs its edge over -w to either side, for a shadow.
  RoundedBox,
  // A capsule over texture coordinates 0 to 1, filled from the left up to "_FillAmount", with a band of
  // "_HighlightColor" at "_HighlightPosition". "_AspectRatio" is its height over its width.
  ProgressBar,
};

constexpr auto NamesOf(Shader) {
  return NamesInOrder<Shader>("Unlit", "Lit", "DistanceField", "RoundedBox", "ProgressBar");
}

enum class BlendMode { Opaque, Alpha, Additive };
constexpr auto NamesOf(BlendMode) { return NamesInOrder<BlendMode>("Opaque", "Alpha", "Additive"); }

class Material : public Asset {
 public:
  static constexpr std::string_view MainColor = "_Color";

  static void Describe(TypeBuilder<Material>& type);

  explicit Material(Shader shader = Shader::Unlit, BlendMode blend = BlendMode::Alpha);

  std::shared_ptr<Material> Clone() const;

  Shader GetShader() const { return _shader; }
  BlendMode Blend() const { return _blend; }

  const Ref<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Ref<Texture> texture);

  float GetFloat(std::string_view name, float unset = 0) const;
  void SetFloat(std::string_view name, float value);

  Color GetColor(std::string_view name = MainColor, Color unset = {1, 1, 1, 1}) const;
  void SetColor(std::string_view name, Color color);
  void SetColor(Color color) { SetColor(MainColor, color); }

  float Alpha() const;
  void SetAlpha(float alpha);

  // Changes whenever a value does; only an unchanged clone shares it.
  uint64_t Revision() const { return _revision; }

  // Ask the cache for what drawing reads of it: the blend, the texture's reference and the revision, and once
  // those are there, the texture.
  void PrefetchLook() const {
    PrefetchSpan(&_blend, &_texture);
    __builtin_prefetch(&_revision);
  }
  void PrefetchTexture() const { _texture.Prefetch(); }

 private:
  Shader _shader;
  BlendMode _blend;
  Ref<Texture> _texture;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Color, std::less<>> _colors;
  uint64_t _revision;
};

}  // namespace plumbay
