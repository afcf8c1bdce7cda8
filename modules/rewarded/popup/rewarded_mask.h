// Dims the screen behind the popup, in four parts that can leave a hole round one rectangle.
#pragma once

#include "engine/ui/ui_component.h"

namespace plumbay {

class RewardedMask : public Behaviour {
 public:
  static void Describe(TypeBuilder<RewardedMask>& type);

  // The target may be empty.
  void UpdateBackground(bool isMaskEnabled, const Ref<RectTransform>& target) const;

 private:
  void CoverEverything() const;
  void Surround(const RectTransform& target) const;

  Ref<RectTransform> _fullRect, _topPart, _bottomPart;
  Ref<RectTransform> _maskImagePart;                 // The hole.
  Ref<RectTransform> _maskLeftPart, _maskRightPart;  // Its children, hung outside its edges.
};

}  // namespace plumbay
