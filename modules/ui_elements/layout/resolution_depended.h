// Heights that are stated in screen pixels, as a hairline's is. They are converted once, at the start.
#pragma once

#include "engine/ui/layout/layout_element.h"

namespace plumbay {

class UiElementsResolutionDependedLayoutElement : public UiComponent {
 public:
  static void Describe(TypeBuilder<UiElementsResolutionDependedLayoutElement>& type);

 private:
  void OnStart() override;

  Ref<LayoutElement> _layoutElement;  // The one beside it, unless set.
};

class UiElementsResolutionDependedObject : public UiComponent {
 private:
  void OnStart() override;
};

}  // namespace plumbay
