// The win screen's objects and their motions. Its show is not over until the feature widgets have appeared,
// which is what keeps the buttons and the back key dead until then.
#pragma once

#include "game/screens/win/win_screen_settings.h"
#include "modules/ui/windows/window_view.h"

namespace plumbay {

class ButtonsController;
class CanvasGroup;
class ILocalizationController;
class HorizontalLayoutGroup;
class Image;
class LayoutElement;
class LocalizedTextField;
class MultiplayerResultWidget;
class ParticleSystemScaleSetter;
class Text;
class VerticalLayoutGroup;

class WinScreenView : public AbstractWindowView, public IShowAnimation {
 public:
  static void Describe(TypeBuilder<WinScreenView>& type);

  using AbstractWindowView::Init;
  void Init(const WinScreenSettings& settings);
  // They stay invisible until the win animation.
  void CreateButtons(const std::vector<ButtonConfig>& buttonsConfig);
  void SubscribeButtons();

  // In the order of a showing. Against the bot there is no opening fade, and no picture.
  void PlayShow(Action showLogic, Action onComplete) override;
  void SetViewBeforeAnimation();
  void WinScreenAnimation(Action onDone);
  void GameFieldScaleAnimation(Action onDone);
  void ShowWinAnimationMulti(const ILocalizationController& localization);
  Routine ShowWidgetsAnimationRoutine(WidgetAdapters widgets);
  bool IsAnimationFinished() const { return _animationsPlayed; }

  // The fade before a button's action.
  void PlayHide(Action onDone);
  // The confetti is drawn over every window: once another opens over the screen or the screen loses the
  // input, none falls on it until the next showing.
  void EndConfetti();

 private:
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  void OnUnsubscribe() override;
  void OnDestroyed() override;

  void SetTitle();
  void InitializeWidgets();
  // The cards go beside the picture where the screen is wider than high, since below it they would reach
  // the buttons.
  void ArrangeBody(bool isLandscape);
  void AdoptPicture(RectTransform& picture);
  Sequence NewWinSequence();
  void JoinReveal(const Sequence& sequence);
  void SetViewAfterWinAnimation();
  void PlayParticles();

  Ref<RectTransform> _windowParentRectTransform;
  Ref<VerticalLayoutGroup> _scrollLayoutGroup;
  Ref<VerticalLayoutGroup> _body;
  Ref<HorizontalLayoutGroup> _bodyRow;
  Ref<Image> _fade;
  Ref<Text> _titleCongratulations;
  Ref<LocalizedTextField> _localizedTitle;
  Ref<CanvasGroup> _raysCanvasGroup;
  Ref<RectTransform> _widgetContainer, _widgetEmptySpaceTemplate, _widgetContainerTemplate;
  Ref<ButtonsController> _buttonsController;
  Ref<CanvasGroup> _buttonsCanvasGroup;
  Ref<ParticleSystemScaleSetter> _particlesTemplate;
  Ref<LayoutElement> _levelContainer;      // Holds the picture or the result.
  Ref<RectTransform> _levelPreviewParent;  // Where the picture comes to rest.
  Ref<CanvasGroup> _shadow;
  Ref<MultiplayerResultWidget> _multiplayerResultWidgetTemplate;

  WinScreenSettings _settings;
  bool _animationsPlayed = false;
  Action _onShowAnimationComplete;
  Tween _winAnimationSequence;
  Ref<ParticleSystemScaleSetter> _particlesInstance;
  bool _isConfettiOver = false;
};

}  // namespace plumbay
