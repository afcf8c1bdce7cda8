// An on/off switch that reacts to the press, not the release. Its knob stands as far right of the centre when
// on as it stands left when off, so a template gives that distance and nothing else.
#pragma once

#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/graphics/image.h"

namespace plumbay {

class MirelToggle : public UiComponent, public IPointerPressHandler {
 public:
  static void Describe(TypeBuilder<MirelToggle>& type);

  bool State() const { return _state; }
  // Neither calls the listener. The first is animated.
  void SetState(bool state);
  void SetStartValue(bool state);

  // There is one listener at most.
  void Subscribe(std::function<void(bool)> onClick) { _onClick = std::move(onClick); }
  void Unsubscribe() { _onClick = nullptr; }

  // Ignored while the knob moves.
  void OnPointerDown(const PointerEvent& event) override;

 private:
  void OnAttached() override;
  Color BackColor() const { return _state ? _enableBackColor : _disableBackColor; }
  float HandleX() const { return _state ? _travel : -_travel; }

  Color _disableBackColor, _enableBackColor;
  Ref<Image> _back, _handle;

  float _travel = 0;
  bool _state = false;
  Sequence _animation;
  std::function<void(bool)> _onClick;
};

}  // namespace plumbay
