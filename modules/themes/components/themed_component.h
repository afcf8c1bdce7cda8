// A component that gives its targets the current theme's values. It writes once for each theme, so what
// other code changes afterwards stays until the theme changes. A key that nobody knows changes nothing.
#pragma once

#include "engine/scene/behaviour.h"
#include "modules/themes/theme_manager.h"

namespace plumbay {

class ThemedComponent : public Behaviour {
 public:
  void Initialize();
  void Apply();

 protected:
  // Once, before the first OnApply: the place to find targets.
  virtual void OnInitialize() {}
  virtual void OnApply() = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  bool _isInitialized = false;
  int _theme = ThemeManager::NoTheme;
};

// One key for one component: the one that is set, else the one beside this, else the first below it.
template <class T>
class ThemedSingleBase : public ThemedComponent {
 public:
  static void Describe(TypeBuilder<ThemedSingleBase>& type) {
    type.template Base<ThemedComponent>()
        .Field("key", &ThemedSingleBase::_key)
        .OptionalField("target", &ThemedSingleBase::_target)
        .Field("findInChildren", &ThemedSingleBase::_findInChildren);
  }

  const std::string& Key() const { return _key; }
  // Like the other setters, this shows at the next change of theme.
  void SetKey(std::string key) { _key = std::move(key); }
  const Ref<T>& Target() const { return _target; }
  void SetTarget(Ref<T> target) { _target = std::move(target); }

 protected:
  void OnInitialize() override {
    if (_target) return;
    _target = _findInChildren ? GetComponentInChildren<T>(Search::IncludeInactive) : GetComponent<T>();
  }

 private:
  std::string _key;
  Ref<T> _target;
  bool _findInChildren = true;
};

// Several targets, each with its key. An element has `void Apply() const`.
template <class Element>
class ThemedListBase : public ThemedComponent {
 public:
  static void Describe(TypeBuilder<ThemedListBase>& type) {
    type.template Base<ThemedComponent>().Field("elements", &ThemedListBase::_elements);
  }

  const std::vector<Element>& Elements() const { return _elements; }
  void Add(const Element& element) {
    _elements.push_back(element);
    if (Owner().IsActiveInHierarchy()) element.Apply();
  }
  void Remove(const Element& element) { std::erase(_elements, element); }

 protected:
  void OnApply() override {
    for (const Element& element : _elements) element.Apply();
  }

 private:
  std::vector<Element> _elements;
};

}  // namespace plumbay
