// The head-up display over the board. It has no background, and only its buttons can be touched. Its layout
// reserves areas for the board and the hands, which the cameras are fitted to.
#pragma once

#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "game/rules/players.h"
#include "modules/ui/windows/window_view.h"

namespace plumbay {

class CanvasGroup;
class CounterBadge;
class GameInterAnimations;
class GoalAchievedWindow;
class ILocalizationController;
class Image;
class LayoutElement;
class MirelButton;
class ScoresWidget;
class ScoresWidgetProvider;
class WinScreenField;

class GameWindowView : public AbstractWindowView, public IShowAnimation {
 public:
  static void Describe(TypeBuilder<GameWindowView>& type);

  // Builds the scores widget and the layout for that mode.
  void Initialize(const ILocalizationController& localization, std::shared_ptr<IScoresManager> scores,
                  PlayerModeType mode);

  // In shares of the screen, from its bottom left. Each is measured once for each shape of the screen, as a
  // level opened at that shape measures it.
  Rect GetFieldRect() { return MeasureOnce(_fieldRect, *_fieldRectTransform); }
  Rect GetHandRect() { return MeasureOnce(_handRect, *_playerHandRectTransform); }
  Rect GetBotHandRect() { return MeasureOnce(_botHandRect, *_botHandRectTransform); }

  // The same, but from the top left, and measured anew.
  Rect GetAdsBannerNormalizedRect() const;
  // A tablet's slot keeps the height of its template.
  void UpdateBannerHeight(int pixels);

  void SubscribeButtons(Action onBack, Action onSettings);
  // The scores stop following the game too.
  void UnsubscribeButtons();
  void SetUnreadMessageCount(int count);
  void SetHudEnabled(bool isEnabled);
  Sequence HighlightPlayer(PlayerType playerType);

  void PlayShow(Action showLogic, Action onComplete) override;
  // These two leave the screen covered.
  void PlayHide(Action onComplete);
  Routine PlayWhiteFadeIn();

  Routine ShowNoMoreMovesPopup();
  void HideNoMoreMovesPopup();
  void PlayProgressBarFadeAnimation(Action onDone);
  Routine PlayProgressBarWinAnimation(WinnerType winner);
  Routine ShowGoalAchievedWindow(std::string targetScore);
  void HideGoalAchievedWindow();
  // Beside this window, like the goal window.
  Ref<WinScreenField> CreateBoardPicture() const;
  void ShowGameInterAnimation(Action onFinished);

 private:
  void Init() override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;

  void InitializePlayerMode(PlayerModeType mode);
  void SetupFieldRectOffsets(PlayerModeType mode);
  RectTransform& CanvasRect() const;
  // What a phone's banner slot is sized to before the banner's own height is known.
  float FirstBannerHeight() const;
  Rect Measure(const RectTransform& area) const;
  Rect MeasureOnce(std::optional<Rect>& cache, const RectTransform& area) const;
  ValueTween<float> FadeOverlay(float from, float to, float seconds);

  Ref<MirelButton> _back, _settings;
  Ref<CounterBadge> _unreadCounter;
  Ref<Image> _bgScreen;  // The overlay of every fade.
  Ref<SceneObject> _emptySpaceForSingle;
  Ref<RectTransform> _botHandRectTransform, _playerHandRectTransform, _fieldRectTransform;
  float _offsetHeightSingle = 0, _offsetHeightMulti = 0;
  Ref<GoalAchievedWindow> _goalAchievedWindowTemplate;
  Ref<WinScreenField> _boardPictureTemplate;
  Ref<CanvasGroup> _noMoreMovesPopupCanvasGroup;
  Ref<LayoutElement> _scoresContainer;
  Ref<ScoresWidgetProvider> _scoresWidgetProvider;
  LazyRef<GameInterAnimations> _gameInterAnimationsTemplate;
  Ref<LayoutElement> _bannerElement;
  Ref<CanvasGroup> _hudCanvasGroup;

  Ref<GameInterAnimations> _gameInterAnimations;
  Ref<GoalAchievedWindow> _goalAchievedWindow;
  Ref<ScoresWidget> _scoresWidget;
  Tween _overlayFade;
  std::optional<Rect> _fieldRect, _handRect, _botHandRect;
};

}  // namespace plumbay
