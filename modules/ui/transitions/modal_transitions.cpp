/*
 * Plays the four movements of a sheet: rising, dropping away, and replacing or giving way to
 * another from the side. Transition picks one from the open type and the direction, and wraps both
 * windows in Side so that a movement can cope with a window that is no sheet. The movements slide
 * and scale the contents, while ModalWindowBehaviour handles the dimming, the blackouts and the
 * mask. The slide carries onComplete, so its end is the end of the transition, and OnDisabled
 * resets the scale and blackouts of a hidden sheet.
 */
#include "modules/ui/transitions/modal_transitions.h"

#include "modules/core/screen/screen_utils.h"
#include "modules/ui/transitions/motions.h"

namespace plumbay {
namespace {

using enum MirelTransitionType;

constexpr float Duration = MirelTransition::AnimationDuration;
constexpr float NavigationBarColorChangedDuration = 0.15f;
// Delay and fade together take 0.15 + 0.15 = 0.3 s, so the blackout ends with the slide.
constexpr float NavigationBarColorChangedDelay = 0.15f;
// A sheet that is pushed back shrinks to this, and peeps out above the new one by this many points.
constexpr float ScaleFactor = 0.95f;
constexpr float Offset = 12;

// One of the two windows, which may or may not be a sheet.
struct Side {
  // Modal is empty for a window without the behaviour, and Content then falls back on the window's
  // own rectangle.
  explicit Side(SceneObject& window) : Window(window), Modal(window.GetComponent<ModalWindowBehaviour>()) {}
  RectTransform& Content() const { return Modal ? Modal->GetContent() : RectOf(Window); }

  SceneObject& Window;
  Ref<ModalWindowBehaviour> Modal;
};

void PushBack(ModalWindowBehaviour& sheet) {
  RectTransform& content = sheet.GetContent();
  // Shrinking about the middle lowers the top edge by half of the lost height, which the second
  // term makes up. A sheet 800 high rises 12 / 0.95 + 800 * 0.05 / 2 = 12.6 + 20 = 32.6.
  const float rise = Offset / ScaleFactor + content.Height() * (1 - ScaleFactor) / 2;
  Standard(Tweens::Scale(content.Owner(), Vector3(ScaleFactor), Duration));
  Standard(content.AnchoredMoveYTo(content.AnchoredPosition().y + rise, Duration));
  sheet.StartRoutine(CallAfterRealSeconds(NavigationBarColorChangedDelay, [&sheet] {
    sheet.PlayModalFullBlackout(Forward, NavigationBarColorChangedDuration, MirelTransition::StandardCurve());
  }));
}

void Rise(const Side& old, const Side& next, Action onComplete) {
  // Over another sheet the new one's dimming stays off, as the old sheet's is left alone;
  // otherwise PlayBackgroundFade switches it on again.
  if (next.Modal) next.Modal->DisableBackground();
  Standard(SlideIn(next.Content(), {0, -RectOf(old.Window).Height()}, Duration, std::move(onComplete)));
  if (old.Modal) {
    PushBack(*old.Modal);
  } else if (next.Modal) {
    next.Modal->PlayBackgroundFade(Forward, Duration, MirelTransition::StandardCurve());
  }
}

void Drop(const Side& old, const Side& next, Action onComplete) {
  // In front, or the returning window could hide the sheet as it falls.
  old.Window.SetAsLastSibling();
  if (next.Modal) next.Modal->EnableBackground();
  // The returning sheet's dimming takes over at once. If there is no such sheet, the fade below
  // turns the old dimming on again.
  if (old.Modal) old.Modal->DisableBackground();
  Standard(SlideOut(old.Content(), {0, -RectOf(old.Window).Height()}, Duration, std::move(onComplete)));
  // Undoes PushBack: full size, and back to the resting position 0.
  if (next.Modal) {
    Standard(Tweens::Scale(next.Content().Owner(), Vector3(1), Duration));
    Standard(next.Content().AnchoredMoveYTo(0, Duration));
    next.Modal->PlayModalFullBlackout(Back, NavigationBarColorChangedDuration,
                                      MirelTransition::StandardCurve());
  } else if (old.Modal) {
    old.Modal->PlayBackgroundFade(Back, Duration, MirelTransition::StandardCurve());
  }
}

void ChangeForward(const Side& old, const Side& next, Action onComplete) {
  if (next.Modal) {
    next.Modal->DisableBackground();
    next.Modal->SetMask(true);
  }
  // The new sheet slides without its dimming, and the old sheet's is kept until the slide is over.
  // Then onComplete goes first and the dimming passes from one to the other.
  const auto finish = [onComplete = std::move(onComplete), from = old.Modal, to = next.Modal] {
    onComplete();
    if (from) from->DisableBackground();
    if (!to) return;
    to->EnableBackground();
    to->SetMask(false);
  };
  Standard(SlideIn(next.Content(), {next.Content().Width(), 0}, Duration, finish));
  if (old.Modal) old.Modal->PlayModalContentBlackout(Forward, Duration, MirelTransition::StandardCurve());
}

void ChangeBack(const Side& old, const Side& next, Action onComplete) {
  old.Window.SetAsLastSibling();
  if (old.Modal) {
    // The dimming changes hands before the slide here, since the sheet that stays is the one
    // underneath.
    old.Modal->DisableBackground();
    old.Modal->SetMask(true);
  }
  if (next.Modal) next.Modal->EnableBackground();
  const auto finish = [onComplete = std::move(onComplete), from = old.Modal] {
    onComplete();
    if (from) from->SetMask(false);
  };
  Standard(SlideOut(old.Content(), {old.Content().Width(), 0}, Duration, finish));
  if (next.Modal) next.Modal->PlayModalContentBlackout(Back, Duration, MirelTransition::StandardCurve());
}

// Sets the starting alpha itself, so a fade does not depend on where an earlier one stopped.
// Without a layer it gives back an empty tween.
Tween FadeLayer(const Ref<CanvasGroup>& layer, MirelTransitionType type, float duration, const Curve& curve) {
  if (!layer) return {};
  layer->SetAlpha(type == Forward ? 0 : 1);
  return layer->FadeTo(type == Forward ? 1 : 0, duration).SetEase(curve).SetUnscaled();
}

}  // namespace

void ModalWindowTransition::Transition(SceneObject& oldWindow, SceneObject& newWindow, Action onComplete) {
  const auto play = _openType == ModalOpenType::New ? (_type == Forward ? Rise : Drop)
                                                    : (_type == Forward ? ChangeForward : ChangeBack);
  play(Side(oldWindow), Side(newWindow), std::move(onComplete));
}

void ModalWindowBehaviour::Describe(TypeBuilder<ModalWindowBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("contentRect", &ModalWindowBehaviour::_contentRect)
      .Field("background", &ModalWindowBehaviour::_background)
      .OptionalField("modalContentBlackoutCanvasGroup",
                     &ModalWindowBehaviour::_modalContentBlackoutCanvasGroup)
      .OptionalField("modalFullBlackoutCanvasGroup", &ModalWindowBehaviour::_modalFullBlackoutCanvasGroup)
      .OptionalField("mask", &ModalWindowBehaviour::_mask)
      .OptionalField("maskGraphic", &ModalWindowBehaviour::_maskGraphic);
}

// Only a forward fade on a tablet leaves the dimming on; a fade back switches it off on either
// device.
void ModalWindowBehaviour::PlayBackgroundFade(MirelTransitionType type, float duration, const Curve& curve) {
  // On a phone the sheet covers the screen, so the dimming is only needed while it moves.
  FadeShade(*_background, type, duration, curve, type == Forward && ScreenUtils::IsTablet());
}

void ModalWindowBehaviour::PlayModalContentBlackout(MirelTransitionType type, float duration,
                                                    const Curve& curve) {
  // The layer ends at 0 after either direction, unlike the full blackout, which stays at 1 after a
  // forward fade until a fade back or OnDisabled.
  FadeLayer(_modalContentBlackoutCanvasGroup, type, duration, curve)
      .OnComplete([layer = _modalContentBlackoutCanvasGroup] { layer->SetAlpha(0); });
}

void ModalWindowBehaviour::PlayModalFullBlackout(MirelTransitionType type, float duration,
                                                 const Curve& curve) {
  FadeLayer(_modalFullBlackoutCanvasGroup, type, duration, curve);
}

void ModalWindowBehaviour::SetMask(bool isOn) {
  if (_maskGraphic) _maskGraphic->SetEnabled(isOn);
  if (_mask) _mask->SetEnabled(isOn);
}

void ModalWindowBehaviour::OnDisabled() {
  // The last steps of a transition would otherwise undo this in the frame that hides the sheet.
  Tweens::KillAllOf(_contentRect->Owner());
  // A sheet hidden while it was pushed back would otherwise return small and dark.
  _contentRect->Owner().SetLocalScale(Vector3(1));
  for (const auto& layer : {_modalContentBlackoutCanvasGroup, _modalFullBlackoutCanvasGroup}) {
    if (!layer) continue;
    Tweens::KillAllOf(*layer);
    layer->SetAlpha(0);
  }
}

}  // namespace plumbay
