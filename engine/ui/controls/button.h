// Clicked through any graphic on it or inside it. It shows its state by tinting one of them.
#pragma once

#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/graphics/graphic.h"

namespace plumbay {

struct ButtonColors {
  static void Describe(TypeBuilder<ButtonColors>& type);

  Color Normal;
  Color Highlighted{0.96f, 0.96f, 0.96f, 1};  // Under the pointer.
  Color Pressed{0.82f, 0.82f, 0.82f, 1};
  std::optional<Color> Selected;  // Pressed last. As Normal unless set.
  Color Disabled{1, 1, 1, 0.45f};
  float FadeSeconds = 0.1f;
};

class Button : public UiComponent, public IPointerPressHandler, public IPointerHoverHandler {
 public:
  static void Describe(TypeBuilder<Button>& type);

  Event<> Clicked;

  // Its own switch; a canvas group can disable it as well.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool interactable);

  const ButtonColors& Colors() const { return _colors; }
  void SetColors(const ButtonColors& colors);
  // The graphic beside it, unless another is set.
  const Ref<Graphic>& TargetGraphic() const { return _target; }
  void SetTargetGraphic(Ref<Graphic> target);

  // Takes the colour of its present state at once.
  void Refresh() { ShowState(0); }

  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  bool CanBeClicked() const;

 private:
  Color StateColor() const;
  void ShowState(float fadeSeconds);

  bool _isInteractable = true;
  Ref<Graphic> _target;
  ButtonColors _colors;

  bool _isHovered = false;
  bool _isPressed = false;
};

}  // namespace plumbay
