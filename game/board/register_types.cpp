/*
 * Registers the UI types first and then, in a single call, the board's components together with
 * the colour and mesh catalogues that its tiles use.
 */
#include "game/board/register_types.h"

#include "engine/ui/register_types.h"
#include "game/board/stacks/tile_catalogues.h"
#include "game/board/tutorial/tutorial.h"
#include "game/board/view/camera_controller.h"
#include "game/board/view/hud_controller.h"

namespace plumbay {

void RegisterBoardTypes() {
  RegisterUiTypes();
  RegisterTypes<CameraController, HudController, GameFieldView, FieldCellView, CellLockerAds,
                CellLockerScores, PlayerHandView, BotHandView, TileStackBuilder, TileStackView, TileView,
                TileColorsScriptable, TileMeshesScriptable, TutorialHandAnimation>();
}

}  // namespace plumbay
