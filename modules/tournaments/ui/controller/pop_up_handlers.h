// One handler per pop-up type: it decides from the tournament which window opens, with which settings. The
// alerts are the common two-button popup with tournament texts.
#pragma once

#include "modules/tournaments/model/tournament_event.h"

namespace plumbay {

class TournamentsUiController;

class PopUpTypeHandlerBase {
 public:
  PopUpTypeHandlerBase(TournamentsUiController& controller, int sortingOrder)
      : _controller(controller), _sortingOrder(sortingOrder), _overrideSorting(sortingOrder >= 0) {}
  virtual ~PopUpTypeHandlerBase() = default;

  virtual void ProceedPopUp(const std::shared_ptr<TournamentEvent>& currentEvent) = 0;

 protected:
  TournamentsUiController& _controller;  // The owner, which outlives its handlers.
  int _sortingOrder;
  bool _overrideSorting;
};

// After calibration, once for each tournament.
class CalibrationFinishedPopUpHandler : public PopUpTypeHandlerBase {
 public:
  using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
  void ProceedPopUp(const std::shared_ptr<TournamentEvent>& currentEvent) override;
};

// The end of a tournament whose final result is applied: its award, or next time, or nothing at all.
class EventFinishedPopUpHandler : public PopUpTypeHandlerBase {
 public:
  static constexpr int64_t NextTimeSeconds = 172800;  // Two days after the end.

  using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
  void ProceedPopUp(const std::shared_ptr<TournamentEvent>& currentEvent) override;

 private:
  bool IsNextTimeDue(const TournamentEvent& tournament) const;
};

// The alerts differ only in their texts and in the second button.
class AlertPopUpHandler : public PopUpTypeHandlerBase {
 public:
  struct Texts {
    std::string TitleKey, TextKey, ScreenId;
  };
  AlertPopUpHandler(TournamentsUiController& controller, int sortingOrder, Texts texts, bool offersHelp)
      : PopUpTypeHandlerBase(controller, sortingOrder), _texts(std::move(texts)), _offersHelp(offersHelp) {}

  void ProceedPopUp(const std::shared_ptr<TournamentEvent>& currentEvent) override;

 private:
  Texts _texts;
  bool _offersHelp;
};

class NoInternetPopUpHandler : public AlertPopUpHandler {
 public:
  NoInternetPopUpHandler(TournamentsUiController& controller, int sortingOrder)
      : AlertPopUpHandler(controller, sortingOrder,
                          {"tournaments_no_internet_title", "tournaments_no_internet_description",
                           "tournaments_no_internet_pop_up"},
                          false) {}
};

class LeaderboardUpdateFailPopUpHandler : public AlertPopUpHandler {
 public:
  LeaderboardUpdateFailPopUpHandler(TournamentsUiController& controller, int sortingOrder)
      : AlertPopUpHandler(
            controller, sortingOrder,
            {"tournaments_no_internet_title", "tournaments_no_internet_description_leaderboards",
             "tournaments_no_internet_pop_up"},
            false) {}
};

class SmthWrongPopUpHandler : public AlertPopUpHandler {
 public:
  SmthWrongPopUpHandler(TournamentsUiController& controller, int sortingOrder)
      : AlertPopUpHandler(controller, sortingOrder,
                          {"tournaments_smth_wrong_popup_title", "tournaments_smth_wrong_popup_text",
                           "tournaments_issue_waiting_results"},
                          true) {}
};

}  // namespace plumbay
