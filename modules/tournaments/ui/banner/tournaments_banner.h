// The tournaments banner that a host places on its screens: hidden without a visible tournament, active with
// a count-down while one runs, and a finished look after its end until the end pop-ups are through. Its view
// comes from the tournament bundle, so a new bundle changes the look without a new game.
#pragma once

#include "modules/tournaments/ui/banner/tournaments_banner_view.h"
#include "modules/ui_elements/banner/base_banner.h"

namespace plumbay {

class TournamentsBanner : public BaseBanner<TournamentsBannerView> {
 public:
  static void Describe(TypeBuilder<TournamentsBanner>& type);

  bool IsBannerAllowed() const { return _isBannerAllowed; }
  void SetBannerAllowed(bool allowed);

 protected:
  void OnStateUpdated() override;
  void OnInitialize() override;
  void OnBecomeVisible() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnFocused() override;
  void UpdateBannerState() override;
  void OnDestroyed() override;

 private:
  void Refresh();
  bool EnsureView();
  void DestroyView();
  void OnTap();
  // The view goes at once; the state too, so that the next update builds a view again.
  void OnUserChanged();

  bool _isInitialized = false;
  Ref<TournamentsController> _controller;
  bool _isBannerAllowed = true;
  bool _isSubscribed = false;
};

}  // namespace plumbay
