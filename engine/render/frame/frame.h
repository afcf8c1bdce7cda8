// The draw list as it is recorded. Recording only copies and fingerprints, since at rest that is all the work
// there is; sorting and transforming wait until something has changed.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame/fingerprint.h"

namespace plumbay {

class Frame final : public DrawList {
 public:
  static constexpr int NoClip = -1;

  // What one camera sees, or, without a camera, the overlay.
  struct View {
    const Camera* Source = nullptr;
    RenderTexture* Target = nullptr;
    Matrix4 WorldToView{1};
    Matrix4 WorldToClip{1};
    LayerMask Layers = AllLayers;
    CameraClear Clear = CameraClear::Nothing;
    Color Background;
    uint64_t Print = 0;
  };

  enum class Role : uint8_t { Visible, MaskStart, MaskPart, LayerStart, LayerEnd };

  struct Shape {
    Role Purpose = Role::Visible;
    int MaskDepth = 0;         // How many finished masks apply to it.
    bool InvertsMask = false;  // A mask's start or part that takes its shapes out of the mask below.
    int LayerDepth = 0;        // How many layers it is drawn on; for a layer's start and end, those round it.
    int Clip = NoClip;
    const Mesh* Solid = nullptr;
    uint32_t FirstVertex = 0, VertexCount = 0;
    uint32_t FirstIndex = 0, IndexCount = 0;  // None for quads.
    Matrix4 ToWorld{1};
    Paint Look;
    uint64_t Print = 0;  // Of all but the texture, which a camera may yet draw into.
  };

  struct Group {
    DrawOrder Order;
    bool IsOverlay = false;
    bool IsOpaque = false;
    uint32_t FirstShape = 0, ShapeCount = 0;
  };

  struct ClipBox {
    Bounds Area;
    Matrix4 ToWorld{1};
    int Parent = NoClip;
  };

  // Asks every drawable what the enabled cameras and the overlay show.
  void RecordScreen();
  // The same for one camera, enabled or not.
  void RecordCamera(const Camera& camera);

  const std::vector<View>& Views() const { return _views; }
  const std::vector<Group>& Groups() const { return _groups; }
  std::span<const Shape> ShapesOf(const Group& group) const;
  std::span<const Vertex> VerticesOf(const Shape& shape) const;
  std::span<const uint16_t> IndicesOf(const Shape& shape) const;
  const ClipBox& Clip(int index) const { return _clips[index]; }
  static bool Shows(const View& view, const Group& group);
  // Whether a camera paints the screen or anything is drawn on it.
  bool PaintsScreen() const;

  // Equal for frames that look the same.
  uint64_t Print() const { return _print.Value(); }

  bool BeginGroup(const DrawOrder& order) override;
  bool BeginOverlay(int sortingOrder) override;
  void AddQuads(std::span<const Vertex> vertices, const Matrix4& toWorld, const Paint& paint) override;
  void AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                    const Matrix4& toWorld, const Paint& paint, uint64_t revision = 0) override;
  void AddMesh(const Mesh& mesh, const Matrix4& toWorld, const Paint& paint, const DrawOrder& order) override;
  void PushClip(Vector2 min, Vector2 max, const Matrix4& toWorld) override;
  void PopClip() override;
  void BeginMask() override;
  void BeginInvertedMask() override;
  void EndMask() override;
  void PopMask() override;
  void PushLayer(float opacity) override;
  void PopLayer() override;

 private:
  void Reset();
  void AddView(View view);
  void AddView(const Camera& camera);
  bool Begin(Group group);
  void AddFlat(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Matrix4& toWorld,
               const Paint& paint, uint64_t revision = 0);
  void AddShape(Shape shape, Fingerprint geometry);
  void CloseLayers();

  std::vector<View> _views;
  std::vector<Group> _groups;
  std::vector<Shape> _shapes;
  std::vector<ClipBox> _clips;
  std::vector<Vertex> _vertices;
  std::vector<uint16_t> _indices;
  Fingerprint _print;

  bool _isGroupSeen = false;
  int _clip = NoClip;
  int _maskDepth = 0;
  bool _invertsMask = false;
  Role _role = Role::Visible;
  std::vector<float> _layerOpacities;  // Of those open, from the outermost.

  void StartMask(bool inverted);
};

}  // namespace plumbay
