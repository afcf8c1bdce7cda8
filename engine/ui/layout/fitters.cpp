/*
 * Sizes a rectangle either to what the layout elements on its own object ask for, or by a ratio of
 * width to height. Each Arrange runs once for X and later for Y, ahead of a group on the same
 * object, so that the group divides a size already fitted. The modes that follow the parent also
 * set anchors and position.
 */
#include "engine/ui/layout/fitters.h"

namespace plumbay {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
  type.Base<LayoutController>()
      .Field("width", &ContentSizeFitter::_width)
      .Field("height", &ContentSizeFitter::_height);
}

void ContentSizeFitter::Arrange(Axis axis) {
  if (Fit(axis) == FitMode::Unconstrained) return;
  const LayoutSizes wants = Layout::Measure(Rectangle(), axis);
  Rectangle().DriveSize(axis, Fit(axis) == FitMode::Min ? wants.Min : wants.Preferred);
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
  type.Base<LayoutController>()
      .Field("mode", &AspectRatioFitter::_mode)
      .Field("ratio", &AspectRatioFitter::_ratio);
}

void AspectRatioFitter::Arrange(Axis axis) {
  // Without a positive ratio the rectangle is left as it is; the divisions below rely on this.
  if (_ratio <= 0) return;
  RectTransform& rect = Rectangle();
  if (_mode == AspectMode::HeightFromWidth) {
    // The width is settled only by the Y pass, so the X pass leaves the height alone.
    if (axis == AxisY) rect.DriveSize(AxisY, rect.Width() / _ratio);
  } else if (_mode == AspectMode::WidthFromHeight) {
    rect.DriveSize(AxisX, rect.Height() * _ratio);
  } else {
    FitToParent();
  }
}

void AspectRatioFitter::FitToParent() const {
  RectTransform& rect = Rectangle();
  const RectTransform* parent = rect.Parent();
  if (!parent) return;
  const float widthAtFullHeight = parent->Height() * _ratio;
  // In a parent of 200 by 100 with ratio 1, the full height gives a width of 100: fitting takes
  // 100 by 100, covering takes 200 by 200.
  const float width = _mode == AspectMode::FitInParent ? std::min(parent->Width(), widthAtFullHeight)
                                                       : std::max(parent->Width(), widthAtFullHeight);
  // Stretched, so that it hears when the parent's size changes.
  rect.SetAnchors(Anchors::Stretch());
  rect.SetAnchoredPosition(Vector2(0));
  rect.DriveSize(AxisX, width);
  rect.DriveSize(AxisY, width / _ratio);
}

}  // namespace plumbay
