// Where features register a widget for the win screen. Bound in the project's context.
#pragma once

#include <map>
#include <vector>

#include "modules/core/context/service.h"

namespace plumbay {

class AbstractWidgetController;

// In the order that the win screen shows them.
enum class WinScreenWidgetType { Tournaments, HighScores };

class IWidgetProvider {
 public:
  virtual ~IWidgetProvider() = default;
  // May be empty.
  virtual Ref<AbstractWidgetController> ProvideTemplate() = 0;
  // The screen has played its animations: pop-ups that waited for it may show now.
  virtual void ShowPendingPopUp() {}
};

class WinScreenWidgetsProvider {
 public:
  // The first registration of a type wins.
  void Register(WinScreenWidgetType type, Service<IWidgetProvider> provider) {
    _data.try_emplace(type, std::move(provider));
  }
  // Empty when the type has no provider.
  Ref<AbstractWidgetController> ProvideWidgetTemplate(WinScreenWidgetType type) const;
  // The templates of every type that has one, in the types' order: what a feature's own result screen shows.
  std::vector<Ref<AbstractWidgetController>> ProvideWidgetTemplates() const;
  // Nothing when the type has no provider.
  void ShowPendingPopUp(WinScreenWidgetType type) const;

 private:
  std::map<WinScreenWidgetType, Service<IWidgetProvider>> _data;
};

}  // namespace plumbay
