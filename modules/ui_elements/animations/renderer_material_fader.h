// Fades a renderer away, a while after each time it is enabled or restarted.
#pragma once

#include "engine/render/components/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class RendererMaterialFader : public Behaviour {
 public:
  static void Describe(TypeBuilder<RendererMaterialFader>& type);

  void RestartFadeAnimation();
  void PauseFadeAnimation() { _fadeTween.Pause(); }
  void UnPauseFadeAnimation() { _fadeTween.Play(); }
  void StopFadeAnimation() { _fadeTween.Kill(); }

 private:
  void OnEnabled() override { RestartFadeAnimation(); }
  void OnDisabled() override { StopFadeAnimation(); }

  Ref<Renderer> _renderer;  // The one beside it, unless set.
  float _waitBeforeFadeTime = 4.5f;
  float _fadeTime = 1;
  Tween _fadeTween;
};

}  // namespace plumbay
