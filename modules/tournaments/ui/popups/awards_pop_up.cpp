/*
 * Shows one page per medal and borrows each medal's picture from the awards controller while the
 * pop-up is up. WithPages builds the pages and the medal ids together; ShowLogic pairs page views
 * with ids by position and asks for the pictures; AfterHide takes them off the pages and hands
 * them back. A picture may arrive after the pop-up hid, so the load callback checks _isShown
 * before it touches a page.
 */
#include "modules/tournaments/ui/popups/awards_pop_up.h"

#include "modules/tournaments/tournaments_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"

namespace plumbay {
namespace {

using TournamentsAnalytics::CloseAction;
using TournamentsAnalytics::PopupType;

// Null when the module is absent, has no data yet, or holds a UI controller of another type;
// callers then go without the click sound.
std::shared_ptr<TournamentsUiController> UiController() {
  const TournamentsController* controller = TournamentsController::Instance();
  if (controller == nullptr || !controller->Data()) return nullptr;
  return std::dynamic_pointer_cast<TournamentsUiController>(controller->Data()->UiController);
}

std::shared_ptr<TournamentsAwardsController> Awards() {
  const TournamentsController* controller = TournamentsController::Instance();
  return controller != nullptr ? controller->AwardsController() : nullptr;
}

}  // namespace

TournamentAwardsPopUpSettings TournamentAwardsPopUpSettings::WithPages(std::vector<uint32_t> medals,
                                                                       const Ref<RectTransform>& page) {
  TournamentAwardsPopUpSettings settings;
  // Held by shared_ptr so that the address Pages names stays the same when the settings are copied
  // or moved; each copy keeps the pages alive.
  settings.BuiltPages = std::make_shared<SlidedPages>();
  // Keys run from 0 in medal order: medals {7, 9} give pages {0, page} and {1, page}, both from
  // the one template.
  for (size_t index = 0; index < medals.size(); ++index)
    settings.BuiltPages->Pages.push_back({static_cast<int>(index), page});
  settings.Pages = Ref<SlidedPages>(settings.BuiltPages.get());
  // Moved only now, because the loop above still reads its size.
  settings.Medals = std::move(medals);
  return settings;
}

// The settings check stands first, since the later terms read Settings(). An empty medal list
// counts as invalid, so neither analytics nor pictures are asked for.
bool TournamentsFinishedWithAwards::IsValid() const {
  return IsSettingsValid() && Settings().Tournament && Settings().Tournament->HasAchievements() &&
         !Settings().Medals.empty();
}

void TournamentsFinishedWithAwards::OnOpen() {
  if (!IsValid()) return;
  TournamentsAnalytics::TournamentScreen(Settings().Tournament->Name(), PopupType::tr_event_reward,
                                         Settings().Placement, "-1");
}

void TournamentsFinishedWithAwards::ShowLogic(Action onComplete) {
  TournamentsSlidedPopUpVcBase::ShowLogic(std::move(onComplete));
  // Set before any load, because a callback that finds it false gives its sprite back instead of
  // showing it.
  _isShown = true;
  const std::shared_ptr<TournamentsAwardsController> awards = Awards();
  if (!IsValid() || !awards) return;
  _pictured.clear();
  // The pages stand in the order they were made, which is the order of their keys.
  const std::vector<Ref<TournamentsAwardPageView>> pages =
      Owner().GetComponentsInChildren<TournamentsAwardPageView>();
  const std::vector<uint32_t>& medals = Settings().Medals;
  // Stops at the shorter list: three pages and two medals fill pages 0 and 1 and leave the third
  // as it was.
  for (size_t index = 0; index < pages.size() && index < medals.size(); ++index) {
    const Ref<TournamentsAwardPageView>& page = pages[index];
    page->EnableLoader(true);
    const Ref<TournamentsFinishedWithAwards> self(this);
    awards->LoadMedalSprite(medals[index], AwardResourceType::Thumbnail,
                            [self, page, awards](Ref<Sprite> sprite) {
                              // Without a picture the loader stays on and nothing has to be
                              // returned.
                              if (!sprite) return;
                              // AfterHide returns only what _pictured lists, so a picture too late
                              // to be listed goes back here.
                              if (!self || !self->_isShown || !page) {
                                awards->UnloadMedalSprite(sprite);
                                return;
                              }
                              page->SetImageSprite(sprite);
                              self->_pictured.push_back(page);
                              page->EnableLoader(false);
                            });
  }
}

void TournamentsFinishedWithAwards::AfterHide() {
  _isShown = false;
  // Copied out before the base forgets the settings; it runs last, once the pictures are returned.
  Action onClose = IsSettingsValid() ? Settings().OnClose : Action();
  // Forgetting the settings lets the pages built for this opening go.
  TournamentsSlidedPopUpVcBase::AfterHide();
  const std::shared_ptr<TournamentsAwardsController> awards = Awards();
  for (const Ref<TournamentsAwardPageView>& page : _pictured) {
    if (!page) continue;
    // Read before the image is cleared, as the page is the only holder of the sprite to unload.
    const Ref<Sprite> sprite = page->ImageSprite();
    page->SetImageSprite(nullptr);
    if (awards && sprite) awards->UnloadMedalSprite(sprite);
  }
  _pictured.clear();
  FinishPopUpCommon::CloseLater(std::move(onClose));
}

void TournamentsFinishedWithAwards::RequestButtonSound() {
  if (const auto ui = UiController()) ui->RequestClickSound();
}

void TournamentsFinishedWithAwards::ClosePopUp() {
  if (IsValid()) {
    TournamentsAnalytics::TournamentScreenAction(Settings().Tournament->Name(), PopupType::tr_event_reward,
                                                 CloseAction::collect);
  }
  SlidedPopUp::ClosePopUp();
}

void TournamentsFinishedWithAwards::SendOnBoardingStep(int stepNumber, int fromStep) {
  // Going from step 1 to 2 reports continue_ with 1, going from 2 to 1 reports back with 2;
  // staying on a step reports nothing.
  if (stepNumber == fromStep || !IsValid()) return;
  TournamentsAnalytics::TournamentScreenActionWithStep(
      Settings().Tournament->Name(), PopupType::tr_event_reward,
      fromStep < stepNumber ? CloseAction::continue_ : CloseAction::back, fromStep);
}

}  // namespace plumbay
