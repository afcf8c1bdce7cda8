// A panel that a window shows inside itself, and tells of its own life.
#pragma once

#include <any>

#include "engine/ui/ui_component.h"

namespace plumbay {

class AbstractWindowContent : public UiComponent {
 public:
  static void Describe(TypeBuilder<AbstractWindowContent>& type) { type.Base<UiComponent>(); }

  virtual void OnInit(const std::any& data) = 0;
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  virtual void ShowLogic() = 0;
  virtual void HideLogic() = 0;
  virtual void OnUnload() = 0;
  virtual void OnOrientationChanged() = 0;
};

}  // namespace plumbay
