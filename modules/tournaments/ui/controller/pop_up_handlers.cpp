/*
 * Turns a pop-up request for the current tournament into an opened window, or into quietly
 * finishing the event when there is nothing to tell the player. Each handler checks the tournament
 * first, then asks the UI controller for the windows manager, fills the settings and opens the
 * window. A finished event reports the shown pop-up to the event controller, and the window's
 * close callback reports back there too.
 */
#include "modules/tournaments/ui/controller/pop_up_handlers.h"

#include "engine/base/format.h"
#include "modules/tournaments/controllers/event_controller.h"
#include "modules/tournaments/ui/controller/tournaments_ui_controller.h"
#include "modules/tournaments/ui/popups/awards_pop_up.h"
#include "modules/tournaments/ui/popups/finish_pop_ups.h"
#include "modules/ui_elements/windows/mirel_popup.h"
#include "modules/wrappers/help_desk/help_desk.h"

namespace plumbay {
namespace {

constexpr int HelpCenterTheme = 0;

}  // namespace

void CalibrationFinishedPopUpHandler::ProceedPopUp(const std::shared_ptr<TournamentEvent>& currentEvent) {
  if (!currentEvent->IsCalibrated() || !currentEvent->Data().NeedShowCalibration()) return;
  // Cleared before the window opens, so a second call for the same tournament stops at the check
  // above.
  currentEvent->Data().SetNeedShowCalibration(false);
  IWindowsManager* windows = _controller.WindowsManager();
  if (windows == nullptr) return;
  TournamentUISettings settings{.Tournament = currentEvent,
                                .Placement = _controller.TopScreenId(),
                                .OverrideSorting = _overrideSorting,
                                .SortingOrder = _sortingOrder};
  windows->Open<TournamentsCalibrationFinishedPopUpVc>(settings, true);
}

bool EventFinishedPopUpHandler::IsNextTimeDue(const TournamentEvent& tournament) const {
  // A player who asked for the result gets it however long ago the tournament ended.
  if (tournament.ForceShowFinishPopUp) return true;
  const int64_t sinceEnd = _controller.ServerNow() - tournament.FinishDate();
  // The limit is inclusive: 172800 seconds after the end still counts and 172801 does not. Being
  // in time is not enough, since the player must also have visited the leaderboards or scored
  // points.
  return sinceEnd <= NextTimeSeconds &&
         (tournament.Data().Progress().VisitedLeaderboards || tournament.HasPoints());
}

void EventFinishedPopUpHandler::ProceedPopUp(const std::shared_ptr<TournamentEvent>& currentEvent) {
  if (!currentEvent->IsFinished()) return;
  const std::shared_ptr<TournamentsEventController>& events = _controller.EventController();
  // Without calibration there is no result to show, so the event is finished with no window, even
  // when the pop-up was forced.
  if (!currentEvent->IsCalibrated()) {
    events->FinishEventAndClearFinishData();
    return;
  }
  IWindowsManager* windows = _controller.WindowsManager();
  if (windows == nullptr) return;
  const std::string placement = _controller.TopScreenId();
  // The close callbacks run later, so they test this reference before calling through it.
  const Ref<TournamentsEventController> eventsRef(events.get());
  TournamentEvent* tournament = currentEvent.get();
  if (currentEvent->HasAchievements()) {
    std::vector<uint32_t> medals;
    for (const AchievementInfo& achievement : currentEvent->Achievements()) {
      // Award ids arrive as text. Empty, unparsable and zero ids are skipped, so the ids "12", ""
      // and "0" leave only medal 12.
      const std::optional<uint32_t> id = ParseNumber<uint32_t>(achievement.award_id);
      if (!achievement.award_id.empty() && id && *id != 0) medals.push_back(*id);
    }
    // Achievements without one usable medal end the event here; the next-time pop-up is not
    // considered for them.
    if (medals.empty()) {
      events->FinishEventAndClearFinishData();
      return;
    }
    const Ref<RectTransform> page = _controller.AwardPageTemplate();
    // Without a page to show them on, a bundle's several awards still get the one-award pop-up.
    if (medals.size() > 1 && page) {
      TournamentAwardsPopUpSettings settings =
          TournamentAwardsPopUpSettings::WithPages(std::move(medals), page);
      settings.Tournament = currentEvent;
      settings.Placement = placement;
      settings.OnClose = [eventsRef, tournament] {
        if (eventsRef) eventsRef->OnAwardPopUpClosed(tournament);
      };
      settings.OverrideSorting = _overrideSorting;
      settings.SortingOrder = _sortingOrder;
      windows->Open<TournamentsFinishedWithAwards>(settings, true);
      events->OnEventEndedPopUpShown();
      return;
    }
    TournamentAwardPopUpSettings settings;
    settings.Tournament = currentEvent;
    settings.Placement = placement;
    settings.MedalId = medals.front();
    settings.OnClose = [eventsRef, tournament] {
      if (eventsRef) eventsRef->OnAwardPopUpClosed(tournament);
    };
    settings.OverrideSorting = _overrideSorting;
    settings.SortingOrder = _sortingOrder;
    windows->Open<TournamentsFinishedWithAward>(settings, true);
  } else if (IsNextTimeDue(*currentEvent)) {
    TournamentUISettings settings{.Tournament = currentEvent,
                                  .Placement = placement,
                                  .OnClose =
                                      [eventsRef, tournament] {
                                        if (eventsRef) eventsRef->OnNextTimePopUpClosed(tournament);
                                      },
                                  .OverrideSorting = _overrideSorting,
                                  .SortingOrder = _sortingOrder};
    windows->Open<TournamentsNextTimePopUpVc>(settings, true);
  } else {
    // Neither an award nor a timely next-time message: no window will close later to report back,
    // so the event is finished at once.
    events->FinishEventAndClearFinishData();
    return;
  }
  // Reached after the one-award and next-time windows only. The several-awards branch makes the
  // same call itself, and the silent endings have already returned.
  events->OnEventEndedPopUpShown();
}

void AlertPopUpHandler::ProceedPopUp(const std::shared_ptr<TournamentEvent>& /*currentEvent*/) {
  IWindowsManager* windows = _controller.WindowsManager();
  if (windows == nullptr) return;
  const Ref<TournamentsUiController> controller(&_controller);
  const Ref<IWindowsManager> manager(windows);
  // Shared by both buttons: the click sound first, then one step back from the popup.
  const auto close = [controller, manager] {
    if (controller) controller->RequestClickSound();
    if (manager) manager->Back();
  };
  // Stays empty for alerts that offer no help, which leaves the popup with its OK button alone.
  std::optional<MirelPopupButtonData> help;
  if (_offersHelp) {
    help = MirelPopupButtonData{"tournaments_smth_wrong_popup_button", [close, controller] {
                                  // The popup is left before the help centre is shown, so the step
                                  // back cannot hit what the help centre opens.
                                  close();
                                  if (controller && controller->HelpDesk())
                                    controller->HelpDesk()->ShowHelpCenter(HelpCenterTheme);
                                }};
  }
  MirelPopupData data(_texts.TitleKey, _texts.TextKey, _texts.ScreenId, {"tournaments_ok", close}, help);
  data.OverrideSorting = _overrideSorting;
  data.SortingOrder = _sortingOrder;
  windows->Open<MirelPopupController>(data, true);
}

}  // namespace plumbay
