/*
 * Computes the mirrored or normal look of rectangles and texts from values saved beforehand. Save
 * has to run before the first Apply and while the object is unmirrored, since Apply takes the
 * saved values as the normal state and overwrites what the object has.
 */
#include "modules/localization/right_to_left/mirroring.h"

#include "modules/localization/right_to_left/text_ext.h"

namespace plumbay {
namespace {

Vector3 Flipped(Vector3 scale, bool mirrored) { return {mirrored ? -scale.x : scale.x, scale.y, scale.z}; }

}  // namespace

void RectMirroring::Save(const RectTransform& rect) {
  _defaultScale = rect.Owner().LocalScale();
  _pivot = rect.Pivot();
  _anchoredPosition = rect.AnchoredPosition();
}

void RectMirroring::Apply(RectTransform& rect, bool mirrored, bool inversePosition) const {
  rect.Owner().SetLocalScale(Flipped(_defaultScale, mirrored));
  // Keeps the rectangle in its place. At width 100 and pivot 0.2 it spans -20 to 80 around the
  // pivot; with pivot 0.8 it would span -80 to 20, which the negative scale turns back into -20 to
  // 80.
  rect.SetPivot({mirrored ? 1 - _pivot.x : _pivot.x, _pivot.y});
  rect.SetAnchoredPosition(
      {mirrored && inversePosition ? -_anchoredPosition.x : _anchoredPosition.x, _anchoredPosition.y});
}

void TextMirroring::Save(const SceneObject& object, const TextBlock& text) {
  _defaultScale = object.LocalScale();
  _defaultAlignment = text.GetAlignment();
}

void TextMirroring::Apply(SceneObject& object, TextBlock& text, bool mirrored) const {
  object.SetLocalScale(Flipped(_defaultScale, mirrored));
  text.SetAlignment(mirrored ? InvertHorizontalTextAlignment(_defaultAlignment) : _defaultAlignment);
}

Ref<Text> FindTextToMirror(const SceneObject& object) {
  return object.IsActiveInHierarchy() ? object.GetComponent<Text>()
                                      : object.GetComponentInChildren<Text>(Search::IncludeInactive);
}

}  // namespace plumbay
