// What stands on a cell that takes no drop.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace plumbay {

class ParticleSystem;
class SpriteRenderer;
class Text3D;

class CellLockerBase : public Component {
 public:
  static void Describe(TypeBuilder<CellLockerBase>& type);

  void SetText(std::string text) const;
  virtual bool IsClickAllowed() const = 0;
  virtual void PlayUnlockAnimation(Action onDone) = 0;

 protected:
  Ref<Text3D> _lockedCounter;
  Ref<ParticleSystem> _particleSystem;
};

// Opens for a rewarded advert.
class CellLockerAds : public CellLockerBase {
 public:
  static void Describe(TypeBuilder<CellLockerAds>& type);

  bool IsClickAllowed() const override { return true; }
  void PlayUnlockAnimation(Action onDone) override;

 private:
  Ref<SpriteRenderer> _adsIconRenderer;
};

// A padlock with a score on it. No rule opens one yet.
class CellLockerScores : public CellLockerBase {
 public:
  static void Describe(TypeBuilder<CellLockerScores>& type);

  bool IsClickAllowed() const override { return false; }
  void PlayUnlockAnimation(Action onDone) override;

 private:
  Ref<SceneObject> _lockTransform;
  Ref<SpriteRenderer> _lockHeader, _lockBody;
};

}  // namespace plumbay
