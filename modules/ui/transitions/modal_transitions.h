// Sheets over the main screen, as tablets show their secondary windows. All of it runs on real time.
#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "modules/ui/transitions/slide_transitions.h"

namespace plumbay {

enum class ModalOpenType {
  New,     // A sheet rises, or drops away.
  Change,  // A sheet replaces another from the side.
};

class ModalWindowTransition : public IWindowTransition {
 public:
  ModalWindowTransition(MirelTransitionType type, ModalOpenType openType)
      : _type(type), _openType(openType) {}
  void Transition(SceneObject& oldWindow, SceneObject& newWindow, Action onComplete) override;

 private:
  MirelTransitionType _type;
  ModalOpenType _openType;
};

// Beside a sheet's root. Fields: contentRect (the sheet, at anchored position 0), background (the dimming
// behind it), and optionally modalContentBlackoutCanvasGroup, modalFullBlackoutCanvasGroup, mask and
// maskGraphic.
class ModalWindowBehaviour : public Behaviour {
 public:
  static void Describe(TypeBuilder<ModalWindowBehaviour>& type);

  RectTransform& GetContent() const { return *_contentRect; }
  void EnableBackground() { _background->Owner().SetActive(true); }
  void DisableBackground() { _background->Owner().SetActive(false); }
  void PlayBackgroundFade(MirelTransitionType type, float duration, const Curve& curve);
  void PlayModalContentBlackout(MirelTransitionType type, float duration, const Curve& curve);
  void PlayModalFullBlackout(MirelTransitionType type, float duration, const Curve& curve);
  // Clips the sheet while it slides sideways.
  void SetMask(bool isOn);

 private:
  void OnDisabled() override;

  Ref<RectTransform> _contentRect;
  Ref<CanvasGroup> _modalContentBlackoutCanvasGroup, _modalFullBlackoutCanvasGroup;
  Ref<Graphic> _background;
  Ref<Component> _mask;
  Ref<Graphic> _maskGraphic;
};

}  // namespace plumbay
