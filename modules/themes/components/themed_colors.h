// Components that take colours from the theme: `"ThemedColorCommon": {"key": "Label"}`.
// Where `useAlpha` is off, the target keeps its own opacity.
#pragma once

#include "engine/ui/controls/button.h"
#include "modules/themes/components/themed_component.h"

namespace plumbay {

struct ThemedColorData {
  static void Describe(TypeBuilder<ThemedColorData>& type);
  void Apply() const;
  bool operator==(const ThemedColorData&) const = default;

  Ref<Graphic> Target;
  bool UseAlpha = true;
  std::string Key;
};

// Serves for any module's keys.
class ThemedColorCommon : public ThemedSingleBase<Graphic> {
 public:
  static void Describe(TypeBuilder<ThemedColorCommon>& type);

  bool UseAlpha() const { return _useAlpha; }
  void SetUseAlpha(bool useAlpha) { _useAlpha = useAlpha; }

 protected:
  void OnApply() override;

 private:
  bool _useAlpha = true;
};

class ThemedColorList : public ThemedListBase<ThemedColorData> {};

struct ThemedColorProperty {
  static void Describe(TypeBuilder<ThemedColorProperty>& type);

  std::string Key;
  std::string Name;  // Of a colour field, as templates spell it.
  bool UseAlpha = true;
};

// Sets colour fields of any component, such as the two ends of a gradient.
class ThemedColorPropertyList : public ThemedComponent {
 public:
  static void Describe(TypeBuilder<ThemedColorPropertyList>& type);

 protected:
  void OnApply() override;

 private:
  Ref<Component> _target;
  std::vector<ThemedColorProperty> _properties;
};

enum class ButtonState { Normal, Highlighted, Pressed, Selected, Disabled };
constexpr auto NamesOf(ButtonState) {
  return NamesInOrder<ButtonState>("Normal", "Highlighted", "Pressed", "Selected", "Disabled");
}

struct ThemeButtonProperty {
  static void Describe(TypeBuilder<ThemeButtonProperty>& type);

  ButtonState State = ButtonState::Normal;
  std::string Key;
  bool UseAlpha = true;
};

class ThemedButton : public ThemedComponent {
 public:
  static void Describe(TypeBuilder<ThemedButton>& type);

 protected:
  void OnApply() override;

 private:
  Ref<Button> _button;
  std::vector<ThemeButtonProperty> _properties;
};

}  // namespace plumbay
