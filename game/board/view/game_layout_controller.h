// Zooms the cameras so that the board fits the area that the window keeps for it, and puts the board and the
// hands in their areas.
#pragma once

#include <map>

#include "game/board/view/camera_controller.h"
#include "game/board/view/game_field_view.h"
#include "game/services/screens/game_window.h"

namespace plumbay {

class GameLayoutController : public virtual Tracked {
 public:
  GameLayoutController(Ref<IGameWindow> window, Ref<GameFieldView> field, Ref<CameraController> cameras);

  void RegisterMovableView(MovableViewType type, Ref<IMovableView> view) {
    _movableViews[type] = std::move(view);
  }

  // The first placement of a level.
  void SetupGameField(int yaw);
  // Both the zoom and the places.
  void Fit() const;
  // The same after the screen has taken a new shape: as a level opened at that shape is placed.
  void Refit() const;
  void CenterViews() const { Place(/*asAtStart=*/false); }
  void CenterFieldForScreenshot() const;

  // While the finger turns the board, and when it lets go.
  void FollowRotation();
  void RotateFieldTo(int yaw);

 private:
  float GetCameraSize() const;
  void Place(bool asAtStart) const;
  void MoveOver(IMovableView& view, Vector2 viewportPoint, bool asAtStart = false) const;

  Ref<IGameWindow> _window;
  Ref<GameFieldView> _field;
  Ref<CameraController> _cameraController;
  std::map<MovableViewType, Ref<IMovableView>> _movableViews;
  Tween _fieldRotationSequence;
};

}  // namespace plumbay
