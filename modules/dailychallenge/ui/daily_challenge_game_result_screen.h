// What the three screens that close a daily level share: the star or picture over rays in a scrolling
// column, the widgets the game lends under the result, confetti, and the way back to the calendar.
//
// The window is its own show and hide animation. Its first show fades the foreground away, brings in the
// rays and lets the widgets rise one after another; later shows (a window above it closed) only restore it.
// A hide by the collect button or the back key fades the screen out for 0.8 s before the calendar opens, so
// that the calendar's star flight starts where the star was. Every frame the column's edge gradients follow
// the scroll, the rays fade as the star leaves its place, and the star shrinks as it passes under the top.
// The window's canvas is measured in points; the rays' fade and the star's shrink count in steps of
// `UnitPoints`, as the edge gradients do.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/render/components/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/service.h"
#include "modules/ui/windows/window_view_controller.h"
#include "modules/ui_elements/widgets/abstract_widget_controller.h"

namespace plumbay {

class DailyChallengeController;
class DailyChallengeSoundController;
class DailyChallengeWinScreenDynamicEmptySpace;
class DailyChallengeWinScreenWidgetsDependentLayoutElement;
class IDailyChallengeAppStateSender;
class ILocalizationController;
class SafeAreaBase;

struct DailyChallengeGameResultScreenSettings {
  // With the star's lower-left and upper-right viewport corners.
  using CalendarCallback = std::function<void(std::array<Vector2, 2>)>;

  DailyChallengeGameResultScreenSettings() = default;
  DailyChallengeGameResultScreenSettings(DateTime month, CalendarCallback onOpenDailyChallengeCalendar,
                                         float progress, std::vector<Ref<AbstractWidgetController>> widgets,
                                         bool needParticles = true, bool needHideAnimation = true,
                                         bool needFadeOnStart = true)
      : Month(month),
        OnOpenDailyChallengeCalendar(std::move(onOpenDailyChallengeCalendar)),
        Progress(progress),
        NeedParticles(needParticles),
        NeedHideAnimation(needHideAnimation),
        NeedFadeOnStart(needFadeOnStart),
        Widgets(std::move(widgets)) {}

  DateTime Month;  // The day that was played.
  CalendarCallback OnOpenDailyChallengeCalendar;
  // How far the star is filled: a won level's is whole.
  float Progress = 1;
  // Confetti and the cup's fanfare; the lose screen has neither.
  bool NeedParticles = true;
  // Whether the collect button fades the screen out before the calendar opens.
  bool NeedHideAnimation = true;
  bool NeedFadeOnStart = true;
  // Templates of the game's widgets, shown under the result in this order.
  std::vector<Ref<AbstractWidgetController>> Widgets;
};

class DailyChallengeGameResultScreen : public AbstractWindowViewController,
                                       public IShowAnimation,
                                       public IHideAnimation {
 public:
  static void Describe(TypeBuilder<DailyChallengeGameResultScreen>& type);

  // One step of the rays' fade and of the star's shrink, in points.
  static constexpr float UnitPoints = 100;

  // Floor of the progress in percent, within 0..100.
  static int PercentOf(float progress);
  // Top and bottom alpha for content of that height scrolled to `position` (1 at the top); none when the
  // content fits the viewport and nothing scrolls.
  static std::optional<std::array<float, 2>> CalculateScrollGradientsAlpha(float contentHeight,
                                                                           float viewportHeight,
                                                                           float position);
  // The rays' alpha once the star has moved that many units from where the show left it.
  static float CalculateRaysAlpha(float startY, float currentY);
  // The star's scale while its frame's bottom lies that many units below the column's top.
  static float CalculateLevelPreviewScale(float topY, float frameBottomY, float frameHeight);

  void PlayShow(Action showLogic, Action onComplete) override;
  void PlayHide(Action hideLogic, Action onComplete) override;

  // The collect button: back to the calendar, through the hide animation.
  virtual void NextLevel();
  virtual void OnBack();
  virtual std::array<Vector2, 2> GetStarRectTransformCorners() const;
  void CloseAllParticles();
  std::optional<std::vector<std::string>> GetWidgetsForAnalytics() const;

  const std::vector<Ref<AbstractWidgetController>>& Widgets() const { return _widgetsList; }
  const std::vector<Ref<LayoutElement>>& EmptySpaces() const { return _emptySpaces; }
  bool IsHiding() const { return _hideSequence.IsActive(); }
  bool IsShowingWidgets() const { return _widgetShowSequence.IsActive(); }

 protected:
  // Keeps the settings, of whichever kind, and drops the widgets of an earlier opening.
  void Store(std::shared_ptr<const DailyChallengeGameResultScreenSettings> settings,
             bool clearWidgets = true);
  const DailyChallengeGameResultScreenSettings* Settings() const { return _settings.get(); }
  virtual void UpdateWidgetLayout(bool hasWidgets);
  virtual void UpdateDynamicEmptySpace();
  virtual void OnHidden();
  virtual void KillAllSequences();
  virtual void ClearWidgets();
  virtual void UpdateWidgets(const DailyChallengeGameResultScreenSettings& settings);

  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnUnload() override;
  void OnOrientationChanged(MirelScreenOrientation orientation) override;
  void ShowLogic(Action onComplete) override;
  void HideLogic(Action onComplete) override;
  void OnDestroyed() override;
  void OnUpdate() override;
  void ApplyLocalization(const std::string& languageCode) override;

  void KillWidgetShowSequence();
  void KillHideSequence();
  void KillShowSequence();
  void StartParticleFade(float pause, float duration);
  Routine FadeForParticleSystem(float pause, float duration, Action onComplete);
  void SetParticlesAlpha(float alpha);
  void OpenCalendarFromStar() const;
  // Viewport corners, lower left and upper right.
  std::array<Vector2, 2> CornersOf(const RectTransform& rect) const;

  std::string Localized(std::string_view key) const;
  // Shaped for Arabic, as the localization says.
  std::string Shaped(std::string text) const;
  // The texts as written, before a wrapped Arabic one has its lines put in reading order.
  void SetTexts(std::string title, std::string description);

  Ref<Text> _title, _description;
  Ref<Button> _buttonCollect;
  Ref<Image> _progressBar;
  Ref<RectTransform> _progressBarRect;
  Service<DailyChallengeController> _dailyChallengeController;
  Service<IDailyChallengeAppStateSender> _sender;
  Service<DailyChallengeSoundController> _soundController;
  Service<ILocalizationController> _localizationProvider;
  bool _isOkButtonClicked = false;

 private:
  void ShowFirstTime();
  void RestoreShown();
  void ShowWidgetsAnimation();
  Ref<SceneObject> MakeTabletWidgetRow(const Ref<SceneObject>& content);
  void OnWidgetStateChanged();
  void RebuildContent() const;
  void UpdateScrollGradients();
  void UpdateRaysAlpha();
  void UpdateLevelPreviewScale();
  void UpdateRaysPosition();
  void PlaceRaysOnStar();
  float Units(float worldDistance) const;
  void FixArabicLines() const;
  Routine FixArabicLinesLater();

  Ref<SceneObject> _particles;
  std::vector<Ref<Graphic>> _hiddenElements;
  Ref<ParticleSystem> _particlesConfetti;
  std::vector<Ref<ParticleSystem>> _particlesFlares;
  std::vector<Ref<SafeAreaBase>> _safeAreas;
  Ref<ScrollView> _scrollRect;
  Ref<VerticalLayoutGroup> _scrollLayoutGroup;
  Ref<RectTransform> _windowParentRectTransform;
  Ref<CanvasGroup> _topGradientCanvasGroup, _bottomGradientCanvasGroup;
  Ref<LayoutElement> _emptySpaceTemplate;
  Ref<RectTransform> _levelPreviewFrame;
  std::vector<Ref<Image>> _rays;
  Ref<RectTransform> _raysParentTransform;
  Ref<RectTransform> _levelPreviewTransform;
  Ref<Image> _foregroundFadeImage;
  Ref<ContentSizeFitter> _contentSizeFitter;
  std::vector<Ref<DailyChallengeWinScreenDynamicEmptySpace>> _dynamicEmptySpaces;
  std::vector<Ref<DailyChallengeWinScreenWidgetsDependentLayoutElement>> _widgetsDependentLayoutElements;

  std::shared_ptr<const DailyChallengeGameResultScreenSettings> _settings;
  bool _needPlayShowAnimation = true;
  float _cachedRaysAlpha = -1;
  float _topScrollPosition = 0;
  float _raysParentStartPositionY = 0;
  std::optional<Vector3> _startStarPosition;
  Sequence _showSequence, _hideSequence, _widgetShowSequence;
  RoutineHandle _fadeParticlesRoutine;
  std::vector<Ref<AbstractWidgetController>> _widgetsList;
  std::vector<Ref<LayoutElement>> _emptySpaces;
  std::vector<Ref<SceneObject>> _widgetRows;  // Tablets only.
  std::string _titleText, _descriptionText;
};

}  // namespace plumbay
