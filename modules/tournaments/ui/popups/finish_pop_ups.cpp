/*
 * Holds what the one-button pop-ups at a tournament's end share, and the loading of a single medal
 * picture. A press runs through PressButton to the window manager's Back, and hiding ends in
 * CloseLater, which runs the close action from the settings. The single-award pop-up also borrows
 * a sprite when shown and returns it when hidden, with _isShown settling what happens to a late
 * one.
 */
#include "modules/tournaments/ui/popups/finish_pop_ups.h"

#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"

namespace plumbay {
namespace {

std::shared_ptr<TournamentsUiController> UiController() {
  const TournamentsController* controller = TournamentsController::Instance();
  if (controller == nullptr || !controller->Data()) return nullptr;
  return std::dynamic_pointer_cast<TournamentsUiController>(controller->Data()->UiController);
}

}  // namespace

void FinishPopUpCommon::Describe(TypeBuilder<FinishPopUpCommon>& type) {
  type.Base<AbstractWindowViewController>()
      .Field("actionButton", &FinishPopUpCommon::_actionButton)
      .Field("windowCanvas", &FinishPopUpCommon::_windowCanvas);
}

void FinishPopUpCommon::SortCanvas(const TournamentUISettings& settings) const {
  _windowCanvas->SetOverridesSorting(settings.OverrideSorting);
  // With the override off the canvas's own order value is left alone.
  if (settings.OverrideSorting) _windowCanvas->SetSortingOrder(settings.SortingOrder);
}

// Null settings skip only the analytics; the click and Back still happen, so a pop-up opened with
// invalid settings can be closed. Settings that are passed must have a Tournament.
void FinishPopUpCommon::PressButton(const TournamentUISettings* settings,
                                    TournamentsAnalytics::PopupType screen) {
  if (settings != nullptr) {
    TournamentsAnalytics::TournamentScreenAction(settings->Tournament->Name(), screen,
                                                 TournamentsAnalytics::CloseAction::ok);
  }
  if (const auto ui = UiController()) ui->RequestClickSound();
  _manager->Back();
}

void FinishPopUpCommon::CloseLater(Action onClose) {
  if (!onClose) return;
  if (const auto ui = UiController()) {
    ui->RunNextFrame(std::move(onClose));
  } else {
    // With no runner at hand the action runs at once rather than being lost.
    onClose();
  }
}

void TournamentsAwardPageView::Describe(TypeBuilder<TournamentsAwardPageView>& type) {
  type.Base<Behaviour>()
      .Field("award", &TournamentsAwardPageView::_award)
      .Field("loader", &TournamentsAwardPageView::_loader)
      .Field("starsContainer", &TournamentsAwardPageView::_starsContainer);
}

// The loader and the medal with its stars are opposites: exactly one side is active after each
// call.
void TournamentsAwardPageView::EnableLoader(bool on) {
  _loader->SetActive(on);
  _starsContainer->SetActive(!on);
  _award->Owner().SetActive(!on);
}

void TournamentsFinishedWithAward::Describe(TypeBuilder<TournamentsFinishedWithAward>& type) {
  type.Base<FinishPopUpBase<TournamentAwardPopUpSettings>>().Field("medal",
                                                                   &TournamentsFinishedWithAward::_medal);
}

void TournamentsFinishedWithAward::ShowLogic(Action onComplete) {
  FinishPopUpBase::ShowLogic(std::move(onComplete));
  _isShown = true;
  const TournamentsController* controller = TournamentsController::Instance();
  // Leaves before the loader is turned on, since no callback would come to turn it off.
  if (!IsSettingsValid() || controller == nullptr || !controller->AwardsController()) return;
  _medal->EnableLoader(true);
  const Ref<TournamentsFinishedWithAward> self(this);
  const std::shared_ptr<TournamentsAwardsController> awards = controller->AwardsController();
  awards->LoadMedalSprite(Settings->MedalId, AwardResourceType::Thumbnail,
                          [self, awards](Ref<Sprite> sprite) {
                            if (!sprite) return;
                            // The pop-up hid before the picture came, and AfterHide found no
                            // _picture to return, so the sprite is given back here.
                            if (!self || !self->_isShown) {
                              awards->UnloadMedalSprite(sprite);
                              return;
                            }
                            // Remembered so that AfterHide knows what to unload; it stays empty
                            // when no picture came.
                            self->_picture = sprite;
                            self->_medal->SetImageSprite(sprite);
                            self->_medal->EnableLoader(false);
                          });
}

void TournamentsFinishedWithAward::AfterHide() {
  _isShown = false;
  if (_picture) {
    // The image lets go of the sprite before it is unloaded, so it never points at a returned
    // picture.
    _medal->SetImageSprite(nullptr);
    if (const TournamentsController* controller = TournamentsController::Instance()) {
      controller->AwardsController()->UnloadMedalSprite(_picture);
    }
    _picture = nullptr;
  }
  // Comes last, because the base resets the settings and passes on the close action; the picture
  // is back by then.
  FinishPopUpBase::AfterHide();
}

}  // namespace plumbay
