// Catalogues of window templates, one set for phones and one for tablets. A look-up that finds nothing for
// the device tries the other one; replacements and whole lists never do.
//
//   {"type": "UiSceneSettings",
//    "phone": {"windows": ["screens/menu"], "viewControllers": [], "uiTemplates": []},
//    "tablet": {"windows": ["screens/menu_tablet"]}}
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "modules/ui/windows/window_view_controller.h"

namespace plumbay {

enum class TemplateKind { View, ViewController, Other };

class UiSceneSettingsBase : public Asset {
 public:
  static void Describe(TypeBuilder<UiSceneSettingsBase>& type);

  // The orientation concerns views only.
  virtual Ref<Object> Find(TemplateKind kind, const TypeInfo& type, bool isTablet,
                           MirelScreenOrientation orientation) const = 0;
  virtual bool Replace(TemplateKind kind, const TypeInfo& type, const Ref<Object>& replacement,
                       bool isTablet) = 0;
  virtual std::vector<Ref<Object>> GetAll(TemplateKind kind, bool isTablet) const = 0;

  template <class T>
  Ref<T> GetTemplate(bool isTablet) const {
    return Find(TemplateKind::Other, TypeOf<T>(), isTablet, MirelScreenOrientation::Everything)
        .template As<T>();
  }
};

struct DeviceTemplates {
  std::vector<Ref<AbstractWindowView>> Windows;
  std::vector<Ref<AbstractWindowViewController>> ViewControllers;
  std::vector<Ref<SceneObject>> UiTemplates;  // Found by any component of their root.

  static void Describe(TypeBuilder<DeviceTemplates>& type);
};

// Loads its templates with itself. A template answers for its own type and for its bases.
class UiSceneSettings : public UiSceneSettingsBase {
 public:
  static void Describe(TypeBuilder<UiSceneSettings>& type);

  Ref<Object> Find(TemplateKind kind, const TypeInfo& type, bool isTablet,
                   MirelScreenOrientation orientation) const override;
  bool Replace(TemplateKind kind, const TypeInfo& type, const Ref<Object>& replacement,
               bool isTablet) override;
  std::vector<Ref<Object>> GetAll(TemplateKind kind, bool isTablet) const override;
  void CopyFrom(const UiSceneSettingsBase& other);

 private:
  DeviceTemplates _phone, _tablet;
};

// {"object": "screens/menu", "type": "MenuView"}
struct ViewData {
  LazyRef<SceneObject> Template;
  std::string TypeStr;

  static void Describe(TypeBuilder<ViewData>& type);

  Ref<Object> View() const;
  // The opposite way round from a direct catalogue: a record answers for its type and for what derives from
  // it.
  bool IsSuitable(const TypeInfo& type) const;
};

struct DeviceTemplatesLazy {
  std::vector<ViewData> Views, ViewControllers, Objects;

  static void Describe(TypeBuilder<DeviceTemplatesLazy>& type);
};

// Loads a template when it is first asked for, and pays no heed to orientation.
class UiSceneSettingsLazy : public UiSceneSettingsBase {
 public:
  static void Describe(TypeBuilder<UiSceneSettingsLazy>& type);

  Ref<Object> Find(TemplateKind kind, const TypeInfo& type, bool isTablet,
                   MirelScreenOrientation orientation) const override;
  bool Replace(TemplateKind kind, const TypeInfo& type, const Ref<Object>& replacement,
               bool isTablet) override;
  std::vector<Ref<Object>> GetAll(TemplateKind kind, bool isTablet) const override;
  void CopyFrom(const UiSceneSettingsBase& other);

 private:
  DeviceTemplatesLazy _phone, _tablet;
};

// Asks its members in order: {"type": "UiSceneSettingsAggregate", "uiSettingsList": [...]}.
class UiSceneSettingsAggregate : public UiSceneSettingsBase {
 public:
  static void Describe(TypeBuilder<UiSceneSettingsAggregate>& type);

  Ref<Object> Find(TemplateKind kind, const TypeInfo& type, bool isTablet,
                   MirelScreenOrientation orientation) const override;
  bool Replace(TemplateKind kind, const TypeInfo& type, const Ref<Object>& replacement,
               bool isTablet) override;
  std::vector<Ref<Object>> GetAll(TemplateKind kind, bool isTablet) const override;

 private:
  std::vector<Ref<UiSceneSettingsBase>> _uiSettingsList;
};

}  // namespace plumbay
