// Replaces the mesh of the graphic beside it with a grid, coloured from the bottom row to the top one.
//
//   "AdvancedUIGradient": {"gradient": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#DCEBFC"}]}
#pragma once

#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace plumbay {

struct GradientKey {
  static void Describe(TypeBuilder<GradientKey>& type);

  float Time = 0;
  Color Value;
};

class AdvancedUIGradient : public MeshEffect {
 public:
  static void Describe(TypeBuilder<AdvancedUIGradient>& type);

  // By rising time. A change shows after ManualUpdate.
  std::vector<GradientKey> Gradient;

  void ManualUpdate() const { SetVerticesDirty(); }
  void ModifyMesh(UiMesh& mesh) override;

 private:
  Color Evaluate(float time) const;

  // Cells across and up.
  int _xSize = 1;
  int _ySize = 1;
};

}  // namespace plumbay
