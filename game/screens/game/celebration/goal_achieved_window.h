// Comes up over the board when a level is won alone. Made for one showing; its background stays afterwards.
#pragma once

#include "engine/scene/behaviour.h"

namespace plumbay {

class CanvasGroup;
class Text;

class GoalAchievedWindow : public Behaviour {
 public:
  static void Describe(TypeBuilder<GoalAchievedWindow>& type);

  // Lasts 2.9 s. The score has been formatted.
  Routine PlayShowAnimation(std::string targetScore);

 private:
  Ref<CanvasGroup> _backgroundCanvasGroup, _targetScoreCanvasGroup;
  Ref<Text> _targetScoreText, _labelText;
  Ref<SceneObject> _particles;
};

}  // namespace plumbay
