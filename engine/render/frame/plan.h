// A frame put in drawing order for one target, with the pixels that each shape may touch. Comparing two plans
// gives the area to draw again, which on a software renderer is most of what a frame costs.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/frame/frame.h"
#include "engine/render/frame/redraw_area.h"
#include "engine/render/texture.h"

namespace plumbay {

struct PlanStep {
  const Frame::Shape* Shape;
  PixelRect Scissor;
  PixelRect Covers;  // For a layer's start and end, what the shapes on it cover.
  bool TestsDepth;
  bool WritesDepth;
};

struct PlanPass {
  const Frame::View* View;
  Matrix4 WorldToTarget;  // To clip space with y pointing down, because a target's first row is its top.
  std::vector<PlanStep> Steps;
};

// What is kept of a plan once its frame is gone.
class PlanTrace {
 public:
  void Add(uint64_t print, const PixelRect& area) {
    _marks.push_back({print, area});
    _prints.clear();
  }

  // Room for as many more marks.
  void Reserve(size_t more) { _marks.reserve(_marks.size() + more); }
  size_t Size() const { return _marks.size(); }
  // Gives the marks from `first` to `end` other prints, for the same shapes drawn another way.
  void Reprint(size_t first, size_t end, uint64_t way);

  // Everything that appeared, vanished, changed, or changed places in the order.
  RedrawArea DifferenceFrom(const PlanTrace& earlier) const;

  // The indices of the groups that a pass drew, in its order: a guess at the next frame's, which is mostly
  // the same.
  std::span<const uint32_t> GroupOrder(size_t pass) const;
  void KeepGroupOrder(size_t pass, std::vector<uint32_t> order);

 private:
  struct Mark {
    uint64_t Print;
    PixelRect Area;
  };

  // The marks from `first` on whose prints the other has; the area of the others goes to `rest`.
  std::vector<Mark> SharedWith(const PlanTrace& other, size_t first, RedrawArea& rest) const;
  bool Has(uint64_t print) const;

  std::vector<Mark> _marks;
  // The prints in open addressing, built when first asked: a trace is compared with the one before it and
  // then with the one after it. Zero marks a free slot; a print of zero is kept apart.
  mutable std::vector<uint64_t> _prints;
  mutable bool _hasZero = false;
  std::vector<std::vector<uint32_t>> _groupOrders;
};

struct Plan {
  // `target` is null for the screen. The plan last made for it, if given, speeds up putting groups in order.
  Plan(const Frame& frame, const RenderTexture* target, Vector2Int size, const PlanTrace* earlier = nullptr);

  const Frame& Source;
  PixelRect Whole;
  std::vector<PlanPass> Passes;
  // The passes up to the last that has meshes. Only they need depth and several samples a pixel: flat shapes
  // bring their own smooth edges.
  size_t SolidPassCount = 0;
  PlanTrace Trace;
  // The pictures decoded from files of shapes left out that lie within a target's width or height of where
  // they would show, as the next pictures of a list scrolled into view do; drawn soon, most likely.
  std::vector<const Texture*> Nearby;

 private:
  void AddPass(const Frame::View& view, const PlanTrace* earlier);
  void AddStep(PlanPass& pass, const Frame::Group& group, const Frame::Shape& shape);
  PixelRect ScissorOf(const PlanPass& pass, int clip) const;
  PixelRect Project(const Bounds& bounds, const Matrix4& toTarget, float margin) const;
  bool IsNear(const Bounds& bounds, const Matrix4& toTarget, const PixelRect& scissor) const;

  std::vector<size_t> _openLayers;  // The steps that start them.
  // For each pass, where its steps' marks begin and end in the trace.
  std::vector<std::pair<size_t, size_t>> _passMarks;
};

}  // namespace plumbay
