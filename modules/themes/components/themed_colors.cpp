/*
 * Writes theme colours into graphics, named colour fields and button states. The paths meet in
 * Themed, which looks the key up and falls back to the current colour. ThemedColorCommon gets
 * there through a temporary ThemedColorData, ThemedColorPropertyList through a field found by
 * name, and ThemedButton through a copy of the button's colours that is set back once.
 */
#include "modules/themes/components/themed_colors.h"

#include "engine/base/log.h"

namespace plumbay {
namespace {

// With useAlpha off, a current colour of (1, 0, 0, 0.5) and a theme colour of (0, 0, 1, 1) give
// (0, 0, 1, 0.5).
Color Themed(Color current, std::string_view key, bool useAlpha) {
  const Color color = ThemeManager::GetColorStatic(key).value_or(current);
  return useAlpha ? color : color.WithAlpha(current.a);
}

Color& ColorOf(ButtonColors& colors, ButtonState state) {
  switch (state) {
    case ButtonState::Normal:
      return colors.Normal;
    case ButtonState::Highlighted:
      return colors.Highlighted;
    case ButtonState::Pressed:
      return colors.Pressed;
    case ButtonState::Selected:
      // An unset Selected is created from Normal as it stands now, including a change made by an
      // earlier property in the list, so the order of properties can matter.
      return colors.Selected ? *colors.Selected : colors.Selected.emplace(colors.Normal);
    case ButtonState::Disabled:
      return colors.Disabled;
  }
  throw std::out_of_range("No such button state");
}

Color* FindColorField(Component& component, std::string_view name) {
  const FieldInfo* field = component.Type().FindField(name);
  // The operations table identifies the field's type, which is what permits the cast to Color
  // below. dynamic_cast to void* gives the start of the complete object, not of its Component
  // base.
  if (!field || field->ops != &detail::OpsOf<Color>) return nullptr;
  return static_cast<Color*>(field->locate(dynamic_cast<void*>(&component)));
}

}  // namespace

void ThemedColorData::Describe(TypeBuilder<ThemedColorData>& type) {
  type.OptionalField("target", &ThemedColorData::Target)
      .Field("useAlpha", &ThemedColorData::UseAlpha)
      .Field("key", &ThemedColorData::Key);
}

void ThemedColorData::Apply() const {
  if (Target) Target->SetColor(Themed(Target->GetColor(), Key, UseAlpha));
}

void ThemedColorCommon::Describe(TypeBuilder<ThemedColorCommon>& type) {
  type.Base<ThemedSingleBase>().Field("useAlpha", &ThemedColorCommon::_useAlpha);
}

void ThemedColorCommon::OnApply() {
  // Execution goes on after the message, and Apply then does nothing for the null target.
  if (!Target()) Log::Error("[ThemeManager] ThemedColor. Try Apply without graphic object");
  ThemedColorData{Target(), _useAlpha, Key()}.Apply();
}

void ThemedColorProperty::Describe(TypeBuilder<ThemedColorProperty>& type) {
  type.Field("key", &ThemedColorProperty::Key)
      .Field("name", &ThemedColorProperty::Name)
      .Field("useAlpha", &ThemedColorProperty::UseAlpha);
}

void ThemedColorPropertyList::Describe(TypeBuilder<ThemedColorPropertyList>& type) {
  type.Base<ThemedComponent>()
      .OptionalField("target", &ThemedColorPropertyList::_target)
      .Field("properties", &ThemedColorPropertyList::_properties);
}

void ThemedColorPropertyList::OnApply() {
  if (!_target) return;
  for (const ThemedColorProperty& property : _properties) {
    if (Color* color = FindColorField(*_target, property.Name)) {
      *color = Themed(*color, property.Key, property.UseAlpha);
    }
  }
  // No setter has run, so nothing else would redraw it.
  if (const Ref<Graphic> graphic = _target->GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

void ThemeButtonProperty::Describe(TypeBuilder<ThemeButtonProperty>& type) {
  type.Field("state", &ThemeButtonProperty::State)
      .Field("key", &ThemeButtonProperty::Key)
      .Field("useAlpha", &ThemeButtonProperty::UseAlpha);
}

void ThemedButton::Describe(TypeBuilder<ThemedButton>& type) {
  type.Base<ThemedComponent>()
      .OptionalField("button", &ThemedButton::_button)
      .Field("properties", &ThemedButton::_properties);
}

void ThemedButton::OnApply() {
  if (!_button) return;
  ButtonColors colors = _button->Colors();
  for (const ThemeButtonProperty& property : _properties) {
    Color& color = ColorOf(colors, property.State);
    color = Themed(color, property.Key, property.UseAlpha);
  }
  _button->SetColors(colors);
}

}  // namespace plumbay
