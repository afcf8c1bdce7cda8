/*
 * Builds a grid of coloured vertices over the rectangle. ModifyMesh lays out rows from bottom to
 * top and asks Evaluate for one colour per row; the colours between rows come from blending across
 * the triangles.
 */
#include "game/screens/kit/advanced_ui_gradient.h"

#include <algorithm>

namespace plumbay {

void GradientKey::Describe(TypeBuilder<GradientKey>& type) {
  type.Field("time", &GradientKey::Time).Field("color", &GradientKey::Value);
}

void AdvancedUIGradient::Describe(TypeBuilder<AdvancedUIGradient>& type) {
  type.Base<MeshEffect>()
      .Field("gradient", &AdvancedUIGradient::Gradient)
      .Field("xSize", &AdvancedUIGradient::_xSize)
      .Field("ySize", &AdvancedUIGradient::_ySize);
}

void AdvancedUIGradient::ModifyMesh(UiMesh& mesh) {
  mesh.Clear();
  // A grid without cells would divide by zero below; the graphic is left with an empty mesh.
  if (_xSize < 1 || _ySize < 1) return;

  const Vector2 size = Rectangle().Size();
  for (int row = 0; row <= _ySize; ++row) {
    for (int column = 0; column <= _xSize; ++column) {
      const Vector2 share = Vector2(column, row) / Vector2(_xSize, _ySize);
      // Colours are sampled at rows only, so with _ySize 1 a key at time 0.5 has no effect.
      mesh.Vertices.push_back({.Position = Vector3(size * (share - 0.5f), 0),
                               .Tint = ToColor32(Evaluate(share.y)),
                               .Uv = {share.x, 1 - share.y}});
    }
  }
  for (int row = 0; row < _ySize; ++row) {
    for (int column = 0; column < _xSize; ++column) {
      // Each row holds _xSize + 1 vertices: with _xSize 2, the cell at row 1, column 0 has corner
      // 3 and above 6.
      const int corner = row * (_xSize + 1) + column;
      const int above = corner + _xSize + 1;
      mesh.AddTriangle(corner, above, corner + 1);
      mesh.AddTriangle(corner + 1, above, above + 1);
    }
  }
}

Color AdvancedUIGradient::Evaluate(float time) const {
  if (Gradient.empty()) return {};
  // Finds the first key later than `time`, which needs the keys sorted. Since next is strictly
  // later than last, the interpolation never divides by zero, even with two keys at one time.
  const auto next = std::ranges::upper_bound(Gradient, time, {}, &GradientKey::Time);
  if (next == Gradient.begin()) return next->Value;
  const auto last = next - 1;
  if (next == Gradient.end()) return last->Value;
  return Lerp(last->Value, next->Value, InverseLerp(last->Time, next->Time, time));
}

}  // namespace plumbay
