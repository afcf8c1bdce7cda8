/*
 * Records what a frame shows into flat arrays that refer to each other by index, and folds it into
 * a running print by which frames can be compared. The views go in first, because each group is
 * tested against them as it begins. Drawable::DrawAll then calls back into the Begin, Add, Push
 * and Pop methods, which share the current clip, mask depth, role and open layers; a new group
 * starts these afresh.
 */
#include "engine/render/frame/frame.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <stdexcept>

#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace plumbay {
namespace {

// The overlay is flat, but a rectangle turned about x or y reaches out of the screen.
constexpr float OverlayReach = 100'000;

}  // namespace

void Frame::RecordScreen() {
  Reset();
  for (const Camera* camera : Camera::All()) AddView(*camera);
  const Vector2 size = Screen::Size();
  // The overlay's view has no Source, which is how Shows knows it. On a screen 1000 wide, x = 250
  // lands at -0.5 in clip space.
  AddView({.WorldToClip = glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -OverlayReach, OverlayReach)});
  Drawable::DrawAll(*this);
  // Begin closes the layers of the group before it, but nothing begins after the last group.
  CloseLayers();
}

// With no overlay view here, BeginOverlay returns false and overlays are left out.
void Frame::RecordCamera(const Camera& camera) {
  Reset();
  AddView(camera);
  Drawable::DrawAll(*this);
  CloseLayers();
}

// Clearing keeps the vectors' memory for the next recording. The clip, mask depth and role are
// left to Begin, which sets them before a shape can be added.
void Frame::Reset() {
  _views.clear();
  _groups.clear();
  _shapes.clear();
  _clips.clear();
  _vertices.clear();
  _indices.clear();
  _print = {};
  _isGroupSeen = false;
  _layerOpacities.clear();
}

void Frame::AddView(const Camera& camera) {
  AddView({&camera, camera.TargetTexture().get(), camera.WorldToView(), camera.WorldToClip(),
           camera.CullingMask(), camera.Clear(), camera.BackgroundColor()});
}

void Frame::AddView(View view) {
  view.Print = Fingerprint()
                   .AddBytes(&view.WorldToClip)
                   .AddBytes(&view.Background)
                   .Add(static_cast<int>(view.Clear))
                   .Value();
  // The layers and the target's revision count towards the frame's print but not the view's own.
  _print.Add(view.Print).Add(view.Layers).Add(view.Target ? view.Target->Revision() : 0);
  _views.push_back(view);
}

std::span<const Frame::Shape> Frame::ShapesOf(const Group& group) const {
  return std::span(_shapes).subspan(group.FirstShape, group.ShapeCount);
}

std::span<const Vertex> Frame::VerticesOf(const Shape& shape) const {
  return std::span(_vertices).subspan(shape.FirstVertex, shape.VertexCount);
}

// Empty for quads. The indices count from the shape's own first vertex, not from the start of
// `_vertices`.
std::span<const uint16_t> Frame::IndicesOf(const Shape& shape) const {
  return std::span(_indices).subspan(shape.FirstIndex, shape.IndexCount);
}

bool Frame::Shows(const View& view, const Group& group) {
  // If either side is of the overlay, both must be: a camera never shows an overlay group, nor the
  // overlay's view a world group.
  if (group.IsOverlay || !view.Source) return group.IsOverlay && !view.Source;
  return HasLayer(view.Layers, group.Order.Layer) &&
         (!group.Order.OnlyCamera || group.Order.OnlyCamera == view.Source);
}

// A camera that clears to a colour paints the screen even with nothing to show; other views need a
// group with shapes in it. Views with a target don't count.
bool Frame::PaintsScreen() const {
  return std::ranges::any_of(_views, [this](const View& view) {
    if (view.Target) return false;
    return view.Clear == CameraClear::Color || std::ranges::any_of(_groups, [&](const Group& group) {
             return group.ShapeCount > 0 && Shows(view, group);
           });
  });
}

bool Frame::BeginGroup(const DrawOrder& order) { return Begin({.Order = order}); }

bool Frame::BeginOverlay(int sortingOrder) {
  return Begin({.Order = {.SortingOrder = sortingOrder, .IsHiddenByMeshes = false}, .IsOverlay = true});
}

bool Frame::Begin(Group group) {
  // Must come before the new group is stored, since the shapes that end the layers go to the last
  // group in `_groups`.
  CloseLayers();
  _clip = NoClip;
  _maskDepth = 0;
  _role = Role::Visible;
  _isGroupSeen = false;
  for (size_t i = 0; i < _views.size(); ++i) {
    if (!Shows(_views[i], group)) continue;
    _isGroupSeen = true;
    // Stands in the print for the group's layer and OnlyCamera, which matter only through the
    // views they select.
    _print.Add(i);
  }
  // A group that no view shows leaves the print alone, and the flag keeps its shapes from joining
  // the group before it.
  if (!_isGroupSeen) return false;

  _print.Add(group.Order.SortingOrder).Add(group.Order.IsHiddenByMeshes).AddBytes(&group.Order.Position);
  group.FirstShape = static_cast<uint32_t>(_shapes.size());
  _groups.push_back(group);
  return true;
}

void Frame::AddQuads(std::span<const Vertex> vertices, const Matrix4& toWorld, const Paint& paint) {
  // Drops an incomplete last quad: of 10 vertices, 8 are kept.
  AddFlat(vertices.first(vertices.size() / 4 * 4), {}, toWorld, paint);
}

void Frame::AddTriangles(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                         const Matrix4& toWorld, const Paint& paint, uint64_t revision) {
  if (indices.size() < 3) return;
  // The check above also ensures that there is a greatest index to find. Leftover indices are
  // checked too, though 7 are then cut to 6.
  if (std::ranges::max(indices) >= vertices.size())
    throw std::invalid_argument("A shape's index has no vertex");
  AddFlat(vertices, indices.first(indices.size() / 3 * 3), toWorld, paint, revision);
}

void Frame::AddFlat(std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                    const Matrix4& toWorld, const Paint& paint, uint64_t revision) {
  if (!_isGroupSeen || vertices.empty() || paint.Tint.a <= 0) return;
  // Hashing the vertices of every shape in every frame costs more than the rest of recording them.
  Fingerprint geometry;
  if (revision != 0) {
    geometry.Add(revision).Add(vertices.size()).Add(indices.size());
  } else {
    geometry.AddBytes(vertices.data(), vertices.size()).AddBytes(indices.data(), indices.size());
  }
  // The offsets are taken before the data is appended: with 8 vertices stored, a quad gets
  // FirstVertex 8 and VertexCount 4.
  AddShape({.Purpose = _role,
            .FirstVertex = static_cast<uint32_t>(_vertices.size()),
            .VertexCount = static_cast<uint32_t>(vertices.size()),
            .FirstIndex = static_cast<uint32_t>(_indices.size()),
            .IndexCount = static_cast<uint32_t>(indices.size()),
            .ToWorld = toWorld,
            .Look = paint},
           geometry);
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
  _indices.insert(_indices.end(), indices.begin(), indices.end());
}

void Frame::AddMesh(const Mesh& mesh, const Matrix4& toWorld, const Paint& paint, const DrawOrder& order) {
  if (!Begin({.Order = order, .IsOpaque = paint.Surface && paint.Surface->Blend() == BlendMode::Opaque}))
    return;
  AddShape({.Solid = &mesh, .ToWorld = toWorld, .Look = paint}, Fingerprint().Add(mesh.Revision()));
  // Flat shapes added after a mesh are ignored until another group begins.
  _isGroupSeen = false;
}

void Frame::AddShape(Shape shape, Fingerprint geometry) {
  Paint& look = shape.Look;
  // The paint's own image wins, then the material's texture, then the mesh's.
  if (!look.Image && look.Surface) look.Image = look.Surface->GetTexture().Get();
  if (!look.Image && shape.Solid) look.Image = shape.Solid->Look().Symbol.Get();
  shape.Clip = _clip;
  shape.MaskDepth = _maskDepth;
  shape.InvertsMask = _invertsMask && (shape.Purpose == Role::MaskStart || shape.Purpose == Role::MaskPart);
  shape.LayerDepth = static_cast<int>(_layerOpacities.size());
  shape.Print = geometry.AddBytes(&shape.ToWorld)
                    .AddBytes(&look.Tint)
                    .Add(look.Surface ? look.Surface->Revision() : 0)
                    .Add(static_cast<int>(shape.Purpose))
                    .Add(_maskDepth)
                    .Add(shape.InvertsMask)
                    .Add(shape.LayerDepth)
                    .Value();
  // The clip and the image are left out of the shape's own print and enter only the frame's.
  _print.Add(shape.Print).Add(_clip).Add(look.Image ? look.Image->Revision() : 0);
  _shapes.push_back(shape);
  ++_groups.back().ShapeCount;
}

void Frame::PushClip(Vector2 min, Vector2 max, const Matrix4& toWorld) {
  if (!_isGroupSeen) return;
  // The corners may come in either order. Popped clips stay in the list, because shapes name them
  // by index; Parent leads back to the clip around this one.
  _clips.push_back({{Vector3(glm::min(min, max), 0), Vector3(glm::max(min, max), 0)}, toWorld, _clip});
  _clip = static_cast<int>(_clips.size()) - 1;
  _print.AddBytes(&_clips.back());
}

void Frame::PopClip() {
  if (_clip != NoClip) _clip = _clips[_clip].Parent;
}

void Frame::BeginMask() { StartMask(false); }

void Frame::BeginInvertedMask() { StartMask(true); }

void Frame::StartMask(bool inverted) {
  if (!_isGroupSeen) return;
  _invertsMask = inverted;
  // The mask's shapes keep the depth outside it, as EndMask raises it only afterwards: a group's
  // first mask has parts at depth 0 and masks what follows at depth 1.
  AddShape({.Purpose = Role::MaskStart}, {});
  _role = Role::MaskPart;
}

void Frame::EndMask() {
  // Without a mask begun, as in a group that nobody sees, the depth stays as it is.
  if (std::exchange(_role, Role::Visible) == Role::MaskPart) ++_maskDepth;
}

void Frame::PopMask() { _maskDepth = std::max(_maskDepth - 1, 0); }

void Frame::PushLayer(float opacity) {
  if (!_isGroupSeen) return;
  // Added before the push, as LayerEnd is added after the pop, so both carry the outer depth: 0,
  // with the contents at 1, for a group's first layer.
  AddShape({.Purpose = Role::LayerStart}, {});
  _layerOpacities.push_back(opacity);
}

void Frame::PopLayer() {
  if (_layerOpacities.empty()) return;
  const float opacity = _layerOpacities.back();
  _layerOpacities.pop_back();
  // The opacity travels as the tint's alpha, so a fade changes this shape's print and not those of
  // the layer's contents.
  AddShape({.Purpose = Role::LayerEnd, .Look = {.Tint = Color::White().WithAlpha(opacity)}}, {});
}

void Frame::CloseLayers() {
  while (!_layerOpacities.empty()) PopLayer();
}

}  // namespace plumbay
