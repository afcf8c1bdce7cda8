/*
 * Keeps the board and the other registered views in their window areas, at a zoom that the board
 * fits. The camera size is set from the board's bounds, and a ray through a point of each area
 * then finds where its view belongs. RotateFieldTo repeats the fit throughout an animated turn,
 * while FollowRotation does it once for a rotation that the board already has.
 */
#include "game/board/view/game_layout_controller.h"

#include <algorithm>

namespace plumbay {

GameLayoutController::GameLayoutController(Ref<IGameWindow> window, Ref<GameFieldView> field,
                                           Ref<CameraController> cameras)
    : _window(std::move(window)), _field(std::move(field)), _cameraController(std::move(cameras)) {
  RegisterMovableView(MovableViewType::GameField, _field);
}

void GameLayoutController::SetupGameField(int yaw) {
  _field->Owner().SetEulerAngles({0, yaw, 0});
  _field->RotateLockedCellsContent(_field->Owner().Rotation());
  _field->FadeInStackCounters(StackCounterHideReason::NotInitialized);
  Fit();
}

void GameLayoutController::Fit() const {
  // The size comes first, because viewport points map to other world points once the zoom changes.
  _cameraController->Set3dCameraSize(GetCameraSize());
  CenterViews();
}

void GameLayoutController::Refit() const {
  _cameraController->Set3dCameraSize(GetCameraSize());
  Place(/*asAtStart=*/true);
}

float GameLayoutController::GetCameraSize() const {
  constexpr float CameraSizeMin = 6.3f;
  const Rect area = _window->GetViewRect(MovableViewType::GameField);
  if (area.width <= 0 || area.height <= 0) return CameraSizeMin;
  const Vector3 half = _field->GetFieldBounds().Size() / 2.0f;
  // The largest need wins. With a half depth of 5, sine 0.8 and area height 0.5 the height asks
  // for 8; a half width of 3, aspect 0.5 and full width ask for 6; so the size is 8.
  return std::max({half.z * _cameraController->TiltSine() / area.height,
                   half.x / _cameraController->MainCamera().Aspect() / area.width, CameraSizeMin});
}

void GameLayoutController::Place(bool asAtStart) const {
  for (const auto& [type, view] : _movableViews) {
    const Rect area = _window->GetViewRect(type);
    MoveOver(*view, type == MovableViewType::GameField ? area.Center() : Vector2(0.5f, area.y), asAtStart);
  }
}

void GameLayoutController::CenterFieldForScreenshot() const { MoveOver(*_field, Vector2(0.5f)); }

void GameLayoutController::MoveOver(IMovableView& view, Vector2 viewportPoint, bool asAtStart) const {
  const Camera& camera = _cameraController->MainCamera();
  const Ray ray{camera.ViewportToWorldPoint({viewportPoint, 0}), camera.Forward()};
  const std::optional<float> distance = Plane().Raycast(ray);
  // A ray parallel to the plane hits nothing, and the view stays where it is.
  if (!distance) return;
  if (asAtStart) {
    view.MoveViewAsAtStart(ray.GetPoint(*distance));
  } else {
    view.MoveView(ray.GetPoint(*distance));
  }
}

void GameLayoutController::FollowRotation() {
  // Ends a running turn, which would otherwise write its own rotation again. The counters hidden
  // next come back when a later RotateFieldTo completes.
  _fieldRotationSequence.Kill();
  _field->FadeOutStackCounters(StackCounterHideReason::FieldRotation);
  _field->RotateLockedCellsContent(_field->Owner().Rotation());
  Fit();
}

void GameLayoutController::RotateFieldTo(int yaw) {
  const Quaternion rotation = FromEulerAngles({0, yaw, 0});
  _fieldRotationSequence.Kill();
  // Fitting at every step keeps the zoom and the places in time with the turn.
  _fieldRotationSequence =
      Tweens::Rotate(_field->Owner(), rotation, Constants::Animations::FieldRotationTime)
          .SetEase(Ease::Linear)
          .BindTo(*_window)
          .OnUpdate([this] {
            _field->RotateLockedCellsContent(_field->Owner().Rotation());
            Fit();
          })
          .OnComplete([this] { _field->FadeInStackCounters(StackCounterHideReason::FieldRotation); });
}

}  // namespace plumbay
