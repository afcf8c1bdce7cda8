/*
 * Finds, replaces, lists and copies window templates in three sorts of catalogue: one of direct
 * references, one of records that pair a lazy reference with a type name, and one that forwards to
 * other catalogues. A template may be given as a root object or as a component; FaceOf leads from
 * it to the component of the wanted type, and RootOf back to the object. Copying reads the source
 * through its GetAll, so a catalogue can be filled from one of another sort.
 */
#include "modules/ui/catalogues/ui_scene_settings.h"

#include <algorithm>

namespace plumbay {
namespace {

constexpr TemplateKind AllKinds[] = {TemplateKind::ViewController, TemplateKind::View, TemplateKind::Other};

// A component stands for its owner; what is neither a component nor a scene object gives null.
Ref<SceneObject> RootOf(const Ref<Object>& original) {
  const auto component = original.As<Component>();
  return component ? &component->Owner() : original.As<SceneObject>();
}

// The component of a template's root that is a `type`.
Ref<Object> FaceOf(const Ref<Object>& original, const TypeInfo& type) {
  const Ref<SceneObject> root = RootOf(original);
  if (!root) return nullptr;
  // Only the root's own components are looked at, and the first that fits wins.
  for (const auto& component : root->Components()) {
    if (component->Type().IsA(type)) return component.get();
  }
  return nullptr;
}

// Calls `use` with the list of that kind; the three differ in their element type.
template <class Templates, class Use>
auto WithList(Templates& templates, TemplateKind kind, Use use) {
  // The return type is deduced, so `use` must return the same type for all three lists.
  if (kind == TemplateKind::View) return use(templates.Windows);
  if (kind == TemplateKind::ViewController) return use(templates.ViewControllers);
  return use(templates.UiTemplates);
}

// An object slot takes the root, a typed slot the object itself, or null when it is no T.
template <class T>
void Assign(Ref<T>& slot, const Ref<Object>& original) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    slot = RootOf(original);
  } else {
    slot = original.As<T>();
  }
}

// All three record lists have one type, so a reference can be returned where WithList needs a
// callback.
template <class Templates>
auto& RecordsOf(Templates& templates, TemplateKind kind) {
  return kind == TemplateKind::View             ? templates.Views
         : kind == TemplateKind::ViewController ? templates.ViewControllers
                                                : templates.Objects;
}

// The pointer leads into the list itself, so that Replace can change the record; it holds only
// until the list grows.
template <class Records>
auto* FindRecord(Records& records, const TypeInfo& type) {
  const auto found =
      std::ranges::find_if(records, [&](const ViewData& record) { return record.IsSuitable(type); });
  return found == records.end() ? nullptr : &*found;
}

}  // namespace

void UiSceneSettingsBase::Describe(TypeBuilder<UiSceneSettingsBase>& type) { type.Base<Asset>(); }

void DeviceTemplates::Describe(TypeBuilder<DeviceTemplates>& type) {
  type.Field("windows", &DeviceTemplates::Windows)
      .Field("viewControllers", &DeviceTemplates::ViewControllers)
      .Field("uiTemplates", &DeviceTemplates::UiTemplates);
}

void UiSceneSettings::Describe(TypeBuilder<UiSceneSettings>& type) {
  type.Base<UiSceneSettingsBase>()
      .Field("phone", &UiSceneSettings::_phone)
      .Field("tablet", &UiSceneSettings::_tablet);
}

// Within a device, the first template that fits both type and orientation is returned at once, and
// the first that fits by type alone is kept in reserve. The reserve is used before the other
// device is tried, so on a phone a portrait phone view is preferred to a landscape tablet view
// even when landscape was asked for.
Ref<Object> UiSceneSettings::Find(TemplateKind kind, const TypeInfo& type, bool isTablet,
                                  MirelScreenOrientation orientation) const {
  for (const bool tablet : {isTablet, !isTablet}) {
    Ref<Object> forOtherOrientation;
    for (const Ref<Object>& original : GetAll(kind, tablet)) {
      const Ref<Object> face = FaceOf(original, type);
      const auto view = face.As<AbstractWindowView>();
      if (face && (!view || Overlap(view->Orientation(), orientation))) return face;
      if (!forOtherOrientation) forOtherOrientation = face;
    }
    if (forOtherOrientation) return forOtherOrientation;
  }
  return nullptr;
}

bool UiSceneSettings::Replace(TemplateKind kind, const TypeInfo& type, const Ref<Object>& replacement,
                              bool isTablet) {
  return WithList(isTablet ? _tablet : _phone, kind, [&](auto& list) {
    for (auto& slot : list) {
      const Ref<Object> face = FaceOf(slot, type);
      // A view or view controller may be replaced through a base type. Other templates answer for
      // any component of their root, so here the component found must be of exactly the type asked
      // for.
      if (!face || (kind == TemplateKind::Other && face->Type() != type)) continue;
      Assign(slot, replacement);
      return true;
    }
    return false;
  });
}

std::vector<Ref<Object>> UiSceneSettings::GetAll(TemplateKind kind, bool isTablet) const {
  return WithList(isTablet ? _tablet : _phone, kind, [](const auto& list) {
    std::vector<Ref<Object>> present;
    for (const auto& original : list) {
      if (original) present.emplace_back(original);
    }
    return present;
  });
}

// Appends to what is there, so earlier entries keep their precedence in Find. Copying from a lazy
// catalogue loads its templates, because its GetAll calls View.
void UiSceneSettings::CopyFrom(const UiSceneSettingsBase& other) {
  for (const bool isTablet : {false, true}) {
    for (const TemplateKind kind : AllKinds) {
      WithList(isTablet ? _tablet : _phone, kind, [&](auto& list) {
        for (const Ref<Object>& original : other.GetAll(kind, isTablet))
          Assign(list.emplace_back(), original);
      });
    }
  }
}

void ViewData::Describe(TypeBuilder<ViewData>& type) {
  type.Field("object", &ViewData::Template).Field("type", &ViewData::TypeStr);
}

// Nothing is loaded when the type name is unknown. The result is also null when the loaded root
// has no component of the recorded type.
Ref<Object> ViewData::View() const {
  const TypeInfo* type = Types::Find(TypeStr);
  return type ? FaceOf(Template.Load(), *type) : nullptr;
}

bool ViewData::IsSuitable(const TypeInfo& type) const {
  const TypeInfo* recorded = Types::Find(TypeStr);
  return Template && recorded && type.IsA(*recorded);
}

void DeviceTemplatesLazy::Describe(TypeBuilder<DeviceTemplatesLazy>& type) {
  type.Field("views", &DeviceTemplatesLazy::Views)
      .Field("viewControllers", &DeviceTemplatesLazy::ViewControllers)
      .Field("objects", &DeviceTemplatesLazy::Objects);
}

void UiSceneSettingsLazy::Describe(TypeBuilder<UiSceneSettingsLazy>& type) {
  type.Base<UiSceneSettingsBase>()
      .Field("phone", &UiSceneSettingsLazy::_phone)
      .Field("tablet", &UiSceneSettingsLazy::_tablet);
}

// Only the first suitable record of each device is tried: if it gives no view, the search moves to
// the other device, not to a later record. The component returned is of the recorded type, which
// may be a base of the one asked for.
Ref<Object> UiSceneSettingsLazy::Find(TemplateKind kind, const TypeInfo& type, bool isTablet,
                                      MirelScreenOrientation /*orientation*/) const {
  for (const bool tablet : {isTablet, !isTablet}) {
    const ViewData* record = FindRecord(RecordsOf(tablet ? _tablet : _phone, kind), type);
    if (Ref<Object> view = record ? record->View() : nullptr) return view;
  }
  return nullptr;
}

bool UiSceneSettingsLazy::Replace(TemplateKind kind, const TypeInfo& type, const Ref<Object>& replacement,
                                  bool isTablet) {
  // Other templates are sought by the replacement's own type, not by `type`, so the replacement
  // must not be null there. The record keeps its type name, and View will look for that type on
  // the new root.
  ViewData* record = FindRecord(RecordsOf(isTablet ? _tablet : _phone, kind),
                                kind == TemplateKind::Other ? replacement->Type() : type);
  if (record) record->Template = RootOf(replacement);
  return record != nullptr;
}

// Loads the templates of that kind. A record without a view leaves a null in the list, which
// callers must expect; a direct catalogue leaves such gaps out.
std::vector<Ref<Object>> UiSceneSettingsLazy::GetAll(TemplateKind kind, bool isTablet) const {
  std::vector<Ref<Object>> views;
  for (const ViewData& record : RecordsOf(isTablet ? _tablet : _phone, kind)) views.push_back(record.View());
  return views;
}

void UiSceneSettingsLazy::CopyFrom(const UiSceneSettingsBase& other) {
  for (const bool isTablet : {false, true}) {
    for (const TemplateKind kind : AllKinds) {
      for (Ref<Object> original : other.GetAll(kind, isTablet)) {
        // A bare root is recorded by its last component, which says what the template is.
        const auto root = original.As<SceneObject>();
        if (root) original = root->Components().empty() ? nullptr : root->Components().back().get();
        if (!original) continue;
        // The component's exact type is recorded. A template copied from a direct catalogue, where
        // it also answered for its base types, now answers for its own type and those derived from
        // it.
        RecordsOf(isTablet ? _tablet : _phone, kind)
            .push_back({RootOf(original), std::string(original->Type().Name())});
      }
    }
  }
}

void UiSceneSettingsAggregate::Describe(TypeBuilder<UiSceneSettingsAggregate>& type) {
  type.Base<UiSceneSettingsBase>().Field("uiSettingsList", &UiSceneSettingsAggregate::_uiSettingsList);
}

// A member may fall back to its other device before the next member is asked, so a tablet template
// in the first catalogue can win over a phone template in the second, even on a phone.
Ref<Object> UiSceneSettingsAggregate::Find(TemplateKind kind, const TypeInfo& type, bool isTablet,
                                           MirelScreenOrientation orientation) const {
  for (const auto& member : _uiSettingsList) {
    if (Ref<Object> found = member->Find(kind, type, isTablet, orientation)) return found;
  }
  return nullptr;
}

// Stops at the first member that made the replacement; later ones keep their templates.
bool UiSceneSettingsAggregate::Replace(TemplateKind kind, const TypeInfo& type,
                                       const Ref<Object>& replacement, bool isTablet) {
  return std::ranges::any_of(_uiSettingsList, [&](const auto& member) {
    return member->Replace(kind, type, replacement, isTablet);
  });
}

std::vector<Ref<Object>> UiSceneSettingsAggregate::GetAll(TemplateKind kind, bool isTablet) const {
  std::vector<Ref<Object>> all;
  for (const auto& member : _uiSettingsList)
    std::ranges::copy(member->GetAll(kind, isTablet), std::back_inserter(all));
  return all;
}

}  // namespace plumbay
