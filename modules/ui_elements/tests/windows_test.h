// A window manager on the shipped canvas, in English, whose windows are driven by name.
#pragma once

#include "engine/assets/assets.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/text/text.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core/json/json_provider.h"
#include "modules/themes/settings/themes_catalog.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/catalogues/ui_scene_settings.h"
#include "modules/ui/windows/windows_manager.h"
#include "modules/ui_elements/register_types.h"
#include "tests/localization_support/test_localization.h"
#include "tests/native_support/scripted_stand_in.h"
#include "tests/render_support/render_test.h"

namespace plumbay {

class WindowsTest : public RenderTest {
 protected:
  WindowsTest() {
    NativeBridge::SetHost(std::make_shared<ScriptedStandIn>());
    RegisterUiElementsTypes();
    _themes.Init(std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>()),
                 Assets::Load<ThemesCatalog>("themes/catalog"));
  }

  void StartWindows(const std::string& catalogue) {
    _windows = Instantiate(Assets::Load<WindowsManager>("ui/window_canvas"));
    _windows->Initialize({Assets::Load<UiSceneSettingsBase>(catalogue)}, _localization.Listener);
  }

  // Longer than the 0.3 that a toast takes to slide, so such a transition has ended when this
  // returns.
  static void Settle() { RunFor(0.7); }
  static bool IsVisible(std::string_view name) { return ScreenSpace::FindVisible(name).has_value(); }
  // The name must be visible now, as value() fails on an empty result; ask IsVisible first when it
  // may be absent.
  static Rect BoundsOf(std::string_view name) { return ScreenSpace::FindVisible(name).value().Bounds; }
  static std::string TextOf(std::string_view name) {
    return ScreenSpace::FindVisible(name).value().Object->GetComponentInChildren<Text>()->GetText();
  }
  // From the top down.
  static std::vector<std::string> LinesOf(std::string_view name) {
    const Ref<Text> text = ScreenSpace::FindVisible(name).value().Object->GetComponentInChildren<Text>();
    std::vector<std::string> lines;
    // Begin and Length count within the label's whole string: in "Hello world", a line with Begin
    // 6 and Length 5 gives "world".
    for (const TextLine& line : text->Lines())
      lines.push_back(text->GetText().substr(line.Begin, line.Length));
    return lines;
  }
  static void TapOn(std::string_view name) {
    Tap(BoundsOf(name).Center());
    Settle();
  }
  static void GoBack() {
    PressBackKey();
    Settle();
  }

  ThemeManager _themes;
  TestLocalization _localization;
  Ref<WindowsManager> _windows;
};

}  // namespace plumbay
