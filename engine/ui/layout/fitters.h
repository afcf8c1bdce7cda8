// Fitters size their own rectangle, about its pivot.
#pragma once

#include "engine/ui/layout/layout.h"

namespace plumbay {

enum class FitMode { Unconstrained, Min, Preferred };
// The names follow the order of the enumerators, so a new mode needs its name in the same
// position.
constexpr auto NamesOf(FitMode) { return NamesInOrder<FitMode>("Unconstrained", "Min", "Preferred"); }

// To what the object's layout elements ask for.
class ContentSizeFitter : public LayoutController {
 public:
  static void Describe(TypeBuilder<ContentSizeFitter>& type);

  // Each axis has its own mode, so a width can stay free while the height follows the content.
  FitMode Fit(Axis axis) const { return axis == AxisX ? _width : _height; }
  void SetFit(Axis axis, FitMode mode) { SetLayoutValue(axis == AxisX ? _width : _height, mode); }

  void Arrange(Axis axis) override;

 private:
  FitMode _width = FitMode::Unconstrained;
  FitMode _height = FitMode::Unconstrained;
};

// The first two derive one side from the other; the last two derive both from the parent and do
// nothing without one.
enum class AspectMode { HeightFromWidth, WidthFromHeight, FitInParent, CoverParent };
constexpr auto NamesOf(AspectMode) {
  return NamesInOrder<AspectMode>("HeightFromWidth", "WidthFromHeight", "FitInParent", "CoverParent");
}

// Keeps the rectangle's width at its height times the ratio, as long as the ratio is above 0.
class AspectRatioFitter : public LayoutController {
 public:
  static void Describe(TypeBuilder<AspectRatioFitter>& type);

  // Width over height.
  float Ratio() const { return _ratio; }
  void SetRatio(float ratio) { SetLayoutValue(_ratio, ratio); }
  void SetMode(AspectMode mode) { SetLayoutValue(_mode, mode); }

  void Arrange(Axis axis) override;

 private:
  // Sets both axes at once and runs in both passes, so the Y pass corrects what the X pass worked
  // out from an older parent height.
  void FitToParent() const;

  AspectMode _mode = AspectMode::FitInParent;
  float _ratio = 1;
};

}  // namespace plumbay
