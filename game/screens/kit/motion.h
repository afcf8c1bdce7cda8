// Decorations that move by themselves from their first frame, on real time.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/easing.h"

namespace plumbay {

// Drops into its place from `offset` above it.
class MovingObject : public Behaviour {
 public:
  static void Describe(TypeBuilder<MovingObject>& type);

 private:
  void OnStart() override;

  float _delay = 0.3f;
  float _time = 1;
  float _offset = 300;
  Easing _curve;
};

// Turns clockwise without end.
class RotatingObject : public Behaviour {
 public:
  static void Describe(TypeBuilder<RotatingObject>& type);

 private:
  void OnStart() override;

  float _delay = 1;  // The seconds that one turn takes.
};

}  // namespace plumbay
