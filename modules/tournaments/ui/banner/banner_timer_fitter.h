// Lets the round banner's time grow with its text up to a width, then shrinks the text instead. Changes of a
// unit or less are ignored, so that the layout settling does not flip it back and forth.
#pragma once

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"

namespace plumbay {

class TournamentBannerTimerSizeFitter : public Behaviour {
 public:
  static constexpr float DeltaForApplying = 1.0f;  // Units.

  static void Describe(TypeBuilder<TournamentBannerTimerSizeFitter>& type);

  void Apply();

 protected:
  void OnCreated() override;

 private:
  void OnRootSizeChanged();

  float _maxSize = 0;
  Ref<LayoutElement> _rootLayoutElement;
  Ref<RectTransform> _rootTransform;
  Ref<Text> _text;
  float _cachedWidth = 0;
};

}  // namespace plumbay
