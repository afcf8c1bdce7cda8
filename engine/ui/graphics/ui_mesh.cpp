/*
 * Gathers vertices and 16-bit triangle indices, and can cut them along a line into a new mesh.
 * Quads, cuts and appended meshes add their vertices first, number them from the old end of the
 * list, and pass their triangles through AddTriangle.
 */
#include "engine/ui/graphics/ui_mesh.h"

#include <algorithm>

namespace plumbay {
namespace {

Vertex Between(const Vertex& a, const Vertex& b, float share) {
  return {Lerp(a.Position, b.Position, share), ToColor32(Lerp(ToColor(a.Tint), ToColor(b.Tint), share)),
          Lerp(a.Uv, b.Uv, share), Lerp(a.Shape, b.Shape, share)};
}

}  // namespace

void UiMesh::Clear() {
  Vertices.clear();
  Indices.clear();
}

void UiMesh::AddTriangle(int a, int b, int c) {
  // A triangle that needs a vertex past 65535 is dropped, as its index would wrap round to an
  // earlier vertex.
  if (std::max({a, b, c}) > UINT16_MAX) return;
  for (const int index : {a, b, c}) Indices.push_back(static_cast<uint16_t>(index));
}

void UiMesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const int first = static_cast<int>(Vertices.size());
  Vertices.insert(Vertices.end(), {a, b, c, d});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void UiMesh::AddRect(const Rect& rect, const Rect& uv, Color32 color, Vector4 shape) {
  const auto corner = [&](Vector2 share) {
    return Vertex{Vector3(rect.Min() + rect.Size() * share, 0), color, uv.Min() + uv.Size() * share, shape};
  };
  AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

// Keeps what lies on the line or against the normal. Only signs and ratios of heights count, so
// the normal may have any length but zero.
UiMesh UiMesh::Cut(Vector2 point, Vector2 normal) const {
  const auto height = [&](const Vertex& vertex) {
    return glm::dot(Vector2(vertex.Position) - point, normal);
  };
  UiMesh kept;
  for (size_t triangle = 0; triangle + 2 < Indices.size(); triangle += 3) {
    const int first = static_cast<int>(kept.Vertices.size());
    for (size_t side = 0; side < 3; ++side) {
      const Vertex& from = Vertices[Indices[triangle + side]];
      const Vertex& to = Vertices[Indices[triangle + (side + 1) % 3]];
      if (height(from) <= 0) kept.Vertices.push_back(from);
      if ((height(from) <= 0) != (height(to) <= 0)) {
        // The heights differ here, so the division is sound: from -1 to 3 the line is crossed at
        // share 0.25.
        kept.Vertices.push_back(Between(from, to, InverseLerp(height(from), height(to), 0)));
      }
    }
    // What is left of a triangle has three or four corners, or none, and is convex, so a fan from
    // its first corner covers it.
    for (int i = first + 2; i < static_cast<int>(kept.Vertices.size()); ++i)
      kept.AddTriangle(first, i - 1, i);
  }
  return kept;
}

void UiMesh::Append(const UiMesh& other) {
  const int first = static_cast<int>(Vertices.size());
  Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
  for (size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
    AddTriangle(first + other.Indices[i], first + other.Indices[i + 1], first + other.Indices[i + 2]);
  }
}

}  // namespace plumbay
