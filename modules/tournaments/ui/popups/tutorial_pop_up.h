// The tournament's paged pop-ups: the tutorial, and the base that sets their canvas's sorting from the
// settings. Pages come from the tournament bundle.
#pragma once

#include "engine/ui/canvas/canvas.h"
#include "modules/tournaments/model/tournament_event.h"
#include "modules/ui_elements/paged_popup/slided_pop_up.h"

namespace plumbay {

// Tournament may be empty, so the pop-ups test it before reading its name. SortingOrder counts
// only while OverrideSorting is true.
struct TournamentWithStepsSettings : PagesSettings {
  std::shared_ptr<TournamentEvent> Tournament;
  std::string Placement;
  bool OverrideSorting = false;
  int SortingOrder = 0;
};

// T must derive from TournamentWithStepsSettings because ShowLogic reads its sorting fields. A
// derived class that overrides ShowLogic has to call this one, or its canvas keeps the sorting it
// had.
template <std::derived_from<TournamentWithStepsSettings> T>
class TournamentsSlidedPopUpVcBase : public SlidedPopUpVc<T> {
 public:
  static void Describe(TypeBuilder<TournamentsSlidedPopUpVcBase>& type) {
    type.template Base<SlidedPopUp>().Field("windowCanvas", &TournamentsSlidedPopUpVcBase::_windowCanvas);
  }

 protected:
  void ShowLogic(Action onComplete) override {
    SlidedPopUp::ShowLogic(std::move(onComplete));
    // Reached after the base has begun showing; invalid settings leave the canvas untouched. The
    // this-> is needed, as the base class depends on T and its members are not found by plain
    // name.
    if (!this->IsSettingsValid()) return;
    _windowCanvas->SetOverridesSorting(this->Settings().OverrideSorting);
    if (this->Settings().OverrideSorting) _windowCanvas->SetSortingOrder(this->Settings().SortingOrder);
  }

 private:
  Ref<Canvas> _windowCanvas;
};

class TournamentsTutorialPopUpVc : public TournamentsSlidedPopUpVcBase<TournamentWithStepsSettings> {
 public:
  static void Describe(TypeBuilder<TournamentsTutorialPopUpVc>& type) {
    type.Base<TournamentsSlidedPopUpVcBase<TournamentWithStepsSettings>>();
  }

  std::string ScreenId() const override { return "tournaments_tutorial_popup"; }

 protected:
  void OnOpen() override;
  void ClosePopUp() override;
  void RequestButtonSound() override;
  void SendOnBoardingStep(int stepNumber, int fromStep) override;

 private:
  // Adds the tournament to the base's check, which must come first because Settings() is read
  // after it.
  bool IsValid() const { return IsSettingsValid() && Settings().Tournament; }
};

}  // namespace plumbay
