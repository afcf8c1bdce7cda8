// Keeps its object halfway between two siblings, one above and one below, as they move.
#pragma once

#include "engine/ui/ui_component.h"

namespace plumbay {

class CenterRectTransform : public UiComponent {
 public:
  static void Describe(TypeBuilder<CenterRectTransform>& type);

 private:
  void OnCreated() override { Center(); }
  void OnUpdate() override { Center(); }
  void Center();

  Ref<RectTransform> _topBorder;
  Ref<RectTransform> _bottomBorder;
  float _previousTop = 0;
  float _previousBottom = 0;
};

}  // namespace plumbay
