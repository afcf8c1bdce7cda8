// Tints a graphic from one colour to another. The graphic keeps its mesh, and so its shape.
#pragma once

#include "engine/ui/graphics/graphic.h"

namespace plumbay {

class UIGradient : public MeshEffect {
 public:
  static void Describe(TypeBuilder<UIGradient>& type);

  Color Color1;             // At the far end.
  Color Color2;             // At the near end.
  float Angle = 0;          // Degrees: 0 runs upwards, 90 to the right.
  bool IgnoreRatio = true;  // Off, the angle is true on the screen, whatever the rectangle's proportions.

  // Shows what has been written to the fields.
  void ManualUpdate() const { SetVerticesDirty(); }
  void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace plumbay
