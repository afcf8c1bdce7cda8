// A puff of stars in one colour. Each star has its own flight, laid down in the template.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class CanvasGroup;
class Image;

class StarAnimationObj : public Behaviour {
 public:
  static void Describe(TypeBuilder<StarAnimationObj>& type);

  void Reset();
  void AddAnimation(const Sequence& sequence, Color color);

 private:
  float _startDelay = 0.03f;
  float _fadeDelay = 0.3f;
  float _fadeDuration = 0.15f;
  float _animationDuration = 0.45f;
  Ref<Image> _image;
  Vector2 _posDefault{0}, _posTarget{0};
  float _sizeDefault = 0, _sizeTarget = 0;
};

class StarsAnimator : public Behaviour {
 public:
  static void Describe(TypeBuilder<StarsAnimator>& type);

  // Cuts an earlier play short.
  Routine Play(Color color);
  void DoFinalize() { _sequence.Kill(); }

 private:
  Ref<CanvasGroup> _starsCanvas;
  std::vector<Ref<StarAnimationObj>> _starsObjs;
  Tween _sequence;
};

}  // namespace plumbay
