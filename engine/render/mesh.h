// A solid shape. It brings its own colour and symbol, so that one material can serve tiles of every kind.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/prefetch.h"
#include "engine/render/texture.h"

namespace plumbay {

struct MeshVertex {
  Vector3 Position{0};
  Vector3 Normal{0, 1, 0};
  Vector2 Uv{0};
};

struct MeshLook {
  static void Describe(TypeBuilder<MeshLook>& type);

  Color Body;
  Ref<Texture> Symbol;  // Printed where the texture coordinates are between 0 and 1.
  Color SymbolColor;
};

class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);

  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  const std::vector<uint16_t>& Indices() const { return _indices; }
  const MeshLook& Look() const { return _look; }
  const Bounds& LocalBounds() const { return _bounds; }
  // No two meshes share one.
  uint64_t Revision() const { return _revision; }
  // Ask the cache for its look, bounds and revision, which drawing reads, and once those are there, the
  // symbol.
  void PrefetchLook() const { PrefetchSpan(&_look, &_revision); }
  void PrefetchSymbol() const { _look.Symbol.Prefetch(); }

 protected:
  explicit Mesh(MeshLook look = {});

  // Once, before the mesh is drawn. Triangles are clockwise as seen from outside.
  void SetGeometry(std::vector<MeshVertex> vertices, std::vector<uint16_t> indices);

 private:
  std::vector<MeshVertex> _vertices;
  std::vector<uint16_t> _indices;
  MeshLook _look;
  Bounds _bounds;
  uint64_t _revision;
};

// The upright box round a box that has been moved, turned and scaled.
Bounds Transformed(const Bounds& bounds, const Matrix4& matrix);

}  // namespace plumbay
