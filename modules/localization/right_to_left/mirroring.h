// In a right-to-left language a whole window is flipped, and the things in it that must read normally are
// flipped back. Each class here saves how an object was made and always starts from that, so applying it
// twice is the same as applying it once.
#pragma once

#include "engine/ui/text/text.h"

namespace plumbay {

// Flips a rectangle in place: its scale and pivot, and its position if asked.
class RectMirroring {
 public:
  void Save(const RectTransform& rect);
  void Apply(RectTransform& rect, bool mirrored, bool inversePosition) const;

 private:
  Vector3 _defaultScale{1};
  Vector2 _pivot{0};
  Vector2 _anchoredPosition{0};
};

// Flips a text about its pivot, and aligns it to the other side.
class TextMirroring {
 public:
  void Save(const SceneObject& object, const TextBlock& text);
  void Apply(SceneObject& object, TextBlock& text, bool mirrored) const;

 private:
  Vector3 _defaultScale{1};
  TextAlignment _defaultAlignment;
};

// The object's own text; or, on an inactive object, which may be set up early, the first one inside it.
Ref<Text> FindTextToMirror(const SceneObject& object);

}  // namespace plumbay
