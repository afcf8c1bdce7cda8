/*
 * Covers the menu with a full fade image and clears it when the menu appears, or does the reverse
 * before a button's action. Both directions share Fade, which differs only in its start and end
 * alpha.
 */
#include "game/screens/menu/main_menu_window_view.h"

namespace plumbay {
namespace {

constexpr float ShowHideFadeDuration = 0.1f;

}  // namespace

void MainMenuWindowView::Describe(TypeBuilder<MainMenuWindowView>& type) {
  type.Base<AbstractWindowView>()
      .Field("buttonsController", &MainMenuWindowView::_buttonsController)
      .Field("settingsButton", &MainMenuWindowView::_settingsButton)
      .Field("unreadBadge", &MainMenuWindowView::_unreadBadge)
      .Field("fadeImage", &MainMenuWindowView::_fadeImage);
}

void MainMenuWindowView::PlayShow(Action showLogic, Action onComplete) {
  // The content is made ready before the cover starts to clear.
  showLogic();
  Fade(1, 0, std::move(onComplete));
}

void MainMenuWindowView::OnUnsubscribe() {
  _buttonsController->Unsubscribe();
  _settingsButton->UnsubscribeAll();
}

// The image is active only while it fades, and it is switched off before onComplete runs, so the
// callback finds the pointer free again.
void MainMenuWindowView::Fade(float from, float to, Action onComplete) {
  _fadeImage->Owner().SetActive(true);
  _fadeImage->SetAlpha(from);
  _fadeImage->FadeTo(to, ShowHideFadeDuration).SetEase(Ease::Linear).OnComplete([this, onComplete] {
    _fadeImage->Owner().SetActive(false);
    onComplete();
  });
}

}  // namespace plumbay
