// Rounded panels, outlines, circles and their shadows. A shader works their edges out from a few quads, so
// they need no picture and are crisp at any size.
#pragma once

#include "engine/base/type_table.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace plumbay {

class Material;

struct BoxShadow {
  static void Describe(TypeBuilder<BoxShadow>& type);

  Color Tint = Color::Clear();
  float Blur = 8;  // How far it fades to either side of its edge.
  Vector2 Offset{0, -2};

  bool operator==(const BoxShadow&) const = default;
};

struct RoundedBox {
  // Clockwise from the top left corner. Anything over half the shorter side makes a capsule or a circle.
  Vector4 Radii{0};
  float Stroke = 0;  // Above 0, only an outline that wide, inside the edge.
  float Blur = 0;    // Above 0, a soft edge.
  BoxShadow Shadow;

  static const Material& SharedMaterial();

  bool IsPlainRectangle() const {
    return Radii == Vector4(0) && Stroke <= 0 && Blur <= 0 && Shadow.Tint.a <= 0;
  }
  // `isFaded`: it will be drawn translucent, whatever its colour, so all of its shadow shows through.
  void AddTo(UiMesh& mesh, const Rect& rect, Color color, bool isFaded) const;
  bool operator==(const RoundedBox&) const = default;
};

}  // namespace plumbay
