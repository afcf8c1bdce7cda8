/*
 * Runs the window from a list of entries: Open matches the models and their rows to the list, and
 * the show, hide and subscribe hooks pass the window's state on to the rows and the open panel. A
 * press on a row goes through TryShowContent to OpenContent, which spawns or reuses the panel.
 * CurrentModel is the state these paths share, and SetContentSubscribed keeps the panel's
 * subscription in step with it. Open has to come first, since the hooks read the settings it
 * stores.
 */
#include "modules/ui_elements/me_window/me_window_controller.h"

#include <algorithm>

#include "modules/core/screen/screen_utils.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/windows/windows_manager_interface.h"

namespace plumbay {

void MeWindowController::Open(const MeWindowSettings& settings) {
  _opening = settings;
  _view->SetToastTemplate(settings.ToastTemplate);
  _settings = settings.AppStateSender->GetElementsSettings(*this);
  _view->SpawnTabBar(settings.TabBarTemplate);
  _view->ConfigureWindowLayout(settings.LayoutSettings);
  _view->ConfigureContentLayout({});
  // Rows whose entries are still listed survive a second Open. With A and B before and B and C
  // now, C is added and A removed, and B keeps its model and panel.
  AddNewElements();
  RemoveUnlistedElements();
  _view->UpdateControlsSizeAndPosition(_models);
}

void MeWindowController::AddNewElements() {
  // Reads _opening at the time of the press, so rows kept from an earlier Open use the latest
  // sender.
  const auto onPress = [this](MeWindowElementModel& pressed) {
    _opening.AppStateSender->OnClickSound();
    TryShowContent(&pressed);
  };
  for (const MeWindowElement& element : _settings.ElementsList) {
    // Also skips an entry listed twice, as its first copy already has a model by then.
    if (FindModel(element)) continue;
    auto model = std::make_unique<MeWindowElementModel>(element, _groupsController, onPress);
    model->SpawnedControl = _view->SpawnControl(*model);
    _groupsController.Add(*model);
    _models.push_back(std::move(model));
  }
}

void MeWindowController::RemoveUnlistedElements() {
  std::erase_if(_models, [this](const std::unique_ptr<MeWindowElementModel>& model) {
    if (std::ranges::count(_settings.ElementsList, model->Settings) > 0) return false;
    // The row and the group membership are undone here, while the model still exists; erase_if
    // destroys it afterwards.
    MeWindowView::Despawn(*model);
    _groupsController.Remove(*model);
    return true;
  });
}

Ref<MeWindowElementModel> MeWindowController::FindModel(const MeWindowElement& element) const {
  const auto found = std::ranges::find(_models, element, &MeWindowElementModel::Settings);
  return found == _models.end() ? nullptr : found->get();
}

void MeWindowController::ForEachControl(void (MeWindowControl::*method)()) const {
  for (const auto& model : _models) std::invoke(method, *model->SpawnedControl);
}

void MeWindowController::OnSubscribe() {
  // The view's callbacks hold their own copy of the pointer, so their sender stays alive even if
  // _opening is replaced.
  const std::shared_ptr<IMeWindowAppStateSender> sender = _opening.AppStateSender;
  sender->RequestUpdate.Add(this, &MeWindowController::OnRequestUpdateLayout);
  _manager->SetOnEscape(Guarded(this, &MeWindowController::Back));
  _view->Subscribe([sender](TabBarButtonType type) { sender->OnTabBarClick(type); },
                   [sender] { sender->OnClickSound(); }, Guarded(this, &MeWindowController::OnContentBack));
  ForEachControl(&MeWindowControl::Subscribe);
  SetContentSubscribed(true);
  ThemeManager::OnThemeChanged().Add(this, &MeWindowController::OnThemeChanged);
}

void MeWindowController::OnUnsubscribe() {
  _opening.AppStateSender->RequestUpdate.RemoveAll(this);
  _manager->SetOnEscape(nullptr);
  ForEachControl(&MeWindowControl::Unsubscribe);
  SetContentSubscribed(false);
  ThemeManager::OnThemeChanged().RemoveAll(this);
}

void MeWindowController::OnShow(bool playAnimation, Action onComplete) {
  _view->SetContentHeader("", /*showSeparator=*/true);
  _view->ShowTabBar(_opening.TabBarButtons, TabBarButtonType::Me);
  // Turns on all rows, whatever their availability; the layout update that follows hides the
  // unavailable ones. The base class is called last, when the rows and the panel are already in
  // place.
  ForEachControl(&MeWindowControl::ShowLogic);
  OnRequestUpdateLayout();
  OpenElementIfNeeded();
  AbstractWindowController::OnShow(playAnimation, std::move(onComplete));
}

void MeWindowController::OnHide(bool playAnimation, Action onComplete) {
  const Action tidyUp = Guarded(this, [this] {
    // The window may have been shown again, or its view may have gone, by the time hiding
    // completes. CurrentModel is left set on purpose, for OpenElementIfNeeded to reopen.
    if (IsShown() || !_view) return;
    _view->HideTabBar();
    ForEachControl(&MeWindowControl::HideLogic);
    if (!HasOpenContent()) return;
    CurrentModel->SpawnedControl->Deselect();
    SetContentSubscribed(false);
    CurrentModel->SpawnedContent->HideLogic();
  });
  AbstractWindowController::OnHide(playAnimation, [onComplete, tidyUp] {
    onComplete();
    tidyUp();
  });
}

void MeWindowController::OnOrientationChanged(MirelScreenOrientation /*orientation*/) {
  constexpr int FramesToSettle = 3;
  // A second turn within the waiting frames cancels the first one's delayed update. The layout is
  // done at once and again after the wait.
  _orientationRoutine.Stop();
  _view->ConfigureWindowLayout(_opening.LayoutSettings);
  if (HasOpenContent()) _view->ShowModalContentImmediately();
  _view->ConfigureContentLayout(CurrentModel ? CurrentModel->Settings->CustomContentPadding
                                             : MeWindowElementContentPaddingSettings());
  if (!_view->Owner().IsActiveInHierarchy()) return;
  OrientationChangeUpdateLayout();
  _orientationRoutine = _view->StartRoutine(
      CallAfterFrames(FramesToSettle, Guarded(this, &MeWindowController::OrientationChangeUpdateLayout)));
}

void MeWindowController::OrientationChangeUpdateLayout() {
  OnRequestUpdateLayout();
  if (HasOpenContent()) CurrentModel->SpawnedContent->OnOrientationChanged();
  _view->ResetScrollPosition();
}

void MeWindowController::OnRequestUpdateLayout() {
  // Two passes, because a row's background depends on which neighbours are visible. If the last of
  // three rows hides, the second learns that it is now last only in the second pass. The view
  // places the rows after both, when their heights are final.
  ForEachControl(&MeWindowControl::UpdateLayout);
  ForEachControl(&MeWindowControl::PostUpdateLayout);
  _view->UpdateControlsSizeAndPosition(_models);
}

void MeWindowController::Back() {
  // On a phone the first back closes the panel and the next leaves the window; on a tablet the
  // first one leaves.
  if (!ScreenUtils::IsTablet() && HasOpenContent()) return OnContentBack();
  const std::shared_ptr<IMeWindowAppStateSender> sender = _opening.AppStateSender;
  sender->OnClickSound();
  sender->OnBack();
}

void MeWindowController::OpenElementIfNeeded() {
  if (CurrentModel) {
    const MeWindowElement& element = CurrentModel->Settings;
    const bool isAvailable =
        !element->GetControlAvailabilityFunc || element->GetControlAvailabilityFunc(*CurrentModel);
    // The remembered entry is forgotten if it is unavailable, or if it is not the default and
    // reopening was not asked for.
    if (!isAvailable || (element != _settings.DefaultElement && !_opening.ShouldReopenContent))
      CurrentModel = nullptr;
  }
  if (HasOpenContent()) {
    if (ScreenUtils::IsTablet()) CurrentModel->SpawnedControl->Select();
    _view->ShowModalContentImmediately();
    FrameContent();
    CurrentModel->SpawnedContent->ShowLogic();
    // If the window is not subscribed yet, this does nothing, and OnSubscribe subscribes the panel
    // later.
    SetContentSubscribed(IsSubscribed());
  } else if (!ScreenUtils::IsTablet()) {
    _view->HideModalContentImmediately();
  } else if (!CurrentModel) {
    TryShowContent(FindModel(_settings.DefaultElement));
  }
}

void MeWindowController::TryShowContent(const Ref<MeWindowElementModel>& model) {
  if (!model || model == CurrentModel) return;
  if (!CurrentModel) return OpenContent(model);
  // On a phone a press is ignored while an entry is current, which includes the time its panel
  // takes to slide away. On a tablet an entry without a panel leaves the present one open.
  if (!ScreenUtils::IsTablet() || (!model->SpawnedContent && !model->ShouldSpawnContent())) return;
  if (!HasOpenContent()) return OpenContent(model);

  // The leaving panel is unsubscribed before its animation starts, and CurrentModel changes only
  // when the animation ends.
  CurrentModel->SpawnedControl->Deselect();
  SetContentSubscribed(false);
  CurrentModel->HideContentWithAnimation(Guarded(this, [this, model, leaving = CurrentModel] {
    // Of two presses during one animation the first wins; otherwise both panels would be shown.
    if (model && CurrentModel == leaving) OpenContent(model);
  }));
}

void MeWindowController::OpenContent(const Ref<MeWindowElementModel>& model) {
  const bool isTablet = ScreenUtils::IsTablet();
  // Set before the panel is shown, because FrameContent and SetContentSubscribed work on
  // CurrentModel.
  CurrentModel = model;
  _view->ConfigureContentLayout(model->Settings->CustomContentPadding);
  if (model->ShouldSpawnContent()) model->SpawnedContent = _view->SpawnContent(*model);
  if (!model->SpawnedContent) {
    // The entry had only its press action. On a phone it must not stay current, or TryShowContent
    // would refuse the next press.
    if (!isTablet) CurrentModel = nullptr;
    return;
  }
  if (isTablet) {
    model->InitAnimations();
    model->SpawnedControl->Select();
    model->ShowContentWithAnimation(ContentSubscriber());
  } else {
    _view->PlayShowModalContent(ContentSubscriber());
    model->SpawnedContent->ShowLogic();
  }
  FrameContent();
}

void MeWindowController::FrameContent() const {
  const MeWindowElementSettingsBase& element = *CurrentModel->Settings;
  _view->ConfigureContentLayout(element.CustomContentPadding);
  _view->SetContentHeader(element.LocalizationKeyContentTitle, element.ShowContentHeaderSeparator);
}

void MeWindowController::OnContentBack() {
  if (!HasOpenContent()) return;
  // The application's action below may change CurrentModel, so the pressed entry is held
  // separately.
  const Ref<MeWindowElementModel> model = CurrentModel;
  _opening.AppStateSender->OnClickSound();
  if (model->Settings->PressActionContentBack) model->Settings->PressActionContentBack(*model);
  SetContentSubscribed(false);
  _view->PlayHideModalContent(Guarded(this, [this] {
    // Checked again because the panel may have gone during the animation. CurrentModel is cleared
    // only here, so that HideLogic still reaches the panel.
    if (HasOpenContent()) CurrentModel->SpawnedContent->HideLogic();
    CurrentModel = nullptr;
  }));
}

// For the end of a panel's appearance, by which time the window may have lost the input.
Action MeWindowController::ContentSubscriber() {
  return Guarded(this, [this] { SetContentSubscribed(IsSubscribed()); });
}

void MeWindowController::SetContentSubscribed(bool subscribed) {
  // The flag makes repeated requests harmless: when OnSubscribe and the end of an animation both
  // ask for true, the panel hears only the first. Without a panel the flag falls to false and
  // nothing is called. Callers therefore unsubscribe before they replace CurrentModel, or the old
  // panel would miss its OnUnsubscribe.
  subscribed = subscribed && HasOpenContent();
  if (std::exchange(_currentModelSubscribed, subscribed) == subscribed || !HasOpenContent()) return;
  subscribed ? CurrentModel->SpawnedContent->OnSubscribe() : CurrentModel->SpawnedContent->OnUnsubscribe();
}

}  // namespace plumbay
