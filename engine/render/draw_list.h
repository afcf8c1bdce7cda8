// Everything that one frame shows. Each Drawable describes itself afresh every frame, and the list is
// compared with the last one, so nobody has to report a change: what is the same is not drawn again.
// Describing must therefore be cheap: keep the vertices, and rebuild them only when they change.
//
//   void Canvas::Draw(DrawList& list) {
//     if (!list.BeginOverlay(_sortingOrder)) return;
//     list.AddQuads(_vertices, LocalToWorld(), {.Image = texture, .Tint = tint});
//   }
#pragma once

#include <cstdint>
#include <span>

#include "engine/base/math.h"
#include "engine/render/vertex.h"

namespace plumbay {

class Camera;
class Material;
class Mesh;
class Texture;

// Both pointers must stay good until the frame is drawn, which is before any other code runs.
struct Paint {
  const Texture* Image = nullptr;     // Null: the material's texture, or else plain white.
  const Material* Surface = nullptr;  // Null: unlit and alpha-blended.
  Color Tint{1, 1, 1, 1};
};

// Where a group of shapes goes among the others of one camera: after all opaque meshes, by sorting order,
// then from far to near, then in the order of describing.
struct DrawOrder {
  int Layer = 0;
  int SortingOrder = 0;
  Vector3 Position{0};                 // In the world; gives the distance.
  const Camera* OnlyCamera = nullptr;  // Null: every camera that sees the layer.
  bool IsHiddenByMeshes = true;        // Whether nearer opaque meshes cover it.
};

// Shapes belong to the group begun last, and are drawn in the order they were added, both sides alike.
// Neighbours with the same texture, material, clip and mask become one batch.
class DrawList {
 public:
  // A group in world units. False if no camera will see it; adding to it is then harmless but wasted.
  virtual bool BeginGroup(const DrawOrder& order) = 0;
  // A group over all cameras, in the screen's virtual pixels from its bottom left corner. False as above.
  virtual bool BeginOverlay(int sortingOrder) = 0;

  // Four vertices a quad, going round it.
  virtual void AddQuads(std::span<const Vertex> vertices, const Matrix4& toWorld, const Paint& paint) = 0;
  // A `revision` other than 0 stands for the vertices and indices, which are then not compared with the last
  // frame's byte by byte: shapes given equal revisions must have equal ones. Take one from NextRevision each
  // time they change.
  virtual void AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                            const Matrix4& toWorld, const Paint& paint, uint64_t revision = 0) = 0;
  // A mesh is a group of its own and ends the current one.
  virtual void AddMesh(const Mesh& mesh, const Matrix4& toWorld, const Paint& paint,
                       const DrawOrder& order) = 0;

  // Confines what follows to the upright box, as it is seen, round the rectangle from `min` to `max`.
  // Clips and masks nest, and end with their group at the latest.
  virtual void PushClip(Vector2 min, Vector2 max, const Matrix4& toWorld) = 0;
  virtual void PopClip() = 0;

  // The shapes added between BeginMask and EndMask are not shown: their opacity multiplies that of everything
  // up to PopMask, so the edge is as smooth as theirs.
  virtual void BeginMask() = 0;
  // The same, but what follows shows everywhere except where these shapes are: it grows a hole, not a window.
  virtual void BeginInvertedMask() = 0;
  virtual void EndMask() = 0;
  virtual void PopMask() = 0;

  // The shapes added up to PopLayer are drawn at full strength on a layer of their own, which is then laid
  // over the rest with `opacity`, so that faded shapes do not show through each other. Layers nest, and end
  // with their group at the latest. Nearer meshes do not hide what is on a layer.
  virtual void PushLayer(float opacity) = 0;
  virtual void PopLayer() = 0;

 protected:
  ~DrawList() = default;
};

// Something that can be seen. Draw is called once a frame, after all updates, in the order in which drawing
// was started; it must not create, destroy, enable or disable drawables.
class Drawable {
 public:
  Drawable() = default;
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;
  virtual ~Drawable() { StopDrawing(); }

  virtual void Draw(DrawList& list) = 0;
  // How far from the drawable a prefetch reaches: its own object, which may be larger than the line that
  // holds the drawable, what its fields point at, and what those point at in turn.
  enum class Reach { Itself, Named, NamedByThose };
  // Asks the cache for what Draw will read, some drawables before its turn, once for each reach in order:
  // each needs the memory that the one before asked for.
  virtual void Prefetch(Reach /*reach*/) const {}

  static void DrawAll(DrawList& list);

 protected:
  // Usually called from OnEnabled and OnDisabled. Harmless when repeated.
  void StartDrawing();
  void StopDrawing();

 private:
  struct Registry;
  Registry* _registry = nullptr;
  size_t _slot = 0;
};

}  // namespace plumbay
