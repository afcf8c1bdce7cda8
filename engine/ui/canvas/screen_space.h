// The interface as the screen shows it, in virtual pixels from the bottom left corner.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/graphics/graphic.h"

namespace plumbay::ScreenSpace {

// Outside any canvas, world units count as pixels.
Vector2 ToLocal(const SceneObject& object, Vector2 screenPoint);
Vector2 FromLocal(const SceneObject& object, Vector2 localPoint);
Rect BoundsOf(const RectTransform& rect);

// The graphic that a press there would reach.
Ref<Graphic> GraphicAt(Vector2 point);

struct VisibleObject {
  Ref<SceneObject> Object;
  Rect Bounds;  // The part that the screen and the masks leave.
};

// Every active rectangle that is not faded out, cut away or off the screen, in the order of the hierarchy.
std::vector<VisibleObject> VisibleObjects();
// Of several with that name, one that a press on its centre would reach; failing that, the last.
std::optional<VisibleObject> FindVisible(std::string_view name);

}  // namespace plumbay::ScreenSpace
