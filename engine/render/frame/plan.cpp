#include "engine/render/frame/plan.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <glm/ext/matrix_transform.hpp>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace plumbay {
namespace {

// A float's bits as an unsigned number in the same order; equal floats give equal numbers.
uint32_t OrderedBits(float value) {
  const auto bits = std::bit_cast<uint32_t>(value + 0.0f);  // Adding zero makes -0 into +0.
  return (bits & 0x8000'0000u) != 0 ? ~bits : bits | 0x8000'0000u;
}

using GroupKey = std::pair<uint64_t, uint64_t>;

// Two frames in a row mostly show the same groups in the same order, so the keys are put in the order that
// the last frame's groups of the same indices took, and then sorted by insertion, which costs little more
// than a look at each when only a few have moved. Past this many moves a key, they are sorted afresh.
constexpr size_t MovesAKeyBeforeSorting = 4;

// In `keys`' order, true if the guess put them all there.
bool ArrangeAsGuessed(std::vector<GroupKey>& keys, std::span<const uint32_t> guess, size_t groupCount) {
  if (guess.size() != keys.size()) return false;
  constexpr uint32_t Absent = UINT32_MAX;
  std::vector<uint32_t> placeOfGroup(groupCount, Absent);
  for (size_t place = 0; place < keys.size(); ++place)
    placeOfGroup[keys[place].second & 0xFFFF'FFFFu] = static_cast<uint32_t>(place);
  std::vector<GroupKey> arranged;
  arranged.reserve(keys.size());
  for (const uint32_t group : guess) {
    if (group >= groupCount || placeOfGroup[group] == Absent) return false;
    arranged.push_back(keys[std::exchange(placeOfGroup[group], Absent)]);
  }
  size_t movesLeft = MovesAKeyBeforeSorting * arranged.size();
  for (size_t i = 1; i < arranged.size(); ++i) {
    const GroupKey key = arranged[i];
    size_t place = i;
    for (; place > 0 && key < arranged[place - 1]; --place) {
      if (movesLeft-- == 0) return false;
      arranged[place] = arranged[place - 1];
    }
    arranged[place] = key;
  }
  keys = std::move(arranged);
  return true;
}

// Opaque meshes go first and from near to far, so that the pixels they hide are never shaded. Groups that
// tie keep the order in which they were recorded. `order` gets the indices of the groups in that order.
std::vector<const Frame::Group*> SortedGroups(const Frame& frame, const Frame::View& view,
                                              std::span<const uint32_t> guess, std::vector<uint32_t>& order) {
  // The sorting order and the opaque meshes first in the high half, the distance and the place in the low.
  std::vector<GroupKey> keys;
  const std::vector<Frame::Group>& all = frame.Groups();
  keys.reserve(all.size());
  for (size_t index = 0; index < all.size(); ++index) {
    const Frame::Group& group = all[index];
    if (!Frame::Shows(view, group)) continue;
    float distance = (view.WorldToView * Vector4(group.Order.Position, 1)).z;
    // Rounded, so that noise in the arithmetic cannot reorder shapes that lie in one plane.
    constexpr float StepsPerUnit = 1024;
    distance = std::isnan(distance) ? 0 : std::round(distance * StepsPerUnit);
    const uint64_t first =
        uint64_t{!group.IsOpaque} << 32 | (static_cast<uint32_t>(group.Order.SortingOrder) ^ 0x8000'0000u);
    keys.emplace_back(first, uint64_t{OrderedBits(group.IsOpaque ? distance : -distance)} << 32 | index);
  }
  // Every key holds its group's index, so no two are equal and both ways give the one order.
  if (!ArrangeAsGuessed(keys, guess, all.size())) std::ranges::sort(keys);

  std::vector<const Frame::Group*> groups;
  groups.reserve(keys.size());
  order.clear();
  order.reserve(keys.size());
  for (const auto& key : keys) {
    groups.push_back(&all[key.second & 0xFFFF'FFFFu]);
    order.push_back(static_cast<uint32_t>(key.second & 0xFFFF'FFFFu));
  }
  return groups;
}

Bounds BoundsOf(std::span<const Vertex> vertices) {
  Bounds bounds{vertices[0].Position, vertices[0].Position};
  for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.Position);
  return bounds;
}

}  // namespace

bool PlanTrace::Has(uint64_t print) const {
  if (_prints.empty()) {
    size_t slots = 16;
    while (slots < 2 * _marks.size()) slots *= 2;
    _prints.assign(slots, 0);
    for (const Mark& mark : _marks) {
      if (mark.Print == 0) _hasZero = true;
      for (size_t slot = mark.Print & (slots - 1); mark.Print != 0; slot = (slot + 1) & (slots - 1)) {
        if (_prints[slot] == mark.Print) break;
        if (_prints[slot] == 0) {
          _prints[slot] = mark.Print;
          break;
        }
      }
    }
  }
  if (print == 0) return _hasZero;
  const size_t mask = _prints.size() - 1;
  for (size_t slot = print & mask;; slot = (slot + 1) & mask) {
    if (_prints[slot] == print) return true;
    if (_prints[slot] == 0) return false;
  }
}

void PlanTrace::Reprint(size_t first, size_t end, uint64_t way) {
  for (size_t i = first; i < end; ++i) _marks[i].Print = Fingerprint().Add(_marks[i].Print).Add(way).Value();
  _prints.clear();
}

std::vector<PlanTrace::Mark> PlanTrace::SharedWith(const PlanTrace& other, size_t first,
                                                   RedrawArea& rest) const {
  std::vector<Mark> shared;
  shared.reserve(_marks.size() - first);
  for (size_t i = first; i < _marks.size(); ++i) {
    if (other.Has(_marks[i].Print)) {
      shared.push_back(_marks[i]);
    } else {
      rest.Add(_marks[i].Area);
    }
  }
  return shared;
}

std::span<const uint32_t> PlanTrace::GroupOrder(size_t pass) const {
  if (pass >= _groupOrders.size()) return {};
  return _groupOrders[pass];
}

void PlanTrace::KeepGroupOrder(size_t pass, std::vector<uint32_t> order) {
  if (_groupOrders.size() <= pass) _groupOrders.resize(pass + 1);
  _groupOrders[pass] = std::move(order);
}

RedrawArea PlanTrace::DifferenceFrom(const PlanTrace& earlier) const {
  // A common beginning is shared and in place on both sides, so it adds nothing.
  const auto [mine, theirs] = std::ranges::mismatch(_marks, earlier._marks, {}, &Mark::Print, &Mark::Print);
  const auto first = static_cast<size_t>(mine - _marks.begin());
  if (mine == _marks.end() && theirs == earlier._marks.end()) return {};
  RedrawArea difference;
  const std::vector<Mark> now = SharedWith(earlier, first, difference);
  const std::vector<Mark> before = earlier.SharedWith(*this, first, difference);
  for (size_t i = 0; i < std::max(now.size(), before.size()); ++i) {
    if (i < now.size() && i < before.size() && now[i].Print == before[i].Print) continue;
    if (i < now.size()) difference.Add(now[i].Area);
    if (i < before.size()) difference.Add(before[i].Area);
  }
  return difference;
}

Plan::Plan(const Frame& frame, const RenderTexture* target, Vector2Int size, const PlanTrace* earlier)
    : Source(frame), Whole{0, 0, size.x, size.y} {
  for (const Frame::View& view : frame.Views()) {
    if (view.Target == target) AddPass(view, earlier);
  }
  // A pass drawn with depth and several samples a pixel gives its shapes other edges, but leaves the pixels
  // that they do not cover as they were: when a mesh on a later camera comes or goes, only the shapes of the
  // passes that change sides are drawn again, not the whole target.
  for (size_t pass = 0; pass < SolidPassCount; ++pass) {
    Trace.Reprint(_passMarks[pass].first, _passMarks[pass].second, 1);
  }
  Trace.Add(Fingerprint().AddBytes(&Whole).Value(), Whole);
}

void Plan::AddPass(const Frame::View& view, const PlanTrace* earlier) {
  PlanPass& pass =
      Passes.emplace_back(PlanPass{&view, glm::scale(Matrix4(1), {1, -1, 1}) * view.WorldToClip});
  // A camera's movement shows in its steps, so one that sees nothing may move for free.
  Trace.Add(Fingerprint().Add(static_cast<int>(view.Clear)).AddBytes(&view.Background).Value(), Whole);
  const size_t passIndex = Passes.size() - 1;
  std::vector<uint32_t> order;
  const std::vector<const Frame::Group*> groups = SortedGroups(
      Source, view, earlier ? earlier->GroupOrder(passIndex) : std::span<const uint32_t>{}, order);
  Trace.KeepGroupOrder(passIndex, std::move(order));
  size_t shapes = 0;
  for (const Frame::Group* group : groups) shapes += group->ShapeCount;
  pass.Steps.reserve(shapes);
  Trace.Reserve(shapes + 1);
  const size_t firstMark = Trace.Size();
  for (const Frame::Group* group : groups) {
    for (const Frame::Shape& shape : Source.ShapesOf(*group)) AddStep(pass, *group, shape);
  }
  _passMarks.emplace_back(firstMark, Trace.Size());
}

void Plan::AddStep(PlanPass& pass, const Frame::Group& group, const Frame::Shape& shape) {
  PlanStep step{&shape, ScissorOf(pass, shape.Clip), Whole, group.Order.IsHiddenByMeshes, group.IsOpaque};
  switch (shape.Purpose) {
    case Frame::Role::MaskStart:
      pass.Steps.push_back(step);
      return;
    case Frame::Role::LayerStart:
      step.Covers = {};
      _openLayers.push_back(pass.Steps.size());
      pass.Steps.push_back(step);
      return;
    case Frame::Role::LayerEnd:
      step.Covers = pass.Steps[_openLayers.back()].Covers;
      _openLayers.pop_back();
      break;
    case Frame::Role::Visible:
    case Frame::Role::MaskPart: {
      const Bounds bounds = shape.Solid ? shape.Solid->LocalBounds() : BoundsOf(Source.VerticesOf(shape));
      const Matrix4 toTarget = pass.WorldToTarget * shape.ToWorld;
      step.Covers = Project(bounds, toTarget, 1).Intersected(step.Scissor);
      const Texture* image = shape.Look.Image;
      if (step.Covers.IsEmpty() && image && image->CanDecodeAgain() &&
          (Nearby.empty() || Nearby.back() != image) && IsNear(bounds, toTarget, step.Scissor)) {
        Nearby.push_back(image);
      }
      break;
    }
  }
  if (step.Covers.IsEmpty()) return;
  const bool isOnLayer = shape.Purpose != Frame::Role::MaskPart && !_openLayers.empty();
  if (isOnLayer) {
    PixelRect& layer = pass.Steps[_openLayers.back()].Covers;
    layer = layer.United(step.Covers);
  }
  if (shape.Solid) SolidPassCount = Passes.size();
  pass.Steps.push_back(step);

  Fingerprint print;
  print.Add(shape.Print).Add(pass.View->Print).AddBytes(&step.Scissor).Add(step.TestsDepth);
  print.Add(shape.Look.Image ? shape.Look.Image->Revision() : 0);
  // Two layers of one opacity differ only in where they lie.
  if (shape.Purpose == Frame::Role::LayerEnd) print.AddBytes(&step.Covers);
  Trace.Add(print.Value(), step.Covers);
}

PixelRect Plan::ScissorOf(const PlanPass& pass, int clip) const {
  if (clip == Frame::NoClip) return Whole;
  const Frame::ClipBox& box = Source.Clip(clip);
  return Project(box.Area, pass.WorldToTarget * box.ToWorld, 0).Intersected(ScissorOf(pass, box.Parent));
}

PixelRect Plan::Project(const Bounds& bounds, const Matrix4& toTarget, float margin) const {
  const Bounds clip = Transformed(bounds, toTarget);
  if (std::isnan(clip.min.x + clip.min.y + clip.max.x + clip.max.y)) return {};
  const Vector2 size(Whole.Width, Whole.Height);
  const auto toPixel = [&](Vector2 point, float shift) {
    return Vector2Int(glm::clamp((point + 1.0f) * 0.5f * size + shift + 0.5f, Vector2(0), size));
  };
  const Vector2Int min = toPixel(clip.min, -margin), max = toPixel(clip.max, margin);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool Plan::IsNear(const Bounds& bounds, const Matrix4& toTarget, const PixelRect& scissor) const {
  const Bounds clip = Transformed(bounds, toTarget);
  const Vector2 size(Whole.Width, Whole.Height);
  const Vector2 min = (Vector2(clip.min) + 1.0f) * 0.5f * size,
                max = (Vector2(clip.max) + 1.0f) * 0.5f * size;
  const Vector2 reachMin = Vector2(scissor.X, scissor.Y) - size;
  const Vector2 reachMax = Vector2(scissor.X + scissor.Width, scissor.Y + scissor.Height) + size;
  // False for not a number, too.
  return min.x < reachMax.x && max.x > reachMin.x && min.y < reachMax.y && max.y > reachMin.y;
}

}  // namespace plumbay
