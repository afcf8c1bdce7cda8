#pragma once

#include "game/board/game_controller.h"

namespace plumbay {

// Photographs the board alone, and lays the picture, still invisible, exactly over it. `canvas` is the
// screen's size in canvas units.
Ref<IBoardPicture> MakeWinScreenField(const GameSceneParts& scene, const GameLayoutController& layout,
                                      IGameWindow& window, Vector2 canvas);

}  // namespace plumbay
