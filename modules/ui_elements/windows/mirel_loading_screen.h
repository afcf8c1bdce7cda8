// The loading screen of the feature modules, which tells going back apart from closing. Its template is
// "ui/mirel_loading_screen".
#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "modules/ui/windows/window_controller.h"

namespace plumbay {

struct MirelLoadingScreenData {
  Action OnBackButtonClick;
  Action OnClose;  // As the screen starts to hide.
  std::string ScreenId = "mirel_loading_screen";
  bool OverrideSorting = false;
  int SortingOrder = 0;
  bool NeedBackInvokeOnBackButtonClick = true;  // Off, going back leaves the screen open.
};

class MirelLoadingScreenView : public AbstractWindowView {
 public:
  static void Describe(TypeBuilder<MirelLoadingScreenView>& type);

  Canvas& GetCanvas() const { return *_canvas; }
  void OnSubscribe(Action onBack) { _backButton->Clicked.Add(this, std::move(onBack)); }

 private:
  void OnUnsubscribe() override { _backButton->Clicked.Clear(); }

  Ref<Button> _backButton;
  Ref<Canvas> _canvas;
};

class MirelLoadingScreenController : public AbstractWindowController<MirelLoadingScreenView>,
                                     public IOpen<MirelLoadingScreenData> {
 public:
  std::string ScreenId() const override { return _data.ScreenId; }
  void Open(const MirelLoadingScreenData& data) override;

 private:
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnHide(bool playAnimation, Action onComplete) override;
  void OnBackButtonPressed();

  MirelLoadingScreenData _data;
};

}  // namespace plumbay
