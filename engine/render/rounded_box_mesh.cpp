/*
 * Builds a slab with round corners and edges out of six closed rings of vertices, stacked from the
 * top face to the bottom one. Build clamps the shape, AddRing places the vertices of a ring, and
 * JoinRings ties the rings together by index alone. That works because each ring has the same
 * number of vertices in the same order.
 */
#include "engine/render/rounded_box_mesh.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace plumbay {
namespace {

constexpr int MaxCornerSegments = 32;

// The box is a pile of rings, each given by how far its normals point up, in degrees. Few rings are enough,
// because the light is worked out for each pixel.
constexpr std::array<float, 6> RingElevations{90, 45, 0, -0.0f, -45, -90};

// Projects along y, so the underside carries the symbol too, mirrored as seen from below. With
// size 0.5, angle 0 and no offset, x = 0.25 gives u = 1 and z = 0.25 gives v = 0.
Vector2 SymbolUv(const RoundedBoxMesh::Shape& shape, Vector3 position) {
  const Vector2 offset = (Vector2(position.x, position.z) - shape.SymbolOffset) / shape.SymbolSize;
  const float sine = std::sin(glm::radians(shape.SymbolAngle)),
              cosine = std::cos(glm::radians(shape.SymbolAngle));
  return {0.5f + offset.x * cosine - offset.y * sine, 0.5f - offset.x * sine - offset.y * cosine};
}

void AddRing(std::vector<MeshVertex>& vertices, const RoundedBoxMesh::Shape& shape, float elevation) {
  const Vector3 half = shape.Size * 0.5f;
  const float up = std::sin(glm::radians(elevation)), out = std::cos(glm::radians(elevation));
  // copysign heeds the sign of -0.0f, so the two level rings end up apart, with the upright side
  // between them. A box 0.15 high with a bevel of 0.05 has them at 0.025 and -0.025.
  const float height = std::copysign(half.y - shape.Bevel, elevation);
  constexpr std::array<Vector2, 4> Corners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  for (size_t corner = 0; corner < Corners.size(); ++corner) {
    const Vector2 center = Corners[corner] * (Vector2(half.x, half.z) - shape.CornerRadius);
    // Both ends of the arc count: 4 segments make 5 vertices a corner, 20 a ring and 120 in all.
    // The most, 32, make 792, which uint16_t indices can hold.
    for (int step = 0; step <= shape.CornerSegments; ++step) {
      const float angle = glm::half_pi<float>() * (corner + static_cast<float>(step) / shape.CornerSegments);
      const Vector2 outward{std::cos(angle), std::sin(angle)};
      // This outline is drawn in by the bevel; the normal then carries the vertex out again, which
      // puts the level rings exactly on the corner radius.
      const Vector2 core = center + outward * (shape.CornerRadius - shape.Bevel);
      const Vector3 normal{outward.x * out, up, outward.y * out};
      const Vector3 position = Vector3(core.x, height, core.y) + normal * shape.Bevel;
      vertices.push_back({position, normal, SymbolUv(shape, position)});
    }
  }
}

std::vector<uint16_t> JoinRings(int ringSize) {
  std::vector<uint16_t> indices;
  const auto addTriangle = [&](int a, int b, int c) {
    for (const int index : {a, b, c}) indices.push_back(static_cast<uint16_t>(index));
  };
  const int lastRing = (static_cast<int>(RingElevations.size()) - 1) * ringSize;
  // Each cap is a fan from its ring's first vertex, which suits a convex outline. The bottom one
  // winds the other way, to be clockwise from below.
  for (int i = 1; i + 1 < ringSize; ++i) {
    addTriangle(0, i + 1, i);
    addTriangle(lastRing, lastRing + i, lastRing + i + 1);
  }
  for (int ring = 0; ring < lastRing; ring += ringSize) {
    for (int i = 0; i < ringSize; ++i) {
      // The remainder closes the ring: with 20 vertices, 19 is followed by 0.
      const int here = ring + i, next = ring + (i + 1) % ringSize;
      addTriangle(here, next, here + ringSize);
      addTriangle(next, next + ringSize, here + ringSize);
    }
  }
  return indices;
}

}  // namespace

void RoundedBoxMesh::Shape::Describe(TypeBuilder<Shape>& type) {
  type.Field("size", &Shape::Size)
      .Field("cornerRadius", &Shape::CornerRadius)
      .Field("bevel", &Shape::Bevel)
      .Field("cornerSegments", &Shape::CornerSegments)
      .Field("symbolSize", &Shape::SymbolSize)
      .Field("symbolOffset", &Shape::SymbolOffset)
      .Field("symbolAngle", &Shape::SymbolAngle);
}

void RoundedBoxMesh::Describe(TypeBuilder<RoundedBoxMesh>& type) {
  type.Base<Mesh>().Field("shape", &RoundedBoxMesh::_shape);
}

RoundedBoxMesh::RoundedBoxMesh(const Shape& shape, MeshLook look) : Mesh(std::move(look)), _shape(shape) {
  Build();
}

void RoundedBoxMesh::Build() {
  const Vector3 size = _shape.Size;
  if (!(std::min({size.x, size.y, size.z, _shape.SymbolSize}) > 0)) {
    throw std::invalid_argument("A rounded box and its symbol need a positive size");
  }
  // The radius comes first because the bevel's limit depends on it. With a height of 0.15 and a
  // radius of 0.2, a bevel of 1 becomes 0.075. Larger values would turn the outlines in AddRing
  // inside out.
  _shape.CornerRadius = std::clamp(_shape.CornerRadius, 0.0f, std::min(size.x, size.z) / 2);
  _shape.Bevel = std::clamp(_shape.Bevel, 0.0f, std::min(_shape.CornerRadius, size.y / 2));
  _shape.CornerSegments = std::clamp(_shape.CornerSegments, 1, MaxCornerSegments);

  std::vector<MeshVertex> vertices;
  for (const float elevation : RingElevations) AddRing(vertices, _shape, elevation);
  std::vector<uint16_t> indices = JoinRings(static_cast<int>(vertices.size() / RingElevations.size()));
  SetGeometry(std::move(vertices), std::move(indices));
}

}  // namespace plumbay
