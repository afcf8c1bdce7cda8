/*
 * Plays a burst of stars by collecting the flights of all stars in one sequence. Play shows the
 * shared canvas, lets each star reset itself and add its tweens, and hides the canvas at the end.
 * The sequence is also kept in a member, so that a new play or DoFinalize can stop it.
 */
#include "game/screens/game/celebration/stars_animator.h"

#include "engine/base/type_table.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "game/screens/kit/design_constants.h"

namespace plumbay {

void StarAnimationObj::Describe(TypeBuilder<StarAnimationObj>& type) {
  using Self = StarAnimationObj;
  type.Base<Behaviour>()
      .Field("startDelay", &Self::_startDelay)
      .Field("fadeDelay", &Self::_fadeDelay)
      .Field("fadeDuration", &Self::_fadeDuration)
      .Field("animationDuration", &Self::_animationDuration)
      .Field("image", &Self::_image)
      .Field("posDefault", &Self::_posDefault)
      .Field("posTarget", &Self::_posTarget)
      .Field("sizeDefault", &Self::_sizeDefault)
      .Field("sizeTarget", &Self::_sizeTarget);
}

// Undoes what a flight leaves behind: the target position and size, and an alpha of 0.
void StarAnimationObj::Reset() {
  RectOf(*this).SetAnchoredPosition(_posDefault);
  RectOf(*this).SetSizeDelta(Vector2(_sizeDefault));
  _image->SetAlpha(1);
}

void StarAnimationObj::AddAnimation(const Sequence& sequence, Color color) {
  Reset();
  _image->SetColor(color);
  RectTransform& rect = RectOf(*this);
  const Easing flight = DesignConstants::CurveStarsAnimation;
  // Insert places tweens at times counted from the start of the whole sequence, so the stars
  // overlap and the fade delay is not added to the start delay. With the default times a star
  // flies from 0.03 to 0.48 s and fades from 0.3 to 0.45 s, gone just before it arrives.
  sequence.Insert(_startDelay, rect.AnchoredMoveTo(_posTarget, _animationDuration).SetEase(flight))
      .Insert(_startDelay, rect.SizeDeltaTo(Vector2(_sizeTarget), _animationDuration).SetEase(flight))
      .Insert(_fadeDelay, _image->FadeTo(0, _fadeDuration).SetEase(DesignConstants::CurveDefault));
}

void StarsAnimator::Describe(TypeBuilder<StarsAnimator>& type) {
  type.Base<Behaviour>()
      .Field("starsCanvas", &StarsAnimator::_starsCanvas)
      .Field("stars", &StarsAnimator::_starsObjs);
}

Routine StarsAnimator::Play(Color color) {
  // An earlier sequence would go on moving the same stars, so it is stopped before they are reset.
  _sequence.Kill();
  const Sequence sequence = Tweens::NewSequence(this);
  _sequence = sequence;
  _starsCanvas->SetAlpha(1);
  for (const Ref<StarAnimationObj>& star : _starsObjs) star->AddAnimation(sequence, color);
  // Appended after all the inserts, so it runs when the longest star has finished.
  sequence.AppendCallback([this] { _starsCanvas->SetAlpha(0); });
  co_await sequence;
}

}  // namespace plumbay
