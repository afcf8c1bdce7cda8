#pragma once

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/register_types.h"
#include "tests/render_support/render_test.h"

namespace plumbay {

MATCHER_P4(IsRect, x, y, width, height, "") {
  *result_listener << fmt::format("which is {}, {}, {}, {}", arg.x, arg.y, arg.width, arg.height);
  return glm::length(Vector4(arg.x, arg.y, arg.width, arg.height) - Vector4(x, y, width, height)) < 0.05f;
}

// An overlay canvas of 1080 by 2340 units, so that units are screen pixels.
class UiTest : public RenderTest {
 protected:
  UiTest() { RegisterUiTypes(); }

  // Fills the canvas, over a black background, from a list of template objects.
  void Build(std::string_view children);

  template <class T = RectTransform>
  Ref<T> Get(std::string_view name) const {
    return _root->FindDescendant(name)->GetComponent<T>();
  }
  Rect BoundsOf(std::string_view name) const { return ScreenSpace::BoundsOf(*Get(name)); }

  Ref<SceneObject> _root;
};

}  // namespace plumbay
