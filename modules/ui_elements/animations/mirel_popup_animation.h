// Beside a popup's view: the background dims while the body pops in.
#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "modules/ui/windows/window_contracts.h"

namespace plumbay {

class MirelPopupAnimation : public Behaviour, public IShowAnimation, public IHideAnimation {
 public:
  static void Describe(TypeBuilder<MirelPopupAnimation>& type);

  // Each first finishes the other, whose half-faded background would otherwise count as the full dimming.
  void PlayShow(Action showLogic, Action onComplete) override;
  void PlayHide(Action hideLogic, Action onComplete) override;

 private:
  void SetPose(float backAlpha, float contentAlpha, Vector3 contentScale);

  Ref<Image> _back;
  Ref<CanvasGroup> _content;
  Tween _playing;
};

}  // namespace plumbay
