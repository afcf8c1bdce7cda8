/*
 * Colours, measures and positions one button for the bar that owns it. Initialize has to come
 * before the label's width is read, and Place then takes the position and width the bar has
 * chosen. The label and the badge are optional, so the code checks for them before use.
 */
#include "modules/ui_elements/tab_bar/tab_bar_button.h"

#include "modules/localization/components/localized_text_field.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {

void TabBarButton::Describe(TypeBuilder<TabBarButton>& type) {
  type.Base<UiComponent>()
      .Field("type", &TabBarButton::_type)
      .Field("button", &TabBarButton::_button)
      .OptionalField("text", &TabBarButton::_text)
      .Field("graphics", &TabBarButton::_graphics)
      .OptionalField("badge", &TabBarButton::_badge)
      .Field("extraButtonSpaceTablet", &TabBarButton::_extraButtonSpaceTablet)
      .Field("enabledColorKey", &TabBarButton::_enabledColorKey)
      .Field("disabledColorKey", &TabBarButton::_disabledColorKey);
}

void TabBarButton::SetState(bool isActive) {
  _state = isActive;
  // The theme is read on each call, even if the state is unchanged, so repeating the call picks up
  // new theme colours. A key without a colour makes the graphics transparent.
  const Color color =
      ThemeManager::GetColorStatic(isActive ? _enabledColorKey : _disabledColorKey).value_or(Color::Clear());
  for (const Ref<Graphic>& graphic : _graphics) graphic->SetColor(color);
}

void TabBarButton::Initialize() const {
  if (const Ref<LocalizedTextField> field = _text ? _text->GetComponent<LocalizedTextField>() : nullptr)
    field->Start();
}

void TabBarButton::Place(float x, float width) const {
  // The anchors pin the button to the bar's left edge over its full height. They come before the
  // offsets, which are measured from them: x 100 and width 80 give 100 and 180.
  Rectangle().SetAnchors({{0, 0}, {0, 1}});
  Rectangle().SetPivot({0, 0.5f});
  Rectangle().SetOffsets({x, 0}, {x + width, 0});
}

}  // namespace plumbay
