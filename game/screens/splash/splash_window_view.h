#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "modules/ui/windows/window_view.h"

namespace plumbay {

class SplashWindowView : public AbstractWindowView {
 public:
  static void Describe(TypeBuilder<SplashWindowView>& type);

  // The icon settles and fades away. Without animation it completes inside the call; destroyed, never.
  void StartAnimation(Action onComplete);

 private:
  Ref<CanvasGroup> _iconParent;
  bool _enableAnimation = true;
};

}  // namespace plumbay
