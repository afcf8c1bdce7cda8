// The tournaments card of the win screen: where the player stands in the current tournament. It shows one of
// three parts (calibration, the classic rows, or the animated board of the newer form), sizes itself to it,
// and tells the screen once whether its data came and whether the screen should scroll to it. Until the host
// configures it, it is a classic widget.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text/text.h"
#include "modules/tournaments/protocol/single_response.h"
#include "modules/tournaments/ui/widget/widget_animation_state.h"
#include "modules/tournaments/ui/widget/widget_states.h"
#include "modules/ui_elements/widgets/abstract_widget_controller.h"

namespace plumbay {

class TournamentsController;

enum class TournamentsWidgetScrollState { Animation = 0, NoInternet = 1, NoScroll = 2 };

class TournamentsWidgetController : public AbstractWidgetController {
 public:
  static void Describe(TypeBuilder<TournamentsWidgetController>& type);

  Ref<CanvasGroup> Group() const override { return _rootCanvasGroup; }
  Ref<RectTransform> ContentParent() const override { return _rootBannerRect; }

  void Init() override;
  void SetWidgetConfiguration(bool isNewWidget, bool isPlayAnimation, LeaderboardType type);
  void Subscribe() override;
  void Unsubscribe() override;
  void Show() override;
  void Hide() override;
  // An active tournament that the player may see.
  bool GetWidgetStateOnShow() const override;
  void TryPlayAnimation();
  void UpdateTournamentStats();

  bool IsManagerEnabled() const;
  bool IsLoadedDataTournament() const { return _isDataLoaded; }
  TournamentsWidgetScrollState WidgetScrollState() const { return _scrollState; }
  const Ref<Button>& SeeAllButton() const { return _seeAllButton; }
  const Ref<Text>& TitleText() const { return _titleText; }
  const Ref<WidgetCalibrationState>& CalibrationState() const { return _calibrationState; }
  const Ref<WidgetActiveState>& ActiveState() const { return _activeState; }
  const Ref<WidgetAnimationState>& AnimationState() const { return _animationState; }

  Event<> OnWidgetStateChanged;
  Event<bool> OnAnimatingStateChanged;
  Event<TournamentsWidgetScrollState> OnTournamentDataLoaded;
  // Whether the win screen should scroll to the widget.
  Event<bool> OnEndStateChanged;

 protected:
  void OnDestroyed() override;

 private:
  ITournamentsWidgetState& ChooseState(const TournamentEvent& tournament);
  void SetHeight(const ITournamentsWidgetState& state);
  void ReportLoadedData();
  void OnSeeAllClicked();
  void OnTournamentUpdated() { UpdateTournamentStats(); }
  void OnAnimating(bool animating);
  void OnEnd(bool scrollToWidget) { OnEndStateChanged(scrollToWidget); }
  void StopListening();

  Ref<CanvasGroup> _rootCanvasGroup;
  Ref<RectTransform> _rootRect;
  Ref<RectTransform> _rootBannerRect;
  Ref<LayoutElement> _layoutElement;
  Ref<Button> _seeAllButton;
  Ref<Text> _titleText;
  Ref<Text> _retryText;
  std::vector<Ref<LayoutElement>> _baseLayoutElements;  // The card's fixed rows.
  Ref<WidgetCalibrationState> _calibrationState;
  Ref<WidgetActiveState> _activeState;
  Ref<WidgetAnimationState> _animationState;

  Ref<TournamentsController> _controller;
  std::shared_ptr<ILocalizationController> _localization;
  bool _isSubscribedToUpdates = false;
  bool _isDataLoaded = false;
  bool _isNewWidget = false;
  bool _isPlayAnimation = false;
  LeaderboardType _type = LeaderboardType::None;
  TournamentsWidgetScrollState _scrollState = TournamentsWidgetScrollState::NoScroll;
};

}  // namespace plumbay
