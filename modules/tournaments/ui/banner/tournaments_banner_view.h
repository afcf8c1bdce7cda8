// What the tournament banner shows, made from the bundle's template under the banner: the time left, the
// player's total, a badge when the place changed since the last visit, and a finished look after the end.
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/tournaments/ui/banner/banner_timer_fitter.h"
#include "modules/tournaments/ui/count_down.h"
#include "modules/tournaments/util/formatter_utils.h"

namespace plumbay {

class TournamentsController;

class TournamentsBannerView : public UiComponent {
 public:
  static void Describe(TypeBuilder<TournamentsBannerView>& type);

  virtual std::string GetBannerTypeString() const { return "Default"; }
  virtual void SetTimerSize() {}

  // Only the first call counts.
  void Initialize(Ref<TournamentsController> controller);
  void Subscribe(Action tap);
  void Unsubscribe();
  void UpdateDescription();
  void UpdateBadge();
  void StartTimer();
  void StopTimer() { _timer.Stop(); }
  void ResetTimer();
  void EnableActiveState(bool active);
  void EnableAdditionalDescription(bool enabled);

  std::string EventId;

 protected:
  void OnDestroyed() override { StopTimer(); }

 private:
  Ref<Button> _button;
  Ref<SceneObject> _descriptionAdditional;
  Ref<Text> _description;
  Ref<SceneObject> _timerTextContainer;
  Ref<Text> _timerText;
  Ref<SceneObject> _badgeContainer;
  Ref<SceneObject> _activeState;
  Ref<SceneObject> _finishedState;

  Ref<TournamentsController> _controller;
  std::shared_ptr<FormatterUtils> _formatter;
  TournamentCountDown _timer;  // On the shared runner, which outlives the view: stopped with it.
};

// The round variant, whose time is kept to a width.
class TournamentsBannerRoundView : public TournamentsBannerView {
 public:
  static void Describe(TypeBuilder<TournamentsBannerRoundView>& type) {
    type.Base<TournamentsBannerView>().Field("timerFitter", &TournamentsBannerRoundView::_timerFitter);
  }

  std::string GetBannerTypeString() const override { return "Round"; }
  void SetTimerSize() override { _timerFitter->Apply(); }

 private:
  Ref<TournamentBannerTimerSizeFitter> _timerFitter;
};

}  // namespace plumbay
