/*
 * Builds one card of the pager from its stage's levels, then runs the card's fades, level counter,
 * finished-postcard animation and win tween. Initialize comes first: it sorts the card into
 * playing, complete or locked, and that state later decides whether Resize and SetupAnimation do
 * anything. Only a playing card gets level cells, laid out in a square grid. Each tween is kept in
 * a member, so that a newer request or the card's destruction can end it.
 */
#include "modules/liveops/ui/postcard/postcard_stage_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/event/live_ops_event.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/ui/postcard/postcard_level_view.h"

namespace plumbay {
namespace {

constexpr float FadeSeconds = 0.33F;
// A card faded out stays faintly visible instead of vanishing.
constexpr float HiddenCardAlpha = 0.2F;
constexpr float PostcardFadeSeconds = 0.5F;
// The scale the card shrinks to, not the amount taken off: 0.4 of full size.
constexpr float WinShrink = 0.4F;
constexpr float WinShrinkSeconds = 0.33F;
constexpr float WinGrowSeconds = 0.5F;

// Only the digits are shaped here; the translated mask around them is used as it comes.
std::string Shaped(int number) {
  const std::string text = Format("{0}", number);
  return LiveOpsLocalization::IsArabic() ? LiveOpsLocalization::FixArabic(text) : text;
}

}  // namespace

void PostcardStageCounter::Describe(TypeBuilder<PostcardStageCounter>& type) {
  using Self = PostcardStageCounter;
  type.Base<Behaviour>()
      .Field("levelsCountPanel", &Self::levelsCountPanel)
      .Field("levelsCount", &Self::levelsCount)
      .OptionalField("counterCanvasGroup", &Self::_counterCanvasGroup);
}

void PostcardStageCounter::Activate(int solved, int total) {
  SetActiveState(true);
  SetupCountProgress(solved, total);
}

void PostcardStageCounter::SetActiveState(bool active) { levelsCountPanel->SetActive(active); }

// An empty translation falls back to "{0}/{1}", and so does a mask that fails to format, so a bad
// translation still shows the numbers: 3 of 9 gives "3/9".
void PostcardStageCounter::SetupCountProgress(int count, int from) {
  const std::string mask = LiveOpsLocalization::GetTranslation(LiveOpsLKeys::liveops_postcard_progress);
  const FormatResult text = TryFormat(mask.empty() ? "{0}/{1}" : mask, Shaped(count), Shaped(from));
  levelsCount->SetText(text ? text.Text : Format("{0}/{1}", Shaped(count), Shaped(from)));
}

void PostcardStageCounter::SetupAlphaToCounter(bool isShow, bool withAnimation) {
  if (!_counterCanvasGroup) return;
  // A fade still running would go on writing its own alpha over the one set below, so it is ended
  // first, even when the new value is applied at once.
  _tween.Kill(Finish::Complete);
  const float alpha = isShow ? 1.0F : 0.0F;
  if (!withAnimation) {
    _counterCanvasGroup->SetAlpha(alpha);
    return;
  }
  _tween = _counterCanvasGroup->FadeTo(alpha, FadeSeconds).SetEase(Ease::OutQuad).SetUnscaled();
}

void LiveOpsPostcardAnimationBase::Describe(TypeBuilder<LiveOpsPostcardAnimationBase>& type) {
  type.Base<Behaviour>();
}

void LiveOpsPostcardAnimationMock::Describe(TypeBuilder<LiveOpsPostcardAnimationMock>& type) {
  type.Base<LiveOpsPostcardAnimationBase>().Field("postcard", &LiveOpsPostcardAnimationMock::_postcard);
}

// The loop has no end, so the flag keeps a second call from starting another tween on the same
// picture. Each round fades from the present colour to alpha 0, then restarts from the beginning.
void LiveOpsPostcardAnimationMock::StartAnimation() {
  if (_isPlaying) return;
  _isPlaying = true;
  _tween = Tweens::Property(*_postcard, &Graphic::GetColor, &Graphic::SetColor,
                            _postcard->GetColor().WithAlpha(0), PostcardFadeSeconds)
               .SetEase(Ease::InOutBack)
               .SetLoops(Endless, Loop::Restart)
               .SetUnscaled();
}

void LiveOpsPostcardAnimationMock::StopAnimation() {
  if (!_isPlaying) return;
  _isPlaying = false;
  // Killing the tween leaves the picture at whatever alpha it had reached, so full alpha is put
  // back afterwards, not before.
  _tween.Kill();
  _postcard->SetColor(_postcard->GetColor().WithAlpha(1));
}

void PostcardStageView::Describe(TypeBuilder<PostcardStageView>& type) {
  using Self = PostcardStageView;
  type.Base<Behaviour>()
      .Field("winAnimationRoot", &Self::_winAnimationRoot)
      .Field("cardLockedGO", &Self::cardLockedGO)
      .Field("cardUnlockedGO", &Self::cardUnlockedGO)
      .Field("levelImage", &Self::levelImage)
      .Field("gridLayout", &Self::gridLayout)
      .Field("gridLayoutRectTransform", &Self::gridLayoutRectTransform)
      .Field("postcardLevelViewTemplate", &Self::_postcardLevelViewTemplate)
      .Field("counter", &Self::_counter)
      .Field("canvasGroup", &Self::_canvasGroup)
      .OptionalField("postcardAnimation", &Self::_postcardAnimation)
      .OptionalField("missClickButton", &Self::_missClickButton);
}

// Returns the cell of the first unfinished level when the card is playable; null for a complete or
// locked card, and also for a playable one with every level solved.
Ref<PostcardLevelView> PostcardStageView::Initialize(
    const Ref<plumbay::LiveOpsController>& controller, const std::vector<LiveOpsLevel>& stageLevels,
    const LiveOpsEvent& gameEvent, int stageNumber,
    const std::function<void(PostcardLevelView&)>& onLevelClick, const Action& onMissClick,
    bool alreadySelected, float cardSize) {
  _liveOpsController = controller;
  if (_missClickButton && onMissClick) _missClick = _missClickButton->Clicked.Connect(onMissClick);
  // The award is asked for by a number one higher than the stage number that is compared with
  // EventStage below.
  levelImage->SetSprite(controller ? controller->GetCustomAward(stageNumber + 1) : nullptr);
  if (_postcardAnimation) _postcardAnimation->Initialize(controller, stageNumber);
  const int total = static_cast<int>(stageLevels.size());
  const int solved = GetSolvedCount(stageLevels, total);
  const int eventStage = gameEvent.Progress()->EventStage;
  // The event's own stage is always playable. A later one is too, as long as alreadySelected is
  // false: with EventStage 2, stage 3 opens when it is false and goes on to the solved check when
  // it is true. Stage 1 goes on to that check either way.
  if (stageNumber == eventStage || (!alreadySelected && eventStage < stageNumber)) {
    return ConfigurePlayable(stageLevels, solved, onLevelClick, cardSize);
  }
  // A stage with no levels counts as complete here, since 0 equals 0.
  if (solved == total) {
    ConfigureComplete(total, total);
  } else {
    ConfigureLocked();
  }
  return nullptr;
}

Ref<PostcardLevelView> PostcardStageView::ConfigurePlayable(
    const std::vector<LiveOpsLevel>& levels, int solved,
    const std::function<void(PostcardLevelView&)>& onLevelClick, float cardSize) {
  _state = StageState::Playing;
  _counter->Activate(solved, static_cast<int>(levels.size()));
  cardLockedGO->SetActive(false);
  cardUnlockedGO->SetActive(true);
  Ref<PostcardLevelView> chosen;
  for (const LiveOpsLevel& level : levels) {
    const Ref<PostcardLevelView> cell = Instantiate(_postcardLevelViewTemplate, &gridLayout->Owner());
    cell->Owner().SetActive(true);
    // The name is made before the cell joins the list, hence the added one: the first cell is
    // level_1.
    cell->Owner().SetName(Format("level_{0}", _levelViews.size() + 1));
    cell->Initialize(level, this, onLevelClick);
    _levelViews.push_back(cell);
    if (!chosen && level.State != LiveOpsLevelState::Complete) chosen = cell;
  }
  // Must follow the loop, because the cell size depends on how many cells there are.
  ConfigureLevelsLayout(cardSize);
  return chosen;
}

void PostcardStageView::ConfigureComplete(int solved, int total) {
  _state = StageState::Complete;
  _counter->Activate(solved, total);
  cardLockedGO->SetActive(false);
  cardUnlockedGO->SetActive(true);
}

void PostcardStageView::ConfigureLocked() {
  _state = StageState::Locked;
  _counter->SetActiveState(false);
  cardLockedGO->SetActive(true);
  cardUnlockedGO->SetActive(false);
}

// Cells share a square grid, so a side holds the square root of the count and whole rows come out
// only for square counts. With 9 cells, a 314 card, size deltas of 0 and -20, spacing 4 and
// padding 5 on each edge, 286 is available and each cell is (286 - 10) / 3 = 92 wide. Height
// starts from the same width figure, as the card is square.
void PostcardStageView::ConfigureLevelsLayout(float cardSize) {
  const auto count = static_cast<float>(_levelViews.size());
  // Without cells the side would be 0 and the divisions below would have no meaning.
  if (count == 0) return;
  const float side = std::sqrt(count);
  const Ref<RectTransform> face = cardUnlockedGO->GetComponent<RectTransform>();
  const float available = (face ? face->SizeDelta().x : 0) + cardSize +
                          gridLayoutRectTransform->SizeDelta().x - (side - 1) * gridLayout->Spacing().x;
  const Insets& padding = gridLayout->Padding();
  const float width = (available - (padding.Left + padding.Right)) / side;
  const float height = (available - (padding.Top + padding.Bottom)) / side;
  gridLayout->SetCellSize({width, height});
  for (const Ref<PostcardLevelView>& cell : _levelViews) cell->Resize(width, height);
}

// Complete and locked cards have no cells to lay out, so a new size changes nothing here.
void PostcardStageView::Resize(float cardSize) {
  if (_state == StageState::Playing) ConfigureLevelsLayout(cardSize);
}

void PostcardStageView::SetUpAlpha(bool isShow) {
  // Completing the old fade puts the alpha at its end value, so the comparison below sees where
  // the card was heading, not a point midway. Asking twice for the same state thus starts no
  // second fade.
  _tween.Kill(Finish::Complete);
  // Touches switch at once, without waiting for the fade.
  _canvasGroup->SetBlocksRaycasts(isShow);
  const float alpha = isShow ? 1.0F : HiddenCardAlpha;
  if (_canvasGroup->Alpha() == alpha) return;
  _tween = _canvasGroup->FadeTo(alpha, FadeSeconds).SetEase(Ease::OutQuad).SetUnscaled();
}

void PostcardStageView::SetupAlphaToCounter(bool isShow, bool withAnimation) {
  _counter->SetupAlphaToCounter(isShow, withAnimation);
}

void PostcardStageView::SetupAnimation(bool isShow) {
  if (_state != StageState::Complete) return;
  if (isShow) {
    StartAnimation();
  } else {
    StopAnimation();
  }
}

void PostcardStageView::StartAnimation() {
  if (_postcardAnimation) _postcardAnimation->StartAnimation();
}

void PostcardStageView::StopAnimation() {
  if (_postcardAnimation) _postcardAnimation->StopAnimation();
}

// Waits for the delay from the settings, or not at all without them, then shrinks and grows back:
// 0.33 + 0.5 = 0.83 seconds after the delay. Unscaled time keeps it independent of the game's time
// scale.
void PostcardStageView::StartWinAnimation(Action onAnimationFinished) {
  const float delay = _liveOpsController && _liveOpsController->Settings()
                          ? _liveOpsController->Settings()->PostcardWinDelay()
                          : 0.0F;
  SceneObject& root = _winAnimationRoot->Owner();
  _winSequence = Tweens::NewSequence(this).SetEase(Ease::Linear).SetUnscaled().InFixedSteps();
  if (delay > 0) _winSequence.AppendInterval(delay);
  _winSequence
      .Append(Tweens::Scale(root, Vector3(WinShrink, WinShrink, 1), WinShrinkSeconds).SetEase(Ease::OutQuad))
      .Append(Tweens::Scale(root, Vector3(1), WinGrowSeconds).SetEase(Ease::OutBack))
      .OnComplete([this, finished = std::move(onAnimationFinished)] {
        // The handle is cleared before the callback runs, so the callback finds no win sequence
        // still held.
        _winSequence = {};
        if (finished) finished();
      });
}

// Counts complete levels among the first count ones. The clamp keeps the end inside the list: for
// 9 levels, 12 is taken as 9 and -1 as 0.
int PostcardStageView::GetSolvedCount(const std::vector<LiveOpsLevel>& levels, int count) {
  const auto end = levels.begin() + std::clamp(count, 0, static_cast<int>(levels.size()));
  return static_cast<int>(std::count_if(levels.begin(), end, [](const LiveOpsLevel& level) {
    return level.State == LiveOpsLevelState::Complete;
  }));
}

void PostcardStageView::OnDestroyed() {
  StopAnimation();
  _tween.Kill();
  // The sequence's completion callback holds a bare this, so the sequence must not outlive the
  // view.
  _winSequence.Kill();
}

}  // namespace plumbay
