/*
 * One call enters the win screen's view, field, rays and result widgets in the engine's type
 * table; RegisterTypes takes the whole list at once.
 */
#include "game/screens/win/win_screen_types.h"

#include "engine/base/type_table.h"
#include "game/screens/win/multiplayer_result_widget.h"
#include "game/screens/win/win_screen_field.h"
#include "game/screens/win/win_screen_rays_rotation.h"
#include "game/screens/win/win_screen_view.h"

namespace plumbay {

void RegisterWinScreenTypes() {
  RegisterTypes<WinScreenView, WinScreenField, WinScreenRaysRotation, MultiplayerResultWidget,
                PlayerResultWidget>();
}

}  // namespace plumbay
