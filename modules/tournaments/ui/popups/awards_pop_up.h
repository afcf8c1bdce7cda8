// The end pop-up of a tournament that gave several awards: one page per award, each with its medal behind a
// loader until the picture came, and the last page's button collects them. Its pages are built for each
// opening and go when it hid.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite.h"
#include "modules/tournaments/ui/popups/finish_pop_ups.h"
#include "modules/tournaments/ui/popups/tutorial_pop_up.h"

namespace plumbay {

struct TournamentAwardsPopUpSettings : TournamentWithStepsSettings {
  std::vector<uint32_t> Medals;  // Award ids, one per page in order.
  Action OnClose;
  std::shared_ptr<SlidedPages> BuiltPages;  // What Pages names, owned here.

  // One page per medal from the page template; the pages are the settings' own.
  static TournamentAwardsPopUpSettings WithPages(std::vector<uint32_t> medals,
                                                 const Ref<RectTransform>& page);
};

class TournamentsFinishedWithAwards : public TournamentsSlidedPopUpVcBase<TournamentAwardsPopUpSettings> {
 public:
  static void Describe(TypeBuilder<TournamentsFinishedWithAwards>& type) {
    type.Base<TournamentsSlidedPopUpVcBase<TournamentAwardsPopUpSettings>>();
  }

  std::string ScreenId() const override { return "tournaments_finish_awards"; }

 protected:
  void OnOpen() override;
  void ShowLogic(Action onComplete) override;
  void AfterHide() override;
  void ClosePopUp() override;
  void RequestButtonSound() override;
  void SendOnBoardingStep(int stepNumber, int fromStep) override;

 private:
  bool IsValid() const;

  // The pages whose medal got its picture, lent by the awards controller until the pop-up hid.
  std::vector<Ref<TournamentsAwardPageView>> _pictured;
  bool _isShown = false;
};

}  // namespace plumbay
