// The fixture for a module's popup: the native services, the shipped texts and theme, and a window manager
// over a pale screen, driven by the names of objects. The device starts online.
#pragma once

#include "modules/core/data/data_provider.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/windows/windows_manager.h"
#include "tests/localization_support/test_localization.h"
#include "tests/native_support/native_services.h"
#include "tests/native_support/scripted_stand_in.h"
#include "tests/render_support/render_test.h"

namespace plumbay {

class PopupTest : public RenderTest {
 protected:
  PopupTest();

  void StartWindows(const std::string& catalogue);
  ScriptedStandIn& Native() const { return *_native; }
  void SetRemoteConfig(const std::string& json) const;

  static void Settle() { RunFor(0.5); }
  static bool IsVisible(std::string_view name);
  static Ref<SceneObject> Visible(std::string_view name);
  static Rect BoundsOf(std::string_view name);
  // Of the first text at or below that object.
  static std::string TextOf(std::string_view name);
  static void TapOn(std::string_view name);

  std::shared_ptr<ScriptedStandIn> _native = std::make_shared<ScriptedStandIn>();
  std::optional<NativeServices> _services;
  std::shared_ptr<IJsonProvider> _json;
  std::shared_ptr<IDataProvider> _store;
  TestLocalization _localization;
  ThemeManager _themes;
  Ref<WindowsManager> _windows;
};

}  // namespace plumbay
