/*
 * Builds gradient meshes whose points become rows or rings of coloured vertices, with the colours
 * between them left to interpolation across the triangles. Both Build methods clear the mesh only
 * after their checks, so a refused gradient leaves it as it was.
 */
#include "modules/ui_elements/gradients/gradient_assets.h"

namespace plumbay {

namespace {

// Neighbouring quads share their vertices.
void JoinQuad(UiMesh& mesh, int a, int b, int c, int d) {
  mesh.AddTriangle(a, b, c);
  mesh.AddTriangle(c, d, a);
}

// In shares of the rectangle: `along` the gradient, and `across` it.
Vector2 StripPoint(MirelGradientType type, float along, float across) {
  if (type == MirelGradientType::HorizontalLinear) return {along, across};
  if (type == MirelGradientType::VerticalLinear) return {across, along};
  throw std::out_of_range("type");
}

// Where the ray from the centre at that angle meets the ellipse.
Vector2 EllipsePoint(Vector2 radii, float radians) {
  // Merely scaling a circle by the radii would bend the angle, so the phase makes up for it. With
  // radii 2 and 1 at 45 degrees it is atan2(2, 1), about 63.4 degrees, which gives (0.89, 0.89),
  // on the ray.
  const float phase = std::atan2(radii.x * std::sin(radians), radii.y * std::cos(radians));
  return radii * Vector2(std::cos(phase), std::sin(phase));
}

}  // namespace

void MirelGradientPoint::Describe(TypeBuilder<MirelGradientPoint>& type) {
  type.Field("position", &MirelGradientPoint::Position).Field("color", &MirelGradientPoint::Value);
}

void MirelThemedGradientPoint::Describe(TypeBuilder<MirelThemedGradientPoint>& type) {
  type.Field("position", &MirelThemedGradientPoint::Position)
      .Field("colorKey", &MirelThemedGradientPoint::ColorKey);
}

void LinearGradient::Describe(TypeBuilder<LinearGradient>& type) {
  type.Base<Asset>().Field("direction", &LinearGradient::Direction);
}

void LinearGradient::Build(UiMesh& mesh, const Rect& rect, std::span<const MirelGradientPoint> points) const {
  if (points.size() < 2) return;
  mesh.Clear();
  for (const MirelGradientPoint& point : points) {
    const auto first = static_cast<int>(mesh.Vertices.size());
    for (const float across : {0.0f, 1.0f}) {
      const Vector2 share = StripPoint(Direction, Clamp01(point.Position), across);
      const Vector2 uv(share.x, 1 - share.y);  // Textures count from the top.
      mesh.Vertices.push_back({Vector3(rect.Min() + rect.Size() * share, 0), ToColor32(point.Value), uv});
    }
    // For the second point first is 2, and the corners 0, 1, 3, 2 go round the band.
    if (first > 0) JoinQuad(mesh, first - 2, first - 1, first + 1, first);
  }
}

void RadialGradient::Describe(TypeBuilder<RadialGradient>& type) {
  type.Base<Asset>().Field("pointsCount", &RadialGradient::PointsCount);
}

void RadialGradient::Build(UiMesh& mesh, const Rect& rect, std::span<const MirelGradientPoint> points) const {
  // The centre and the rings make at most 65535 vertices, so the highest index, 65534, fits 16
  // bits. The size test comes first, as size() - 1 would wrap round for an empty span.
  if (points.size() < 2 || PointsCount < 3 || PointsCount * (points.size() - 1) >= UINT16_MAX) return;
  const auto count = static_cast<int>(PointsCount);
  const float step = glm::radians(360.0f) / static_cast<float>(count);
  const auto index = [count](int ring, int place) {
    // Ring 0 is the single centre vertex. The remainder closes a ring: with 72 places, place 72 of
    // ring 2 is vertex 73, its first.
    return ring == 0 ? 0 : 1 + (ring - 1) * count + place % count;
  };

  mesh.Clear();
  mesh.Vertices.push_back({Vector3(rect.Center(), 0), ToColor32(points[0].Value)});
  for (int ring = 1; ring < std::ssize(points); ++ring) {
    for (int place = 0; place < count; ++place) {
      const Vector2 rim = EllipsePoint(rect.Size() / 2.0f, step * static_cast<float>(place));
      const Vector2 position = rect.Center() + rim * Clamp01(points[ring].Position);
      mesh.Vertices.push_back({Vector3(position, 0), ToColor32(points[ring].Value)});
      // In ring 1 both inner corners are vertex 0, so the second triangle has no area and the
      // first is the whole wedge.
      JoinQuad(mesh, index(ring - 1, place + 1), index(ring, place + 1), index(ring, place),
               index(ring - 1, place));
    }
  }
}

}  // namespace plumbay
