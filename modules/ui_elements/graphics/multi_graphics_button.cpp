/*
 * Passes a colour change on to the button itself and to two lists of graphics, the second with its
 * alpha flipped; empty references are passed over.
 */
#include "modules/ui_elements/graphics/multi_graphics_button.h"

namespace plumbay {

namespace {

float FlipAlpha(float alpha) {
  constexpr float OpaqueTolerance = 0.01f;
  // Only the two ends change places: 0 becomes 1, a value within 0.01 of 1 becomes 0, and one
  // between, such as 0.5, stays as it is.
  if (alpha == 0) return 1;
  return std::abs(alpha - 1) < OpaqueTolerance ? 0 : alpha;
}

}  // namespace

void MultiGraphicsButton::Describe(TypeBuilder<MultiGraphicsButton>& type) {
  type.Base<EmptyGraphic>()
      .Field("graphics", &MultiGraphicsButton::_graphics)
      .Field("flippedAlphaGraphics", &MultiGraphicsButton::_flippedAlphaGraphics);
}

void MultiGraphicsButton::CrossFadeColor(Color tint, float seconds, bool ignoreTimeScale, bool useAlpha) {
  const auto fade = [&](const std::vector<Ref<Graphic>>& graphics, Color color) {
    for (const Ref<Graphic>& graphic : graphics) {
      if (graphic) graphic->CrossFadeColor(color, seconds, ignoreTimeScale, useAlpha);
    }
  };
  EmptyGraphic::CrossFadeColor(tint, seconds, ignoreTimeScale, useAlpha);
  fade(_graphics, tint);
  fade(_flippedAlphaGraphics, tint.WithAlpha(FlipAlpha(tint.a)));
}

}  // namespace plumbay
