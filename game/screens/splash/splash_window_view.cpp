/*
 * Shows the splash icon for about 0.9 seconds and then tells the caller to go on.
 */
#include "game/screens/splash/splash_window_view.h"

#include "game/screens/kit/design_constants.h"

namespace plumbay {
namespace {

constexpr float StartScale = 1.35f;
constexpr float FinishScale = 1;
constexpr float IconStartDuration = 0.6f;
constexpr float IconFadeOutDuration = 0.3f;

}  // namespace

void SplashWindowView::Describe(TypeBuilder<SplashWindowView>& type) {
  type.Base<AbstractWindowView>()
      .Field("iconParent", &SplashWindowView::_iconParent)
      .Field("enableAnimation", &SplashWindowView::_enableAnimation);
}

void SplashWindowView::StartAnimation(Action onComplete) {
  using namespace DesignConstants;
  if (!_enableAnimation) return onComplete();

  SceneObject& icon = _iconParent->Owner();
  // The starting pose is set before the sequence is built, so that the icon shrinks from 1.35 and
  // fades in from 0 whatever the prefab holds.
  icon.SetLocalScale({StartScale, StartScale, 1});
  _iconParent->SetAlpha(0);
  // Join runs the scaling beside the fade-in, and the fade-out waits for both: 0.6 s, then 0.3 s.
  Tweens::NewSequence(this)
      .Append(_iconParent->FadeTo(1, IconStartDuration).SetEase(CurveSplashScreenIconStart))
      .Join(Tweens::Scale(icon, Vector3(FinishScale), IconStartDuration).SetEase(CurveSplashScreenIconStart))
      .Append(_iconParent->FadeTo(0, IconFadeOutDuration).SetEase(CurveSplashScreenIconFadeOut))
      .OnComplete(std::move(onComplete));
}

}  // namespace plumbay
