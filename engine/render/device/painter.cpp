#include "engine/render/device/painter.h"

#include <algorithm>

#include "engine/render/mesh.h"

namespace plumbay {
namespace {

ShaderVariant VariantFor(const Frame::Shape& shape, const Material& material) {
  const Shader kind = material.GetShader();
  const Texture* image = kind == Shader::RoundedBox ? nullptr : shape.Look.Image;
  // An inverted mask's shapes are taken out of a copy of the mask below, not cut by it.
  const bool isMasked = shape.MaskDepth > 0 && !shape.InvertsMask;
  return {kind, image != nullptr, image && image->IsCompressed(), isMasked};
}

// The program that draws a variant: the driver keeps most of a megabyte for each. Lit bodies with and without
// a symbol share one, which leaves the symbol out where its colour is clear, and progress bars without a
// picture share the rounded boxes', which the material tells apart.
ShaderVariant ProgramFor(ShaderVariant variant) {
  if (variant.Kind == Shader::Lit) variant.IsTextured = true;
  if (variant.Kind == Shader::ProgressBar && !variant.IsTextured) variant.Kind = Shader::RoundedBox;
  return variant;
}

// The symbol colour that the shared program takes for a shape: a clear one where the shape shows no picture.
Color SymbolOf(const Frame::Shape& shape, Color color) { return shape.Look.Image ? color : Color::Clear(); }

// Left as they are when the last shape had them so: most shapes in a row are drawn alike.
void SetSwitch(std::optional<bool>& kept, GLenum capability, bool isOn) {
  if (std::exchange(kept, isOn) != isOn) isOn ? glEnable(capability) : glDisable(capability);
}

// The rows of a band of samples, for a picture so wide: about as many samples as a sixteenth of the phone's
// window has, since a band that needs more is drawn as several. Its samples, depths and resolved rows take 28
// bytes a pixel of the driver's memory, and each band costs a resolve and a copy of its own.
int BandRows(int width) {
  constexpr int SampledPixels = 1 << 15;
  return std::max(SampledPixels / std::max(width, 1), 32);
}

// What is left of `whole` round `inner`, which lies within it: up to four rectangles, or `whole` itself.
std::vector<PixelRect> Around(const PixelRect& whole, const PixelRect& inner) {
  if (inner.IsEmpty()) return {whole};
  const int bottom = inner.Y + inner.Height, right = inner.X + inner.Width;
  std::vector<PixelRect> rest{{whole.X, whole.Y, whole.Width, inner.Y - whole.Y},
                              {whole.X, bottom, whole.Width, whole.Y + whole.Height - bottom},
                              {whole.X, inner.Y, inner.X - whole.X, inner.Height},
                              {right, inner.Y, whole.X + whole.Width - right, inner.Height}};
  std::erase_if(rest, [](const PixelRect& part) { return part.IsEmpty(); });
  return rest;
}

template <class T>
void Stream(GLenum target, const std::vector<T>& values) {
  glBufferData(target, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

}  // namespace

Painter::Painter(DeviceCopies& copies, ProgramCache& programs) : _copies(copies), _programCache(programs) {
  glBindVertexArray(_batchLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _batchVertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _batchIndexBuffer);
  SetAttribute(PositionAttribute, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
  SetAttribute(TintAttribute, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Tint));
  SetAttribute(UvAttribute, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
  SetAttribute(ShapeAttribute, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Shape));
  glEnable(GL_SCISSOR_TEST);
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
}

int Painter::Paint(const Plan& plan, const FlatSurface& surface, const RedrawArea& area, Color background) {
  if (std::exchange(_size, surface.Size) != surface.Size) {
    _solid.reset();
    _masks.clear();
    _layers.clear();
    _layerOrigins.clear();
  }
  _drawCalls = 0;
  _masksUsed = _layersUsed = 0;
  _layersFillPicture = std::ranges::any_of(plan.Passes, [](const PlanPass& pass) {
    return std::ranges::any_of(pass.Steps, [](const PlanStep& step) {
      return step.Shape->LayerDepth > 0 && step.Shape->MaskDepth > 0;
    });
  });
  for (const PixelRect& part : area.Parts()) PaintPart(plan, surface, part, background);
  // Each is drawn afresh whenever it is used: one that a frame did without, such as a layer once its fade is
  // over, is let go.
  _masks.erase(_masks.begin() + _masksUsed, _masks.end());
  _layers.erase(_layers.begin() + _layersUsed, _layers.end());
  _layerOrigins.resize(_layers.size());
  return _drawCalls;
}

void Painter::PaintPart(const Plan& plan, const FlatSurface& surface, const PixelRect& part,
                        Color background) {
  _area = part;
  _switches = {};  // Others draw between frames.

  const std::span passes(plan.Passes);
  if (plan.SolidPassCount > 0) {
    PaintSolid(plan, surface, background);
    _area = part;
    _framebuffer = surface.Framebuffer;
  } else {
    StartSurface(surface.Framebuffer, plan, background);
  }
  for (const PlanPass& pass : passes.subspan(plan.SolidPassCount)) PaintPass(plan, pass, false);
}

// Samples are taken only where the solid passes draw a shape: elsewhere they only clear. There a band of
// rows at a time is drawn in a surface no larger than the band and resolved into the picture, so that the
// samples of the whole picture are never held at once. A mask or a layer is read at the pixel being drawn,
// which must then lie where it lies in the picture: a plan that draws one in its solid passes takes a surface
// as large as the picture.
void Painter::PaintSolid(const Plan& plan, const FlatSurface& surface, Color background) {
  const std::span solidPasses = std::span(plan.Passes).first(plan.SolidPassCount);
  const PixelRect whole = _area;
  PixelRect drawn;
  bool mayMove = true;
  for (const PlanPass& pass : solidPasses) {
    for (const PlanStep& step : pass.Steps) {
      const PixelRect covered = step.Covers.Intersected(whole);
      if (covered.IsEmpty()) continue;
      drawn = drawn.United(covered);
      const Frame::Shape& shape = *step.Shape;
      mayMove &= shape.Purpose == Frame::Role::Visible && shape.MaskDepth == 0 && shape.LayerDepth == 0;
    }
  }

  const auto paintPasses = [&](GLuint framebuffer, bool hasDepth) {
    ForgetTarget();
    StartSurface(framebuffer, plan, background);
    for (const PlanPass& pass : solidPasses) PaintPass(plan, pass, hasDepth);
  };
  for (const PixelRect& rest : Around(whole, drawn)) {
    _area = rest;
    paintPasses(surface.Framebuffer, false);
  }
  if (drawn.IsEmpty()) return;

  const Vector2Int bandSize{_size.x, mayMove ? std::min(_size.y, BandRows(_size.x)) : _size.y};
  if (_solid && _solid->Size != bandSize) _solid.reset();
  if (!_solid) _solid.emplace(bandSize);
  for (int top = drawn.Y; top < drawn.Y + drawn.Height; top += bandSize.y) {
    _area = drawn.Intersected({0, top, _size.x, bandSize.y});
    _origin = {0, mayMove ? top : 0};
    paintPasses(_solid->Framebuffer, true);
    _solid->ResolveInto(surface, _area, _origin);
  }
  _origin = {};
  ForgetTarget();
}

void Painter::StartSurface(GLuint framebuffer, const Plan& plan, Color background) {
  _framebuffer = framebuffer;
  BindTarget(framebuffer);
  Scissor(_area);
  const bool firstPassClears = !plan.Passes.empty() && plan.Passes[0].View->Clear == CameraClear::Color;
  if (!firstPassClears) Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, background);
}

void Painter::PaintPass(const Plan& plan, const PlanPass& pass, bool hasDepth) {
  BindTarget(_framebuffer);
  Scissor(_area);
  if (pass.View->Clear == CameraClear::Color) {
    Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, pass.View->Background);
  } else if (pass.View->Clear == CameraClear::Depth && hasDepth) {
    Clear(GL_DEPTH_BUFFER_BIT);
  }

  for (const PlanStep& step : pass.Steps) {
    if (step.Covers.Intersected(_area).IsEmpty()) continue;
    const Frame::Shape& shape = *step.Shape;
    if (_batchStart && (shape.Solid || KeyOf(step) != KeyOf(*_batchStart))) FinishBatch(pass);
    if (shape.Purpose == Frame::Role::MaskStart) {
      StartMask(shape.MaskDepth, shape.InvertsMask);
    } else if (shape.Purpose == Frame::Role::LayerStart) {
      StartLayer(step);
    } else if (shape.Purpose == Frame::Role::LayerEnd) {
      LayOver(step);
    } else if (shape.Solid) {
      PaintMesh(pass, step);
    } else {
      if (!_batchStart) _batchStart = &step;
      AddToBatch(plan.Source, shape);
    }
  }
  if (_batchStart) FinishBatch(pass);
}

// A mask starts empty; an inverted one starts as all that the masks round it let through, and its shapes
// erase from that.
void Painter::StartMask(int depth, bool inverted) {
  _masksUsed = std::max(_masksUsed, depth + 1);
  while (std::ssize(_masks) <= depth) {
    _masks.emplace_back(_size);
    ForgetTarget();
  }
  BindTarget(_masks[depth].Framebuffer);
  Scissor(_area);
  if (inverted && depth > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _masks[depth - 1].Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _masks[depth].Framebuffer);
    glBlitFramebuffer(_area.X, _area.Y, _area.X + _area.Width, _area.Y + _area.Height, _area.X, _area.Y,
                      _area.X + _area.Width, _area.Y + _area.Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The copy bound both of its framebuffers behind the painter's back.
    ForgetTarget();
    BindTarget(_masks[depth].Framebuffer);
    Scissor(_area);
  }
  if (!inverted) Clear(GL_COLOR_BUFFER_BIT);
  if (inverted && depth == 0) Clear(GL_COLOR_BUFFER_BIT, Color::White());
}

// Only what the layer's shapes cover is cleared, and later laid over the rest. A layer takes only that much
// of the picture, such as a fading button's rectangle, unless a masked shape is drawn on it.
void Painter::StartLayer(const PlanStep& step) {
  const int depth = step.Shape->LayerDepth;
  _layersUsed = std::max(_layersUsed, depth + 1);
  const PixelRect covered = step.Covers.Intersected(_area);
  PlaceLayer(depth, _layersFillPicture ? PixelRect{0, 0, _size.x, _size.y} : covered);
  BindTarget(_layers[depth].Framebuffer);
  Scissor(covered);
  Clear(GL_COLOR_BUFFER_BIT);
}

void Painter::PlaceLayer(int depth, const PixelRect& held) {
  const Vector2Int size(held.Width, held.Height);
  const bool isNew = std::ssize(_layers) <= depth;
  while (std::ssize(_layers) <= depth) {
    _layers.emplace_back(size);
    _layerOrigins.emplace_back(0);
  }
  FlatSurface& layer = _layers[depth];
  const bool grows = glm::max(layer.Size, size) != layer.Size;
  if (grows) layer = FlatSurface(glm::max(layer.Size, size));
  if (isNew || grows) {
    // Read a pixel for a pixel.
    glBindTexture(GL_TEXTURE_2D, layer.Pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  _layerOrigins[depth] = {held.X, held.Y};
  // The surface, or where it lies, has changed.
  ForgetTarget();
}

// A layer's pixels correspond to its target's where it lies; it is drawn as any picture is, which spares the
// driver a program of its own.
void Painter::LayOver(const PlanStep& step) {
  constexpr ShaderVariant Variant{.IsTextured = true};
  const Frame::Shape& shape = *step.Shape;
  const Vector2 origin(_layerOrigins[shape.LayerDepth]), layerSize(_layers[shape.LayerDepth].Size);
  BindTarget(TargetOf(shape));
  Scissor(step.Covers.Intersected(_area));
  SetSwitch(_switches.Culls, GL_CULL_FACE, false);
  SetSwitch(_switches.TestsDepth, GL_DEPTH_TEST, false);
  SetSwitch(_switches.Blends, GL_BLEND, true);
  SetBlending(Blending::Over);
  glBindTexture(GL_TEXTURE_2D, _layers[shape.LayerDepth].Pixels);
  _switches.Image = nullptr;

  ShaderProgram& program = _programs.try_emplace(Variant, Variant, _programCache).first->second;
  Use(program, _plain);
  program.SetTransform(Matrix4(1), glm::mat3(1));
  program.SetMeshColors(shape.Look.Tint, Color::White());
  // One triangle over the whole target, cut down by the scissor.
  for (const Vector2 corner : {Vector2(-1, -1), Vector2(3, -1), Vector2(-1, 3)}) {
    const Vector2 inPicture = (corner + 1.0f) / 2.0f * Vector2(_size);
    _batchVertices.push_back({.Position = Vector3(corner, 0), .Uv = (inPicture - origin) / layerSize});
  }
  _batchIndices.insert(_batchIndices.end(), {0, 1, 2});
  DrawBatch();
}

void Painter::PaintMesh(const PlanPass& pass, const PlanStep& step) {
  const Frame::Shape& shape = *step.Shape;
  const Mesh& mesh = *shape.Solid;
  const glm::mat3 toView(pass.View->WorldToView * shape.ToWorld);
  const float volume = glm::determinant(toView);
  if (volume == 0) return;

  ShaderProgram& program = Prepare(step);
  program.SetTransform(pass.WorldToTarget * shape.ToWorld, glm::transpose(glm::inverse(toView)));
  program.SetMeshColors(mesh.Look().Body * shape.Look.Tint, SymbolOf(shape, mesh.Look().SymbolColor));
  if (const GLenum front = volume > 0 ? GL_CCW : GL_CW; std::exchange(_switches.Front, front) != front)
    glFrontFace(front);
  BindLayout(_copies.LayoutOf(mesh));
  // A mesh has no tints of its own: every vertex takes this one.
  if (!std::exchange(_switches.HasMeshTint, true)) glVertexAttrib4f(TintAttribute, 1, 1, 1, 1);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.Indices().size()), GL_UNSIGNED_SHORT, nullptr);
  ++_drawCalls;
}

void Painter::AddToBatch(const Frame& frame, const Frame::Shape& shape) {
  const auto first = static_cast<uint32_t>(_batchVertices.size());
  const bool isTinted = shape.Look.Tint != Color::White();
  for (Vertex vertex : frame.VerticesOf(shape)) {
    vertex.Position = shape.ToWorld * Vector4(vertex.Position, 1);
    if (isTinted) vertex.Tint = ToColor32(ToColor(vertex.Tint) * shape.Look.Tint);
    _batchVertices.push_back(vertex);
  }
  for (const uint16_t index : frame.IndicesOf(shape)) _batchIndices.push_back(first + index);
  if (shape.IndexCount > 0) return;
  for (uint32_t quad = first; quad < _batchVertices.size(); quad += 4) {
    _batchIndices.insert(_batchIndices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
  }
}

void Painter::FinishBatch(const PlanPass& pass) {
  const PlanStep& start = *std::exchange(_batchStart, nullptr);
  ShaderProgram& program = Prepare(start);
  program.SetTransform(pass.WorldToTarget, glm::mat3(1));
  program.SetMeshColors(Color::White(), SymbolOf(*start.Shape, Color::White()));
  DrawBatch();
}

void Painter::DrawBatch() {
  BindLayout(_batchLayout);
  glBindBuffer(GL_ARRAY_BUFFER, _batchVertexBuffer);
  Stream(GL_ARRAY_BUFFER, _batchVertices);
  Stream(GL_ELEMENT_ARRAY_BUFFER, _batchIndices);
  // Flat shapes face the viewer.
  if (!std::exchange(_switches.HasFlatNormal, true)) glVertexAttrib3f(NormalAttribute, 0, 0, -1);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_batchIndices.size()), GL_UNSIGNED_INT, nullptr);
  _batchVertices.clear();
  _batchIndices.clear();
  ++_drawCalls;
}

ShaderProgram& Painter::Prepare(const PlanStep& step) {
  const Frame::Shape& shape = *step.Shape;
  const Material& material = MaterialOf(shape);
  const ShaderVariant variant = VariantFor(shape, material);
  if (variant.IsMasked) {
    glActiveTexture(GL_TEXTURE0 + MaskUnit);
    glBindTexture(GL_TEXTURE_2D, _masks[shape.MaskDepth - 1].Pixels);
    glActiveTexture(GL_TEXTURE0 + ImageUnit);
  }
  if (variant.IsTextured && std::exchange(_switches.Image, shape.Look.Image) != shape.Look.Image)
    _copies.Bind(*shape.Look.Image);

  BindTarget(TargetOf(shape));
  Scissor(step.Scissor.Intersected(_area));
  SetSwitch(_switches.Culls, GL_CULL_FACE, shape.Solid != nullptr);
  SetSwitch(_switches.TestsDepth, GL_DEPTH_TEST, step.TestsDepth);
  if (std::exchange(_switches.WritesDepth, step.WritesDepth) != step.WritesDepth)
    glDepthMask(step.WritesDepth);
  SetSwitch(_switches.Blends, GL_BLEND, shape.InvertsMask || material.Blend() != BlendMode::Opaque);
  SetBlending(shape.InvertsMask                         ? Blending::Erase
              : material.Blend() == BlendMode::Additive ? Blending::Add
                                                        : Blending::Over);

  const ShaderVariant linked = ProgramFor(variant);
  ShaderProgram& program = _programs.try_emplace(linked, linked, _programCache).first->second;
  Use(program, material);
  return program;
}

Vector2Int Painter::OriginOf(GLuint framebuffer) const {
  for (size_t depth = 0; depth < _layers.size(); ++depth) {
    if (_layers[depth].Framebuffer == framebuffer) return _layerOrigins[depth];
  }
  return _origin;
}

// The viewport puts the picture where the surface lies in it, so shapes keep their transforms.
void Painter::BindTarget(GLuint framebuffer) {
  if (std::exchange(_switches.Framebuffer, framebuffer) == framebuffer) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (const Vector2Int origin = OriginOf(framebuffer); std::exchange(_switches.Origin, origin) != origin) {
    glViewport(-origin.x, -origin.y, _size.x, _size.y);
    _switches.Scissor.reset();
  }
}

void Painter::BindLayout(GLuint layout) {
  if (std::exchange(_switches.Layout, layout) != layout) glBindVertexArray(layout);
}

void Painter::Scissor(const PixelRect& area) {
  const Vector2Int origin = _switches.Origin.value_or(_origin);
  if (std::exchange(_switches.Scissor, area) != area)
    SetScissor({area.X - origin.x, area.Y - origin.y, area.Width, area.Height});
}

void Painter::ForgetTarget() {
  _switches.Framebuffer.reset();
  _switches.Origin.reset();
  _switches.Scissor.reset();
  // A surface that was made has bound its own texture.
  _switches.Image = nullptr;
}

// Making a program puts it in use, and the one made is used at once: the one last used is still in use.
void Painter::Use(ShaderProgram& program, const Material& material) {
  program.Use(material, std::exchange(_switches.Program, &program) == &program);
}

void Painter::Clear(GLbitfield buffers, Color color) {
  ClearSurface(buffers, color);
  _switches.WritesDepth = true;
}

void Painter::SetBlending(Blending blending) {
  if (std::exchange(_switches.BlendsBy, blending) == blending) return;
  switch (blending) {
    case Blending::Over:
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case Blending::Add:
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blending::Erase:
      glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

Painter::BatchKey Painter::KeyOf(const PlanStep& step) const {
  const Frame::Shape& shape = *step.Shape;
  return {shape.Look.Image, MaterialOf(shape).Revision(),
          step.Scissor,     shape.Purpose,
          shape.MaskDepth,  shape.InvertsMask,
          step.TestsDepth};
}

// Where a shape is drawn; for a layer's end, where the layer is laid.
GLuint Painter::TargetOf(const Frame::Shape& shape) const {
  if (shape.Purpose == Frame::Role::MaskPart) return _masks[shape.MaskDepth].Framebuffer;
  return shape.LayerDepth > 0 ? _layers[shape.LayerDepth - 1].Framebuffer : _framebuffer;
}

const Material& Painter::MaterialOf(const Frame::Shape& shape) const {
  return shape.Look.Surface ? *shape.Look.Surface : _plain;
}

}  // namespace plumbay
