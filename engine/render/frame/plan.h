// A frame put in drawing order for one target, with the pixels that each shape may touch. Comparing two plans
// gives the area to draw again, which on a software renderer is most of what a frame costs.
#pragma once

#include <vector>

#include "engine/render/frame/frame.h"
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
  void Add(uint64_t print, const PixelRect& area) { _marks.push_back({print, area}); }

  // The box round everything that appeared, vanished, changed, or changed places in the order.
  PixelRect DifferenceFrom(const PlanTrace& earlier) const;

 private:
  struct Mark {
    uint64_t Print;
    PixelRect Area;
  };

  std::vector<Mark> SharedWith(const PlanTrace& other, PixelRect& rest) const;

  std::vector<Mark> _marks;
};

struct Plan {
  // `target` is null for the screen.
  Plan(const Frame& frame, const RenderTexture* target, Vector2Int size);

  const Frame& Source;
  PixelRect Whole;
  std::vector<PlanPass> Passes;
  // The passes up to the last that has meshes. Only they need depth and several samples a pixel: flat shapes
  // bring their own smooth edges.
  size_t SolidPassCount = 0;
  PlanTrace Trace;

 private:
  void AddPass(const Frame::View& view);
  void AddStep(PlanPass& pass, const Frame::Group& group, const Frame::Shape& shape);
  PixelRect ScissorOf(const PlanPass& pass, int clip) const;
  PixelRect Project(const Bounds& bounds, const Matrix4& toTarget, float margin) const;

  std::vector<size_t> _openLayers;  // The steps that start them.
};

}  // namespace plumbay
