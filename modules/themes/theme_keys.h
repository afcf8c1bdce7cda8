// The keys that every theme answers. Lookups go by text, so an enumerator is spelled as its key is.
#pragma once

#include "engine/base/enum_names.h"

namespace plumbay {

// Fixed vocabularies of theme keys, each an enum paired with the texts that lookups use. A typed
// call such as ThemeManager::GetColorStatic(CommonThemeColor::Label) turns the enumerator into its
// name and searches by that name, so the numbers never reach a theme source. Each enum has a
// NamesOf overload beside it, chosen by the enum's type, and the two must change together. The
// common enums have gaps in their numbering and list value and name in pairs, while the UI element
// enums run from 0 without gaps and list their names by position alone.
enum class CommonThemeColor {
  None = 0,
  MainColor = 10,
  Separator = 11,
  Background = 30,
  Background2 = 31,
  Label = 50,
  Label2 = 51,
  Label3 = 52,
  Label4 = 53,
  CalloutText = 54,
  MirelBlue = 70,
  MirelGray = 71,
  MirelOrange = 72,
  MirelGreen = 73,
  MirelRed = 74,
  MirelPink = 75,
  MirelIndigo = 76,
  MirelYellow = 77,
  MirelGray1 = 90,
  MirelGray2 = 91,
  MirelGray3 = 92,
  MirelGray4 = 93,
  MirelGray5 = 94,
  BackgroundTransparent = 110
};
// The argument only selects the overload, which is why it has no name. Being constexpr, the table
// can be used at compile time.
constexpr auto NamesOf(CommonThemeColor) {
  using enum CommonThemeColor;
  // Each row carries its own value, so the order of rows is free and gaps such as 19 to 30 need no
  // filler. A new key needs a row here as well: to_array takes its length from the rows given, so
  // it does not notice one left out.
  return std::to_array<EnumName<CommonThemeColor>>({{None, "None"},
                                                    {MainColor, "MainColor"},
                                                    {Separator, "Separator"},
                                                    {Background, "Background"},
                                                    {Background2, "Background2"},
                                                    {Label, "Label"},
                                                    {Label2, "Label2"},
                                                    {Label3, "Label3"},
                                                    {Label4, "Label4"},
                                                    {CalloutText, "CalloutText"},
                                                    {MirelBlue, "MirelBlue"},
                                                    {MirelGray, "MirelGray"},
                                                    {MirelOrange, "MirelOrange"},
                                                    {MirelGreen, "MirelGreen"},
                                                    {MirelRed, "MirelRed"},
                                                    {MirelPink, "MirelPink"},
                                                    {MirelIndigo, "MirelIndigo"},
                                                    {MirelYellow, "MirelYellow"},
                                                    {MirelGray1, "MirelGray1"},
                                                    {MirelGray2, "MirelGray2"},
                                                    {MirelGray3, "MirelGray3"},
                                                    {MirelGray4, "MirelGray4"},
                                                    {MirelGray5, "MirelGray5"},
                                                    {BackgroundTransparent, "BackgroundTransparent"}});
}

// Background and Background2 have the same texts and numbers here as in CommonThemeColor. They do
// not collide, because colours and sprites are asked for through different lookups: the key
// "Background" can have a colour, a sprite, both or neither.
enum class CommonThemeSprite { None = 0, Background = 30, Background2 = 31 };
// None has a text too, so passing it asks the sources for the key "None" and not for an empty key.
constexpr auto NamesOf(CommonThemeSprite) {
  using enum CommonThemeSprite;
  // As with the colours, value and name are paired explicitly, because the values jump from 0 to
  // 30.
  return std::to_array<EnumName<CommonThemeSprite>>(
      {{None, "None"}, {Background, "Background"}, {Background2, "Background2"}});
}

// No enumerator has a set value, so they count up from 0 in the order written. There is no None
// here: a zero-initialised key is main_color, a real key.
enum class UiElementsThemeColorKey {
  main_color,
  tab_bar_enable,
  tab_bar_disable,
  tab_bar_separator,
  tab_bar_background,
  tab_bar_button_background,
  segmented_controls_bg,
  segmented_controls_deselect_text,
  segmented_controls_counter_bg,
  segmented_controls_counter_text,
  segmented_controls_separator,
  modal_blackout_full,
  modal_blackout_content,
  popup_background,
  popup_title,
  popup_text,
  button_color,
  ui_elements_button_shadow,
  button_empty_color,
  screen_loader_bg,
  screen_loader_text,
  screen_loader_icon,
  toast_background,
  toast_offline_icon_background,
  toast_offline_icon,
  toast_cross_icon_background,
  toast_cross_icon,
  toast_title_text,
  toast_description_text,
  toast_shadow,
  me_window_background,
  me_window_title_background,
  me_window_title_text,
  me_window_button_background,
  me_window_button_title,
  me_window_button_subtitle,
  me_window_description,
  me_window_button_chevron,
  me_window_horizontal_separator,
  me_window_vertical_separator,
  me_window_tablet_selected_color,
  me_window_big_button_icon_background,
  me_window_title_text_selected,
  me_window_button_badge_color,
  me_window_back_button_background,
  me_window_fade
};
// A key inserted in the middle of the enum must have its name inserted at the same place here.
constexpr auto NamesOf(UiElementsThemeColorKey) {
  // Only names are passed, so the position decides: popup_background has the value 13 and is the
  // fourteenth name. Swapping two names would keep the code compiling but make both keys ask for
  // each other's colour.
  return NamesInOrder<UiElementsThemeColorKey>(
      "main_color", "tab_bar_enable", "tab_bar_disable", "tab_bar_separator", "tab_bar_background",
      "tab_bar_button_background", "segmented_controls_bg", "segmented_controls_deselect_text",
      "segmented_controls_counter_bg", "segmented_controls_counter_text", "segmented_controls_separator",
      "modal_blackout_full", "modal_blackout_content", "popup_background", "popup_title", "popup_text",
      "button_color", "ui_elements_button_shadow", "button_empty_color", "screen_loader_bg",
      "screen_loader_text", "screen_loader_icon", "toast_background", "toast_offline_icon_background",
      "toast_offline_icon", "toast_cross_icon_background", "toast_cross_icon", "toast_title_text",
      "toast_description_text", "toast_shadow", "me_window_background", "me_window_title_background",
      "me_window_title_text", "me_window_button_background", "me_window_button_title",
      "me_window_button_subtitle", "me_window_description", "me_window_button_chevron",
      "me_window_horizontal_separator", "me_window_vertical_separator", "me_window_tablet_selected_color",
      "me_window_big_button_icon_background", "me_window_title_text_selected", "me_window_button_badge_color",
      "me_window_back_button_background", "me_window_fade");
}

// A single key, with the value 0, kept apart from the colours so that the enum's type tells which
// lookup is meant.
enum class UiElementsThemeSpriteKey { ui_elements_mirel_popup_back };
constexpr auto NamesOf(UiElementsThemeSpriteKey) {
  return NamesInOrder<UiElementsThemeSpriteKey>("ui_elements_mirel_popup_back");
}

}  // namespace plumbay
