/*
 * Builds the setting of a popup in two steps: the constructor starts the services and the theme,
 * then StartWindows makes the window manager with the catalogue that the test names. The helpers
 * look objects up by name among those visible at that moment, and TapOn aims at the centre of the
 * bounds found.
 */
#include "tests/popup_support/popup_test.h"

#include "engine/assets/assets.h"
#include "engine/net/reachability.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/themes/register_types.h"
#include "modules/themes/settings/themes_catalog.h"
#include "modules/ui/register_types.h"

namespace plumbay {

PopupTest::PopupTest()
    : _json(std::make_shared<LibraryJsonProvider>()),
      _store(std::make_shared<PreferencesDataProvider>(_json)) {
  NativeBridge::SetHost(_native);
  // Set before the services exist, so that they start online whatever the machine's own network.
  Reachability::Override(true);
  _services.emplace();
  EXPECT_TRUE(RunUntil([this] { return _services->AreReady(); }));
  _services->Ads->SetRewardedEnable(true);
  Native().Forget();

  RegisterWindowTypes();
  RegisterThemesTypes();
  _themes.Init(_store, Assets::Load<ThemesCatalog>("themes/catalog"));
}

void PopupTest::StartWindows(const std::string& catalogue) {
  _windows = Instantiate(Assets::Load<WindowsManager>("ui/window_canvas"));
  _windows->Initialize({Assets::Load<UiSceneSettingsBase>(catalogue)}, _localization.Listener);
  // The colour comes from the theme that the constructor set up; value() throws if the theme has
  // none of that name.
  SceneObject::Create("Ground", &_windows->Owner())
      ->AddComponent<Image>()
      ->SetColor(ThemeManager::GetColorStatic("Background2").value());
}

void PopupTest::SetRemoteConfig(const std::string& json) const {
  Native().Send("VConfigReceived", WriteJsonText([&](const JsonWriter& message) {
                  message.BeginObject();
                  message.Member("config").String(json);
                }));
}

bool PopupTest::IsVisible(std::string_view name) { return ScreenSpace::FindVisible(name).has_value(); }

Ref<SceneObject> PopupTest::Visible(std::string_view name) {
  // Throws if nothing of that name is visible, as BoundsOf does; IsVisible is the way to ask.
  return ScreenSpace::FindVisible(name).value().Object;
}

Rect PopupTest::BoundsOf(std::string_view name) { return ScreenSpace::FindVisible(name).value().Bounds; }

std::string PopupTest::TextOf(std::string_view name) {
  return Visible(name)->GetComponentInChildren<Text>()->GetText();
}

void PopupTest::TapOn(std::string_view name) { Tap(BoundsOf(name).Center()); }

}  // namespace plumbay
