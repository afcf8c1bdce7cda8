#include "engine/ui/graphics/rounded_box.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/render/material.h"

namespace plumbay {
namespace {

// Room outside the edge for its smoothing, which takes half a pixel.
constexpr float Fringe = 1;

struct BoxMaterial {
  Material Shared{Shader::RoundedBox};
};

// One fill, outline or shadow.
struct Coat {
  Rect Box;
  Vector4 Radii;
  float Style;  // As the shader takes it: the stroke's width, or minus the blur.
  Color32 Tint;

  // Draws it within `area`, which is measured from the centre of the box.
  void Paint(UiMesh& mesh, const Rect& area, float radius) const {
    if (area.width <= 0 || area.height <= 0) return;
    const Vector2 half = Box.Size() / 2.0f;
    mesh.AddRect(Rect::FromCorners(Box.Center() + area.Min(), Box.Center() + area.Max()), area, Tint,
                 {half, std::min({radius, half.x, half.y}), Style});
  }

  // Leaves out what lies further than `depth` inside the edge: most of the pixels of a large outline or
  // shadow.
  void AddTo(UiMesh& mesh, float depth) const {
    const Vector2 outer = Box.Size() / 2.0f + Fringe + std::max(-Style, 0.0f);
    const Vector2 inner = Box.Size() / 2.0f - depth;
    if (Radii != Vector4(Radii[0])) {
      Paint(mesh, {-outer.x, 0, outer.x, outer.y}, Radii[0]);
      Paint(mesh, {0, 0, outer.x, outer.y}, Radii[1]);
      Paint(mesh, {0, -outer.y, outer.x, outer.y}, Radii[2]);
      Paint(mesh, {-outer.x, -outer.y, outer.x, outer.y}, Radii[3]);
    } else if (inner.x > 0 && inner.y > 0) {
      Paint(mesh, Rect::FromCorners({-outer.x, inner.y}, outer), Radii[0]);
      Paint(mesh, Rect::FromCorners(-outer, {outer.x, -inner.y}), Radii[0]);
      Paint(mesh, Rect::FromCorners({-outer.x, -inner.y}, {-inner.x, inner.y}), Radii[0]);
      Paint(mesh, Rect::FromCorners({inner.x, -inner.y}, {outer.x, inner.y}), Radii[0]);
    } else {
      Paint(mesh, Rect::FromCorners(-outer, outer), Radii[0]);
    }
  }
};

}  // namespace

void BoxShadow::Describe(TypeBuilder<BoxShadow>& type) {
  type.Field("color", &BoxShadow::Tint).Field("blur", &BoxShadow::Blur).Field("offset", &BoxShadow::Offset);
}

const Material& RoundedBox::SharedMaterial() { return Global<BoxMaterial>().Shared; }

void RoundedBox::AddTo(UiMesh& mesh, const Rect& rect, Color color, bool isFaded) const {
  // How far a corner's arc reaches in from the sides, as a share of its radius: 1 - cos 45°.
  constexpr float CornerReach = 0.3f;
  const float edgeDepth = Radii[0] * CornerReach + Fringe;

  if (Shadow.Tint.a > 0) {
    const bool isCovered = !isFaded && color.a >= 1 && Stroke <= 0 && Blur <= 0;
    const Coat shadow{Rect::FromCorners(rect.Min() + Shadow.Offset, rect.Max() + Shadow.Offset), Radii,
                      -std::max(Shadow.Blur, 0.0f),
                      ToColor32(Shadow.Tint.WithAlpha(Shadow.Tint.a * color.a))};
    shadow.AddTo(mesh, isCovered ? edgeDepth + glm::length(Shadow.Offset) : INFINITY);
  }
  const Coat face{rect, Radii, Stroke > 0 ? Stroke : -std::max(Blur, 0.0f), ToColor32(color)};
  face.AddTo(mesh, Stroke > 0 ? edgeDepth + Stroke : INFINITY);
}

}  // namespace plumbay
