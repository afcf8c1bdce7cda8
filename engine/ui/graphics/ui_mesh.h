// The triangles of one graphic, in its object's own space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/vertex.h"

namespace plumbay {

struct UiMesh {
  std::vector<Vertex> Vertices;
  std::vector<uint16_t> Indices;

  void Clear();
  void AddTriangle(int a, int b, int c);
  // The corners go round it. What 16-bit indices cannot reach is left out.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  // `uv` runs from the texture coordinates of the lower left corner to those of the upper right one.
  void AddRect(const Rect& rect, const Rect& uv, Color32 color, Vector4 shape = Vector4(0));

  // What lies behind the line through `point`, seen against its `normal`.
  UiMesh Cut(Vector2 point, Vector2 normal) const;
  void Append(const UiMesh& other);
};

}  // namespace plumbay
