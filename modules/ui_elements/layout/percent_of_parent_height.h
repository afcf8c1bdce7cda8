// Puts its pivot a percentage of the parent's height above the parent's bottom edge, or above the unsafe band
// there. The percentage may differ in landscape.
#pragma once

#include "modules/ui/screen/safe_area.h"

namespace plumbay {

class PercentOfParentHeight : public UiComponent {
 public:
  static void Describe(TypeBuilder<PercentOfParentHeight>& type);

  float Percent() const { return _percent; }
  void SetPercent(float percent) { Set(_percent, percent); }
  bool ChangeOnLandscape() const { return _changeOnLandscape; }
  void SetChangeOnLandscape(bool change) { Set(_changeOnLandscape, change); }
  float PercentOnLandscape() const { return _percentOnLandscape; }
  void SetPercentOnLandscape(float percent) { Set(_percentOnLandscape, percent); }

 private:
  void OnStart() override { Calculate(); }
  template <class T>
  void Set(T& field, T value) {
    if (std::exchange(field, value) != value) Calculate();
  }
  void Calculate();
  void Subscribe();

  float _percent = 0;
  Ref<SafeAreaBorders> _safeArea;
  bool _changeOnLandscape = false;
  float _percentOnLandscape = 0;
  Ref<IWindowsManager> _windowsManager;
  Connection _safeAreaApplied, _orientationChanges;
};

}  // namespace plumbay
