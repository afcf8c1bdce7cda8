/*
 * Plays the opening of a cell's lock. One kind shrinks an icon and fades it with its caption; the
 * other shakes a padlock, lifts its header and then shrinks and fades the whole. Both build one
 * tween sequence, start the particles partway through, and report back through onDone, on which
 * the cell view relies to hide the lock and restore its floor.
 */
#include "game/board/view/cell_lockers.h"

#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/text/text_3d.h"
#include "engine/tween/tween.h"
#include "game/rules/constants.h"
#include "game/services/screens/design_curves.h"

namespace plumbay {
namespace {

using namespace Constants::Animations;

template <class Shown>
Tween FadeOut(Shown& shown, float seconds) {
  return Tweens::Property(shown, &Shown::Alpha, &Shown::SetAlpha, 0, seconds)
      .SetEase(DesignConstants::CurveDefault);
}

}  // namespace

void CellLockerBase::Describe(TypeBuilder<CellLockerBase>& type) {
  type.Base<Component>()
      .Field("lockedCounter", &CellLockerBase::_lockedCounter)
      .Field("particleSystem", &CellLockerBase::_particleSystem);
}

void CellLockerBase::SetText(std::string text) const { _lockedCounter->SetText(std::move(text)); }

void CellLockerAds::Describe(TypeBuilder<CellLockerAds>& type) {
  type.Base<CellLockerBase>().Field("adsIconRenderer", &CellLockerAds::_adsIconRenderer);
}

void CellLockerAds::PlayUnlockAnimation(Action onDone) {
  constexpr float ShrunkScale = 0.3f;
  // Starts the icon's fade so late that it ends together with the shrinking: for times of 0.5 and
  // 0.2 it would start at 0.3. The scale time must not be the shorter one.
  constexpr float BurstTime = AdsIconScaleTime - AdsIconFadeTime;
  Tweens::NewSequence(this)
      .Append(Tweens::Scale(_adsIconRenderer->Owner(), Vector3(ShrunkScale), AdsIconScaleTime)
                  .SetEase(DesignConstants::CurveAdsIconScale))
      .InsertCallback(BurstTime, [this] { _particleSystem->Play(); })
      .Insert(BurstTime, FadeOut(*_adsIconRenderer, AdsIconFadeTime))
      .Insert(BurstTime, FadeOut(*_lockedCounter, AdsTextFadeTime))
      .AppendInterval(RewardedUnlockIdleTime)
      .OnComplete(std::move(onDone));
}

void CellLockerScores::Describe(TypeBuilder<CellLockerScores>& type) {
  type.Base<CellLockerBase>()
      .Field("lockTransform", &CellLockerScores::_lockTransform)
      .Field("lockHeader", &CellLockerScores::_lockHeader)
      .Field("lockBody", &CellLockerScores::_lockBody);
}

void CellLockerScores::PlayUnlockAnimation(Action onDone) {
  const Sequence opening = Tweens::NewSequence(this);
  // The turns are relative and add up to nothing: in units of the amplitude the lock stands at 1,
  // 0, -1, 0, 1, 0, -1, 0, so it ends upright.
  for (const int sense : {1, -1, -1, 1, 1, -1, -1, 1}) {
    opening.Append(Tweens::RotateLocal(*_lockTransform, FromEulerAngles({0, 0, sense * LockShakeAmplitude}),
                                       LockShakePeriod)
                       .SetRelative());
  }
  opening.AppendInterval(LockUnlockIdleTime)
      .Append(Tweens::MoveLocalAlong(_lockHeader->Owner(), 1, LockHeaderUnlockedPositionY, LockUnlockTime)
                  .SetEase(DesignConstants::CurveDefault))
      .AppendInterval(LockIdleTime);
  // Read before the closing tweens are appended, as the inserts below count from the moment the
  // lock stands open; read later, it would include the shrinking and start them too late.
  const float opened = opening.Duration();
  opening
      .Append(
          Tweens::Scale(*_lockTransform, Vector3(0), LockScaleTime).SetEase(DesignConstants::CurveDefault))
      .Join(FadeOut(*_lockedCounter, TextFadeTime))
      .Insert(opened + LockFadeIdleTime, FadeOut(*_lockHeader, LockFadeTime))
      .Insert(opened + LockFadeIdleTime, FadeOut(*_lockBody, LockFadeTime))
      .InsertCallback(opened + ParticlesStartTime, [this] { _particleSystem->Play(); })
      .InsertCallback(opened + ParticlesStartTime + ParticlesPlayTime, std::move(onDone));
}

}  // namespace plumbay
