// The common question or alert, from the template "ui/popup". A button only runs its action: to close the
// popup is up to that action.
//
//   windows->Open<MirelPopupController>(MirelPopupData("title", "body", "alert", {"ok", close}),
//   /*isPopup=*/true);
#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text/text.h"
#include "modules/ui/windows/window_controller.h"
#include "modules/ui_elements/windows/mirel_popup_data.h"

namespace plumbay {

class ILocalizationController;

class MirelPopupView : public AbstractWindowView {
 public:
  static void Describe(TypeBuilder<MirelPopupView>& type);

  void Present(const MirelPopupData& data, const ILocalizationController& localization);
  void BindButtons(const MirelPopupData& data);

 private:
  void OnUnsubscribe() override;
  void ShowLogic(Action onComplete) override;
  void Write(const Ref<Text>& label, const std::string& key, const ILocalizationController& localization);

  Ref<Button> _button1, _button2;
  Ref<Canvas> _rootCanvas;
  Ref<Text> _title, _text, _button1Text, _button2Text;
  Ref<SceneObject> _button2Container;
  Ref<RectTransform> _parentRect;  // The area that the card may fill.
  Ref<HorizontalLayoutGroup> _contentLayoutGroup;
  Ref<ContentSizeFitter> _contentSizeFitter;
  Ref<LayoutElement> _contentLayoutElement;
};

class MirelPopupController : public AbstractWindowController<MirelPopupView>, public IOpen<MirelPopupData> {
 public:
  std::string ScreenId() const override { return _data ? _data->ScreenId : ""; }
  void Open(const MirelPopupData& data) override { _data = data; }

 private:
  void OnSubscribe() override;
  void OnShow(bool playAnimation, Action onComplete) override;
  void OnHide(bool playAnimation, Action onComplete) override;

  std::optional<MirelPopupData> _data;
};

}  // namespace plumbay
