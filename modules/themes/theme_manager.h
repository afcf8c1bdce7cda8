// Knows the current theme and remembers it between runs. The lookups are static, so that any component can
// ask; before Init they find nothing, and components keep the colours of their templates.
//
//   image->SetColor(ThemeManager::GetColorStatic(CommonThemeColor::Label).value_or(Color::Clear()));
#pragma once

#include "engine/base/event.h"
#include "modules/themes/theme_keys.h"
#include "modules/themes/theme_source.h"

namespace plumbay {

class IDataProvider;
class ThemesCatalog;

struct ThemeManagerData {
  static void Describe(TypeBuilder<ThemeManagerData>& type);

  std::optional<std::string> ThemeName;  // Unused, like IsLocked, but part of the stored form.
  int CurrentTheme = 0;                  // Not the catalogue's default index.
  bool IsLocked = false;
};

class ThemeManager : public virtual Tracked {
 public:
  static constexpr int NoTheme = -1;

  // Makes this the manager that the static members use, for as long as it lives.
  void Init(std::shared_ptr<IDataProvider> dataProvider, Ref<ThemesCatalog> catalog);

  int Theme() const { return _data.CurrentTheme; }
  // Any index is stored; for one outside the catalogue only the providers answer.
  void SetTheme(int theme);
  static void InvokeThemeChange() { OnThemeChanged()(); }

  static Event<>& OnThemeChanged();
  static int ThemeStatic();
  static void SetThemeStatic(int theme);
  // Empty when the current index names no theme.
  static std::string ThemeName();
  // -1 without a manager.
  static int ThemeCount();

  // The catalogue is asked first, then the providers in the order of their registration.
  static std::optional<Color> GetColorStatic(std::string_view key);
  static std::optional<ThemeDataSprite> GetSpriteExtendedStatic(std::string_view key);
  static Ref<Sprite> GetSpriteStatic(std::string_view key);
  static std::optional<bool> GetStateStatic(std::string_view key);
  static std::optional<Color> GetColorStatic(NamedEnum auto key) { return GetColorStatic(NameOf(key)); }
  static Ref<Sprite> GetSpriteStatic(NamedEnum auto key) { return GetSpriteStatic(NameOf(key)); }

  static void RegisterThemeProvider(const Ref<IThemeProvider>& provider);
  // Whether it was registered.
  static bool UnregisterThemeProvider(const Ref<IThemeProvider>& provider);

 private:
  template <class T>
  static std::optional<T> Find(ThemeLookup<T> lookup, std::string_view key);
  ThemeManagerData LoadData() const;
  std::string CurrentName() const;

  std::shared_ptr<IDataProvider> _dataProvider;
  ThemeManagerData _data;
  Ref<ThemesCatalog> _catalog;
};

}  // namespace plumbay
