/*
 * Shows a popup with a title, a text and one or two buttons, from data that the controller holds
 * for one showing. Subscribing binds the buttons and the escape key, showing has the view write
 * the localized texts, and hiding drops the data. Without data, the first two steps bind and write
 * nothing.
 */
#include "modules/ui_elements/windows/mirel_popup.h"

#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/right_to_left/text_ext.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

void MirelPopupView::Describe(TypeBuilder<MirelPopupView>& type) {
  type.Base<AbstractWindowView>()
      .Field("button1", &MirelPopupView::_button1)
      .Field("button2", &MirelPopupView::_button2)
      .OptionalField("rootCanvas", &MirelPopupView::_rootCanvas)
      .Field("title", &MirelPopupView::_title)
      .Field("text", &MirelPopupView::_text)
      .Field("button1Text", &MirelPopupView::_button1Text)
      .Field("button2Text", &MirelPopupView::_button2Text)
      .Field("button2Container", &MirelPopupView::_button2Container)
      .Field("parentRect", &MirelPopupView::_parentRect)
      .Field("contentLayoutGroup", &MirelPopupView::_contentLayoutGroup)
      .Field("contentSizeFitter", &MirelPopupView::_contentSizeFitter)
      .Field("contentLayoutElement", &MirelPopupView::_contentLayoutElement);
}

void MirelPopupView::Present(const MirelPopupData& data, const ILocalizationController& localization) {
  // The template may leave this canvas out, as its field is optional; the sorting values then have
  // no effect.
  if (_rootCanvas) {
    _rootCanvas->SetOverridesSorting(data.OverrideSorting);
    _rootCanvas->SetSortingOrder(data.SortingOrder);
  }
  Layout::RebuildNow(Rectangle());
  Write(_title, data.TitleKey, localization);
  Write(_text, data.TextKey, localization);
  Write(_button1Text, data.Button1Data.ButtonTextKey, localization);
  // Set in both cases, so a view that last showed one button gets its second back when the data
  // has one.
  _button2Container->SetActive(data.Button2Data.has_value());
  if (data.Button2Data) Write(_button2Text, data.Button2Data->ButtonTextKey, localization);
}

// The delayed Arabic fix captures the label by value, because the reference passed in may be gone
// a frame later.
void MirelPopupView::Write(const Ref<Text>& label, const std::string& key,
                           const ILocalizationController& localization) {
  const std::string text = localization.GetValueByKey(key);
  if (!localization.IsArabic()) return label->SetText(text);
  label->SetText(ArabicSupport::Fix(text));
  // Where the lines break is known only after this frame's layout.
  StartRoutine(CallAfterFrames(1, [label] { TextExt::FixArabicLines(*label, true); }));
}

void MirelPopupView::BindButtons(const MirelPopupData& data) {
  _button1->Clicked.Add(this, data.Button1Data.ButtonClick);
  if (data.Button2Data) _button2->Clicked.Add(this, data.Button2Data->ButtonClick);
}

void MirelPopupView::OnUnsubscribe() {
  _button1->Clicked.Clear();
  _button2->Clicked.Clear();
}

// Chooses the horizontal fit before the window appears. In a parent 400 wide with 40 of padding in
// total the room is 360: content that prefers 360 keeps that width, while 361 falls back to the
// minimum fit.
void MirelPopupView::ShowLogic(Action onComplete) {
  const float room = _parentRect->Width() - _contentLayoutGroup->Padding().Total().x;
  _contentSizeFitter->SetFit(
      AxisX, _contentLayoutElement->PreferredWidth() <= room ? FitMode::Preferred : FitMode::Min);
  AbstractWindowView::ShowLogic(std::move(onComplete));
}

void MirelPopupController::OnSubscribe() {
  if (!_data) return;
  _view->BindButtons(*_data);
  _manager->SetOnEscape(_data->BackButtonClick);
}

void MirelPopupController::OnShow(bool playAnimation, Action onComplete) {
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
  // Needs a localization instance whenever there is data.
  if (_data) _view->Present(*_data, *LocalizationControllerBase::Instance());
}

void MirelPopupController::OnHide(bool playAnimation, Action onComplete) {
  // Dropped before the hide begins, so showing the popup again without new data cannot bring back
  // the old texts.
  _data.reset();
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
}

}  // namespace plumbay
