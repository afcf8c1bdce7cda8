// A button's target that draws nothing itself and hands the state colour on to several graphics.
#pragma once

#include "engine/ui/graphics/graphic.h"

namespace plumbay {

class MultiGraphicsButton : public EmptyGraphic {
 public:
  static void Describe(TypeBuilder<MultiGraphicsButton>& type);

  void CrossFadeColor(Color tint, float seconds, bool ignoreTimeScale, bool useAlpha) override;

 private:
  std::vector<Ref<Graphic>> _graphics;
  std::vector<Ref<Graphic>> _flippedAlphaGraphics;  // These show while the others are clear, and the reverse.
};

}  // namespace plumbay
