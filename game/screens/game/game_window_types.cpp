/*
 * Enters the game screen's types in the engine's type table, with one call for each group: the
 * view, the scores, the celebration and the interlude. BaseGameInterAnimator is not listed; the
 * three face animators name it as their base in their own descriptions.
 */
#include "game/screens/game/game_window_types.h"

#include "engine/base/type_table.h"
#include "game/screens/game/celebration/canvas_particles.h"
#include "game/screens/game/celebration/goal_achieved_window.h"
#include "game/screens/game/celebration/stars_animator.h"
#include "game/screens/game/game_window_view.h"
#include "game/screens/game/interlude/face_animators.h"
#include "game/screens/game/interlude/game_inter_animations.h"
#include "game/screens/game/scores/animated_score.h"
#include "game/screens/game/scores/progress_bar.h"
#include "game/screens/game/scores/scores_widget_multiplayer.h"

namespace plumbay {

void RegisterGameWindowTypes() {
  RegisterTypes<GameWindowView>();
  RegisterTypes<AnimatedScore, ProgressBar, ScoresWidget, ScoresWidgetMultiplayer, ScoresWidgetProvider>();
  RegisterTypes<CanvasParticles, GoalAchievedWindow, StarAnimationObj, StarsAnimator>();
  RegisterTypes<GameInterAnimations, GlassesAnimator, ThumbAnimator, WinkAnimator>();
}

}  // namespace plumbay
