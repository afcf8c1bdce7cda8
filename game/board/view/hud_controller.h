// Turning the board by dragging round its centre, tapping its cells, and the reasons for which input is
// locked.
#pragma once

#include <set>

#include "engine/scene/behaviour.h"
#include "game/services/screens/game_window.h"

namespace plumbay {

class CameraController;
class Collider;
class PlayerHandView;

enum class FieldRotationLockReason { Tutorial, Interstitial, BotTurn, Popup };

class HudController : public Behaviour, public IBoardControls {
 public:
  static void Describe(TypeBuilder<HudController>& type);

  Event<> FieldDragged;
  // With the yaw to snap to, in whole degrees from 0 to 359.
  Event<int> FieldDragFinished;

  // The board cannot be turned before this.
  void Initialize(int yaw);

  // While any is held, neither the board nor the hand can be touched.
  void AddLockReason(FieldRotationLockReason reason);
  void RemoveLockReason(FieldRotationLockReason reason);

  void SetInterstitialLock(bool isLocked) override;
  void SetDraggingCameraEnabled(bool isEnabled) override;

 private:
  void OnPressed();
  void OnDragged();
  void OnReleased();
  float PointerAngle() const;
  void CheckClickedCell() const;
  void SetInputEnabled(bool enabled) const;

  Ref<CameraController> _cameraController;
  Ref<Collider> _collider;
  Ref<SceneObject> _target;
  Ref<PlayerHandView> _playerHandView;

  std::set<FieldRotationLockReason> _lockReasons;
  int _yaw = 0;  // Where it last came to rest. Whole degrees, so that turns add up exactly.
  Vector2 _fieldRectCenter{0};
  float _angleStart = 0;
  bool _hasTurned = false;
};

}  // namespace plumbay
