/*
 * Builds the meshes of images and raw textures. An image becomes a rounded box, a sprite in up to
 * nine slices or a plain rectangle, and is then cut down to its filled share. The test for a box
 * also picks the default material, so the mesh and its shader agree. A raw image is one rectangle
 * over a chosen part of its texture.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <numbers>

namespace plumbay {
namespace {

constexpr float ReferencePixelsPerUnit = 100;

// From the centre towards that side.
Vector2 Towards(FillOrigin origin) {
  if (origin == FillOrigin::Bottom) return {0, -1};
  if (origin == FillOrigin::Top) return {0, 1};
  return {origin == FillOrigin::Right ? 1 : -1, 0};
}

// Cut keeps the side that the normal points away from. For a width from 0 to 200, origin Left and
// amount 0.25, the line lies at 100 - 200 * 0.25 = 50 and what is left of it stays.
UiMesh FillStraight(const UiMesh& mesh, const Rect& rect, Vector2 towardsOrigin, float amount) {
  return mesh.Cut(rect.Center() + towardsOrigin * rect.Size() * (0.5f - amount), -towardsOrigin);
}

// `turn` is 1 for counter-clockwise and -1 for clockwise.
UiMesh FillRound(const UiMesh& mesh, const Rect& rect, Vector2 towardsOrigin, float turn, float amount) {
  // The normal of the clock hand at that share of a turn, pointing the way the fill moves.
  // Dividing by the size measures angles as if the rectangle were a square, so an eighth of a turn
  // ends on a corner whatever its proportions.
  const auto ahead = [&](float share) {
    const float angle =
        std::atan2(towardsOrigin.y, towardsOrigin.x) + turn * share * 2 * std::numbers::pi_v<float>;
    return turn * Vector2(-std::sin(angle), std::cos(angle)) / rect.Size();
  };
  const Vector2 centre = rect.Center();
  // One cut can keep no more than half a turn. Up to 0.5 the fill is the first half cut behind the
  // hand; beyond that it is the whole first half plus the part of the second that the hand has
  // passed.
  UiMesh firstHalf = mesh.Cut(centre, -ahead(0));
  if (amount <= 0.5f) return firstHalf.Cut(centre, ahead(amount));
  firstHalf.Append(mesh.Cut(centre, ahead(0)).Cut(centre, ahead(amount)));
  return firstHalf;
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .OptionalField("sprite", &Image::_sprite)
      .Field("type", &Image::_type)
      .Field("preserveAspect", &Image::_preservesAspect)
      .Field("pixelsPerUnitMultiplier", &Image::_pixelsPerUnitMultiplier)
      .Field("radius", &Image::_radii)
      .Field("stroke", &Image::_stroke)
      .Field("blur", &Image::_blur)
      .Field("shadow", &Image::_shadow)
      .Field("fillAmount", &Image::_fillAmount)
      .Field("fillMethod", &Image::_fillMethod)
      .Field("fillOrigin", &Image::_fillOrigin);
}

Vector2 Image::NativeSize() const {
  // A sprite 64 pixels wide with 50 pixels per unit is 64 * 100 / 50 = 128 wide.
  return _sprite ? _sprite->Size() * ReferencePixelsPerUnit / _sprite->PixelsPerUnit() : Vector2(0);
}

void Image::SetNativeSize() {
  if (!_sprite) return;
  Rectangle().SetWidth(NativeSize().x);
  Rectangle().SetHeight(NativeSize().y);
}

ValueTween<float> Image::FillTo(float amount, float seconds) {
  return Tweens::Property(*this, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

void Image::SetFill(FillMethod method, FillOrigin origin) {
  SetMeshValue(_fillMethod, method);
  SetMeshValue(_fillOrigin, origin);
}

const Texture* Image::MainTexture() const { return _sprite ? _sprite->GetTexture().get() : nullptr; }

const Material* Image::DefaultMaterial() const {
  return IsDrawnAsBox() ? &RoundedBox::SharedMaterial() : nullptr;
}

// Plain rectangles keep hard edges, so that neighbours meet without a seam; but a hairline with hard edges
// could fall between two rows of pixels.
bool Image::IsDrawnAsBox() const {
  constexpr float Hairline = 2;
  if (_sprite) return false;
  // A material that was set decides alone: without the box shader, even rounded corners give a
  // plain rectangle.
  if (GetMaterial()) return GetMaterial()->GetShader() == Shader::RoundedBox;
  return !Box().IsPlainRectangle() || std::min(Rectangle().Width(), Rectangle().Height()) < Hairline;
}

// A box without a sprite keeps the proportions of a square, so that its largest radius makes a circle.
Rect Image::DrawnRect() const {
  const Rect rect = Rectangle().GetRect();
  if (!_preservesAspect) return rect;
  const Vector2 shape = _sprite ? _sprite->Size() : Vector2(1);
  // A 100 by 50 sprite in a 300 by 300 rectangle has scales 3 and 6; the smaller fits, giving 300
  // by 150 in the middle.
  const Vector2 scale = rect.Size() / shape;
  const Vector2 size = shape * std::min(scale.x, scale.y);
  return Rect::FromCorners(rect.Center() - size / 2.0f, rect.Center() + size / 2.0f);
}

void Image::Draw(DrawList& list, Color tint) {
  // Must come before Graphic::Draw, which fetches the mesh, so the change counts in this same
  // draw. A fade rebuilds the mesh only when it leaves or regains full alpha, not at each step.
  if (_shadow.Tint.a > 0) SetMeshValue(_isFaded, tint.a < 1);
  Graphic::Draw(list, tint);
}

void Image::PopulateMesh(UiMesh& mesh) {
  const Rect rect = DrawnRect();
  // Leaves the mesh empty, and keeps FillRound from dividing by a size of zero.
  if (rect.width <= 0 || rect.height <= 0 || _fillAmount <= 0) return;

  if (IsDrawnAsBox()) {
    Box().AddTo(mesh, rect, GetColor(), _isFaded);
  } else if (_sprite) {
    AddSlices(mesh, rect);
  } else {
    mesh.AddRect(rect, {0, 1, 1, -1}, ToColor32(GetColor()));
  }

  if (_fillAmount >= 1) return;
  const Vector2 origin = Towards(_fillOrigin);
  mesh = _fillMethod == FillMethod::Linear
             ? FillStraight(mesh, rect, origin, _fillAmount)
             : FillRound(mesh, rect, origin, _fillMethod == FillMethod::Clockwise ? -1 : 1, _fillAmount);
}

void Image::AddSlices(UiMesh& mesh, const Rect& rect) const {
  constexpr float Tiny = 1e-4f;
  const SpriteBorder border = _type == ImageType::Sliced ? _sprite->Border() : SpriteBorder{};
  const Vector2 low(border.Left, border.Bottom), high(border.Right, border.Top);
  // Borders shrink, keeping their shape, when the rectangle has no room for them.
  const Vector2 fit = rect.Size() / glm::max(low + high, Vector2(Tiny));
  // With 100 pixels per unit and a multiplier of 2, a border of 20 pixels is drawn 10 wide. Tiny
  // keeps a missing border or a zero multiplier from dividing by zero.
  const float scale =
      std::min({ReferencePixelsPerUnit / std::max(_sprite->PixelsPerUnit() * _pixelsPerUnitMultiplier, Tiny),
                fit.x, fit.y});

  const std::array lines{rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
  const std::array shares{Vector2(0), low / _sprite->Size(), 1.0f - high / _sprite->Size(), Vector2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect slice = Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
      // Without borders the outer rows and columns have no size, so just the middle slice is
      // added.
      if (slice.width <= 0 || slice.height <= 0) continue;
      const Rect uv = Rect::FromCorners(_sprite->Uv({shares[x].x, shares[y].y}),
                                        _sprite->Uv({shares[x + 1].x, shares[y + 1].y}));
      mesh.AddRect(slice, uv, ToColor32(GetColor()));
    }
  }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Base<Graphic>().OptionalField("texture", &RawImage::_texture).Field("uvRect", &RawImage::_uvRect);
}

void RawImage::PopulateMesh(UiMesh& mesh) {
  // The v axis is turned over: y 0.25 and height 0.5 give v 0.75 at the bottom edge and 0.25 at
  // the top.
  mesh.AddRect(Rectangle().GetRect(), {_uvRect.x, 1 - _uvRect.y, _uvRect.width, -_uvRect.height},
               ToColor32(GetColor()));
}

void RawImage::Draw(DrawList& list, Color tint) {
  // The mesh has its rectangle even without a texture, so drawing has to be stopped here.
  if (_texture) Graphic::Draw(list, tint);
}

}  // namespace plumbay
