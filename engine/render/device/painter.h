// Carries out a plan with OpenGL, joining neighbouring flat shapes into batches.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/device/device_copies.h"
#include "engine/render/device/shader_program.h"
#include "engine/render/frame/plan.h"

namespace plumbay {

class Painter {
 public:
  Painter(DeviceCopies& copies, ProgramCache& programs);

  // Draws each part of `area` afresh, over `background`, and returns the number of draw calls.
  int Paint(const Plan& plan, const FlatSurface& surface, const RedrawArea& area, Color background);

 private:
  // What shapes must share to be drawn together.
  struct BatchKey {
    const Texture* Image;
    uint64_t MaterialRevision;
    PixelRect Scissor;
    Frame::Role Purpose;
    int MaskDepth;
    bool InvertsMask;
    bool TestsDepth;

    bool operator==(const BatchKey&) const = default;
  };

  void PaintPart(const Plan& plan, const FlatSurface& surface, const PixelRect& part, Color background);
  void PaintSolid(const Plan& plan, const FlatSurface& surface, Color background);
  void StartSurface(GLuint framebuffer, const Plan& plan, Color background);
  void PaintPass(const Plan& plan, const PlanPass& pass, bool hasDepth);
  void StartMask(int depth, bool inverted);
  void StartLayer(const PlanStep& step);
  // Of the size and at the place to hold `held`, reusing the surface that the layer had if it is large
  // enough.
  void PlaceLayer(int depth, const PixelRect& held);
  void LayOver(const PlanStep& step);
  void PaintMesh(const PlanPass& pass, const PlanStep& step);
  void AddToBatch(const Frame& frame, const Frame::Shape& shape);
  void FinishBatch(const PlanPass& pass);
  void DrawBatch();
  GLuint TargetOf(const Frame::Shape& shape) const;
  ShaderProgram& Prepare(const PlanStep& step);
  BatchKey KeyOf(const PlanStep& step) const;
  const Material& MaterialOf(const Frame::Shape& shape) const;
  // Where the first pixel of that surface lies in the picture.
  Vector2Int OriginOf(GLuint framebuffer) const;
  // These leave out what would change nothing.
  void BindTarget(GLuint framebuffer);
  void Scissor(const PixelRect& area);
  void BindLayout(GLuint layout);
  void Use(ShaderProgram& program, const Material& material);
  // After a surface has bound itself, or has been made.
  void ForgetTarget();
  void Clear(GLbitfield buffers, Color color = Color::Clear());
  // Premultiplied colour over what is there, added to it, or the shape's opacity taken out of it.
  enum class Blending : uint8_t { Over, Add, Erase };
  void SetBlending(Blending blending);

  DeviceCopies& _copies;
  ProgramCache& _programCache;
  std::map<ShaderVariant, ShaderProgram> _programs;
  const Material _plain;
  std::optional<SolidSurface> _solid;  // A band of the picture's rows, or all of them.
  std::vector<FlatSurface> _masks;     // One for each depth of nesting.
  std::vector<FlatSurface> _layers;    // The same, each as large as what it covers.
  std::vector<Vector2Int> _layerOrigins;
  // A masked shape on a layer reads its mask at the pixel drawn, which must then lie where it lies in the
  // picture: its frame's layers are as large as the picture.
  bool _layersFillPicture = false;
  int _masksUsed = 0, _layersUsed = 0;  // By the frame being drawn.

  GlVertexArray _batchLayout;
  GlBuffer _batchVertexBuffer;
  GlBuffer _batchIndexBuffer;
  std::vector<Vertex> _batchVertices;
  std::vector<uint32_t> _batchIndices;
  const PlanStep* _batchStart = nullptr;

  Vector2Int _size{0};
  PixelRect _area;
  Vector2Int _origin{0};  // Where the bound surface's first pixel lies in the picture.
  GLuint _framebuffer = 0;
  int _drawCalls = 0;
  // The state as this last set it within a frame; empty where unknown.
  struct Switches {
    std::optional<bool> Culls, TestsDepth, WritesDepth, Blends;
    std::optional<Blending> BlendsBy;
    std::optional<GLenum> Front;
    std::optional<GLuint> Framebuffer;
    std::optional<Vector2Int> Origin;  // Of the viewport.
    std::optional<PixelRect> Scissor;
    std::optional<GLuint> Layout;
    const Texture* Image = nullptr;  // The picture that a textured shape reads; null where unknown.
    // The values that the vertex attributes without arrays take: a mesh's tint and a flat shape's normal.
    bool HasMeshTint = false, HasFlatNormal = false;
    const ShaderProgram* Program = nullptr;
  } _switches;
};

}  // namespace plumbay
