/*
 * Applies the sorting order when opened, leads the back button and the escape key to one handler,
 * and reports closing and going back through separate actions. A back press that closes the screen
 * can therefore run both.
 */
#include "modules/ui_elements/windows/mirel_loading_screen.h"

#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

void MirelLoadingScreenView::Describe(TypeBuilder<MirelLoadingScreenView>& type) {
  type.Base<AbstractWindowView>()
      .Field("backButton", &MirelLoadingScreenView::_backButton)
      .Field("canvas", &MirelLoadingScreenView::_canvas);
}

void MirelLoadingScreenController::Open(const MirelLoadingScreenData& data) {
  _data = data;
  if (!data.OverrideSorting) return;
  _view->GetCanvas().SetOverridesSorting(true);
  _view->GetCanvas().SetSortingOrder(data.SortingOrder);
}

void MirelLoadingScreenController::OnSubscribe() {
  const Action onBack = Guarded(this, &MirelLoadingScreenController::OnBackButtonPressed);
  _view->OnSubscribe(onBack);
  _manager->SetOnEscape(onBack);
}

// Takes back the escape action alone; the button's listeners are cleared by the view in its own
// OnUnsubscribe.
void MirelLoadingScreenController::OnUnsubscribe() { _manager->SetOnEscape(nullptr); }

// Here and below the action is copied first: closing may unload this controller, or open it with other data.
void MirelLoadingScreenController::OnHide(bool playAnimation, Action onComplete) {
  const Action onClose = _data.OnClose;
  AbstractWindowController::OnHide(playAnimation, std::move(onComplete));
  if (onClose) onClose();
}

void MirelLoadingScreenController::OnBackButtonPressed() {
  const Action onBack = _data.OnBackButtonClick;
  // The flag decides just whether the manager goes back; the owner's action runs either way, and
  // after it.
  if (_data.NeedBackInvokeOnBackButtonClick) _manager->Back();
  if (onBack) onBack();
}

}  // namespace plumbay
