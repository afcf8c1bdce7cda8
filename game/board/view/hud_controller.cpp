#include "game/board/view/hud_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "game/board/hands/hand_views.h"
#include "game/board/view/camera_controller.h"
#include "game/board/view/field_cell_view.h"

namespace plumbay {

void HudController::Describe(TypeBuilder<HudController>& type) {
  type.Base<Behaviour>()
      .Field("cameraController", &HudController::_cameraController)
      .Field("collider", &HudController::_collider)
      .Field("target", &HudController::_target)
      .Field("playerHandView", &HudController::_playerHandView);
}

void HudController::Initialize(int yaw) {
  _yaw = yaw;
  _collider->Pressed.Add(this, &HudController::OnPressed);
  _collider->Dragged.Add(this, &HudController::OnDragged);
  _collider->Released.Add(this, &HudController::OnReleased);
  _collider->SetEnabled(_lockReasons.empty());
}

void HudController::AddLockReason(FieldRotationLockReason reason) {
  _lockReasons.insert(reason);
  SetInputEnabled(false);
}

void HudController::RemoveLockReason(FieldRotationLockReason reason) {
  _lockReasons.erase(reason);
  if (_lockReasons.empty()) SetInputEnabled(true);
}

void HudController::SetInterstitialLock(bool isLocked) {
  isLocked ? AddLockReason(FieldRotationLockReason::Interstitial)
           : RemoveLockReason(FieldRotationLockReason::Interstitial);
}

void HudController::SetDraggingCameraEnabled(bool isEnabled) {
  _cameraController->CameraDragging().SetEnabled(isEnabled);
}

void HudController::SetInputEnabled(bool enabled) const {
  _collider->SetEnabled(enabled);
  _playerHandView->SetInputEnabled(enabled);
}

// Clockwise from the top of the screen, in degrees.
float HudController::PointerAngle() const {
  const Vector2 offset = Input::PointerPosition() - _fieldRectCenter;
  return glm::degrees(std::atan2(offset.x, offset.y));
}

void HudController::OnPressed() {
  _fieldRectCenter = _cameraController->MainCamera().WorldToScreenPoint(_target->Position());
  _angleStart = PointerAngle();
  _hasTurned = false;
}

void HudController::OnDragged() {
  const float turn = PointerAngle() - _angleStart;
  if (turn == 0) return;
  _hasTurned = true;
  _target->SetEulerAngles({0, _yaw + turn, 0});
  FieldDragged();
}

void HudController::OnReleased() {
  constexpr int Quarter = 90, Full = 360;
  const float turn = PointerAngle() - _angleStart;
  if (turn != 0 || _hasTurned) {
    _yaw = ((_yaw + static_cast<int>(std::nearbyint(turn / Quarter)) * Quarter) % Full + Full) % Full;
    FieldDragFinished(_yaw);
  }
  if (turn == 0) CheckClickedCell();
}

void HudController::CheckClickedCell() const {
  const Ray ray = _cameraController->MainCamera().ScreenPointToRay(Input::PointerPosition());
  const auto hit = Collider::RaycastScene(ray, Collider::Endless, MaskOf(BoardLayer::GameField));
  if (const auto cell = hit ? hit->Target->GetComponent<FieldCellView>() : nullptr) cell->OnMouseClick();
}

}  // namespace plumbay
