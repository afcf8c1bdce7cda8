// A sprite or, without one, a box of plain colour that may be rounded, outlined and cast a shadow.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/rounded_box.h"
#include "engine/ui/rect_transform.h"

namespace plumbay {

// Sliced keeps the sprite's borders at their size and stretches the rest; without borders it is like Simple.
enum class ImageType { Sliced, Simple };
constexpr auto NamesOf(ImageType) { return NamesInOrder<ImageType>("Sliced", "Simple"); }

// How a partly filled image grows: straight from its origin, or round its centre like the hand of a clock.
enum class FillMethod { Linear, Clockwise, CounterClockwise };
constexpr auto NamesOf(FillMethod) {
  return NamesInOrder<FillMethod>("Linear", "Clockwise", "CounterClockwise");
}

enum class FillOrigin { Bottom, Right, Top, Left };
constexpr auto NamesOf(FillOrigin) { return NamesInOrder<FillOrigin>("Bottom", "Right", "Top", "Left"); }

class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);

  const Ref<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Ref<Sprite>& sprite) { SetMeshValue(_sprite, sprite); }
  void SetImageType(ImageType type) { SetMeshValue(_type, type); }
  // Keeps the sprite's proportions, or without one a square's, as large as the rectangle allows.
  void SetPreserveAspect(bool preserve) { SetMeshValue(_preservesAspect, preserve); }
  // Above 1, sliced borders are drawn smaller.
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier) { SetMeshValue(_pixelsPerUnitMultiplier, multiplier); }

  // In canvas units, of which a sprite of 100 pixels per unit has one to a pixel. Zero without a sprite.
  Vector2 NativeSize() const;
  void SetNativeSize();

  // Shown when there is no sprite.
  RoundedBox Box() const { return {_radii, _stroke, _blur, _shadow}; }
  void SetCornerRadii(Vector4 radii) { SetMeshValue(_radii, radii); }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { SetMeshValue(_fillAmount, Clamp01(amount)); }
  ValueTween<float> FillTo(float amount, float seconds);
  FillMethod GetFillMethod() const { return _fillMethod; }
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFill(FillMethod method, FillOrigin origin);

  void Draw(DrawList& list, Color tint) override;

 protected:
  void PopulateMesh(UiMesh& mesh) override;
  const Texture* MainTexture() const override;
  const Material* DefaultMaterial() const override;

 private:
  bool IsDrawnAsBox() const;
  Rect DrawnRect() const;
  void AddSlices(UiMesh& mesh, const Rect& rect) const;

  Ref<Sprite> _sprite;
  ImageType _type = ImageType::Sliced;
  bool _preservesAspect = false;
  float _pixelsPerUnitMultiplier = 1;
  Vector4 _radii{0};
  float _stroke = 0;
  float _blur = 0;
  BoxShadow _shadow;
  bool _isFaded = false;
  float _fillAmount = 1;
  FillMethod _fillMethod = FillMethod::Linear;
  FillOrigin _fillOrigin = FillOrigin::Left;
};

// A whole texture, such as one that a camera draws into. Without one it draws nothing.
class RawImage : public Graphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  const Ref<Texture>& GetTexture() const { return _texture; }
  void SetTexture(const Ref<Texture>& texture) { SetMeshValue(_texture, texture); }
  // The part shown, in shares from the lower left corner.
  const Rect& UvRect() const { return _uvRect; }
  void SetUvRect(const Rect& rect) { SetMeshValue(_uvRect, rect); }

  void Draw(DrawList& list, Color tint) override;

 protected:
  void PopulateMesh(UiMesh& mesh) override;
  const Texture* MainTexture() const override { return _texture.Get(); }

 private:
  Ref<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace plumbay
