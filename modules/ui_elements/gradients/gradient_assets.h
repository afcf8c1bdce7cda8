// Gradients of any number of points, whose colours are stated or come from the theme:
//
//   {"type": "MirelThemedGradientScriptable", "direction": "VerticalLinear",
//    "points": [{"position": 0, "colorKey": "Background2"}, {"position": 1, "colorKey": "Background"}]}
#pragma once

#include <span>

#include "engine/assets/asset.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace plumbay {

enum class MirelGradientType { HorizontalLinear, VerticalLinear };
constexpr auto NamesOf(MirelGradientType) {
  return NamesInOrder<MirelGradientType>("HorizontalLinear", "VerticalLinear");
}

struct MirelGradientPoint {
  static void Describe(TypeBuilder<MirelGradientPoint>& type);

  float Position = 0;  // From the left, the bottom or the centre, 0 to 1.
  Color Value;
};

struct MirelThemedGradientPoint {
  static void Describe(TypeBuilder<MirelThemedGradientPoint>& type);

  float Position = 0;
  std::string ColorKey;
};

// Bands between the points, in their order. What lies before the first and after the last stays undrawn.
class LinearGradient : public Asset {
 public:
  static void Describe(TypeBuilder<LinearGradient>& type);
  // Replaces the mesh, unless there are fewer than two points.
  void Build(UiMesh& mesh, const Rect& rect, std::span<const MirelGradientPoint> points) const;

  MirelGradientType Direction = MirelGradientType::HorizontalLinear;
};

// An ellipse: the first point is its centre, and each further one a ring.
class RadialGradient : public Asset {
 public:
  static void Describe(TypeBuilder<RadialGradient>& type);
  // Replaces the mesh, unless there are fewer than two points, or too few or too many vertices.
  void Build(UiMesh& mesh, const Rect& rect, std::span<const MirelGradientPoint> points) const;

  uint32_t PointsCount = 72;  // Vertices in a ring.
};

template <class Shape, class Point>
class GradientAsset : public Shape {
 public:
  static void Describe(TypeBuilder<GradientAsset>& type) {
    type.template Base<Shape>().Field("points", &GradientAsset::Points);
  }

  std::vector<Point> Points;
};

class MirelGradientScriptable : public GradientAsset<LinearGradient, MirelGradientPoint> {};
class MirelRadialGradientScriptable : public GradientAsset<RadialGradient, MirelGradientPoint> {};
class MirelThemedGradientScriptable : public GradientAsset<LinearGradient, MirelThemedGradientPoint> {};
class MirelThemesRadialGradientScriptable : public GradientAsset<RadialGradient, MirelThemedGradientPoint> {};

}  // namespace plumbay
