/*
 * Fills one cell of a postcard from a level and changes its look as it is selected. Initialize
 * stores the level, picks the icon's rest scale from its state and progress, makes the ring for a
 * level begun and applies the colours last. Select returns the icon to that rest scale before it
 * starts a pulse or restores the difficulty's colours. Clicks go to the callback given to
 * Initialize, with the cell itself as the argument.
 */
#include "modules/liveops/ui/postcard/postcard_level_view.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "modules/liveops/event/stage_based_event.h"
#include "modules/liveops/ui/components/live_ops_widgets.h"
#include "modules/liveops/ui/postcard/postcard_stage_view.h"

namespace plumbay {

void PostcardLevelViewDifficultySetting::Describe(TypeBuilder<PostcardLevelViewDifficultySetting>& type) {
  using Self = PostcardLevelViewDifficultySetting;
  type.Field("Difficulty", &Self::Difficulty)
      .OptionalField("BackgroundColor", &Self::BackgroundColor)
      .OptionalField("MainColor", &Self::MainColor)
      .OptionalField("ProgressBackgroundColor", &Self::ProgressBackgroundColor);
}

void PostcardLevelViewSettings::Describe(TypeBuilder<PostcardLevelViewSettings>& type) {
  using Self = PostcardLevelViewSettings;
  type.Base<Asset>()
      .OptionalField("IconUnlockedScale", &Self::IconUnlockedScale)
      .OptionalField("IconInProgressScale", &Self::IconInProgressScale)
      .OptionalField("SelectedAnimationScale", &Self::SelectedAnimationScale)
      .OptionalField("SelectedAnimationDuration", &Self::SelectedAnimationDuration)
      .OptionalField("SelectedItemDifficult", &Self::SelectedItemDifficult)
      .OptionalField("Difficulties", &Self::Difficulties);
}

PostcardLevelViewDifficultySetting PostcardLevelViewSettings::ForDifficulty(int difficulty) const {
  // The first entry with the difficulty wins if there are several.
  const auto found =
      std::ranges::find(Difficulties, difficulty, &PostcardLevelViewDifficultySetting::Difficulty);
  return found == Difficulties.end() ? PostcardLevelViewDifficultySetting{.Difficulty = difficulty} : *found;
}

void PostcardLevelView::Describe(TypeBuilder<PostcardLevelView>& type) {
  using Self = PostcardLevelView;
  type.Base<Behaviour>()
      .Field("viewSettings", &Self::_viewSettings)
      .Field("levelAllGO", &Self::_levelAllGO)
      .OptionalField("border", &Self::_border)
      .Field("backgroundImage", &Self::_backgroundImage)
      .Field("icon", &Self::_icon)
      .Field("button", &Self::_button)
      .OptionalField("progressBarTemplate", &Self::_progressBarTemplate)
      .OptionalField("progressBarParent", &Self::_progressBarParent);
}

void PostcardLevelView::Initialize(const LiveOpsLevel& level, const Ref<PostcardStageView>& parent,
                                   std::function<void(PostcardLevelView&)> onLevelClick) {
  _level = level;
  _parent = parent;
  _onLevelClick = std::move(onLevelClick);
  // Taken as new until progress is found below. The screen reads this to hand the preview either
  // the icon's rect or the ring's.
  _isNewLevel = true;
  const auto show = [this](bool shown) {
    _levelAllGO->SetActive(shown);
    if (_border) _border->SetActive(shown);
  };
  switch (level.State) {
    case LiveOpsLevelState::Unlocked:
    case LiveOpsLevelState::Played:
      show(true);
      _button->SetInteractable(true);
      // Progress within Epsilon of zero counts as not begun, so a rounding remainder doesn't make
      // a ring.
      if (std::abs(level.Progress) < LiveOpsStageBasedEvent::Epsilon) {
        _targetScale = _viewSettings->IconUnlockedScale;
      } else {
        _isNewLevel = false;
        _targetScale = _viewSettings->IconInProgressScale;
        // Without a template or parent the level still counts as begun, but ProgressBarTransform
        // returns null.
        if (_progressBarTemplate && _progressBarParent) {
          _progressBar = Instantiate(_progressBarTemplate, _progressBarParent);
          _progressBar->Owner().SetLocalScale(Vector3(1));
          _progressBar->SetActive(true);
          _progressBar->Setup();
          _progressBar->SetProgress(level.Progress);
        }
      }
      break;
    case LiveOpsLevelState::Complete:
      // Returns before the scale and colours are set, as nothing of a finished cell is shown.
      show(false);
      return;
    case LiveOpsLevelState::Locked:
      show(true);
      _button->SetInteractable(false);
      _targetScale = _viewSettings->IconUnlockedScale;
      break;
    // Another state leaves visibility, scale and colours as they were.
    default:
      return;
  }
  _icon->Owner().SetLocalScale(_targetScale);
  ApplyViewSettings(level);
}

void PostcardLevelView::ApplyViewSettings(const LiveOpsLevel& level) {
  // The test matters for Select(false), which passes the stored level whatever its state.
  if (level.State != LiveOpsLevelState::Complete) SetViewSettings(level.Difficulty);
}

void PostcardLevelView::SetViewSettings(int difficulty) {
  const PostcardLevelViewDifficultySetting colors = _viewSettings->ForDifficulty(difficulty);
  _backgroundImage->SetColor(colors.BackgroundColor);
  _icon->SetColor(colors.MainColor);
  // The ring exists only for a level begun and must be made before this runs to get its colours.
  if (_progressBar) {
    _progressBar->SetColor(colors.ProgressBackgroundColor, false);
    _progressBar->SetColor(colors.MainColor, true);
  }
}

void PostcardLevelView::Resize(float width, float height) {
  // Each axis scales by itself: a cell of 120 by 100 gets 1.5 by 1.25, so content stretches in a
  // cell that isn't square.
  _levelAllGO->SetLocalScale({width / DesignSide, height / DesignSide, 1});
}

void PostcardLevelView::Select(bool select) {
  // The pulse is killed before the scale is reset; still running, it would overwrite the reset,
  // and killed midway it leaves the icon at an in-between size.
  _selection.Kill();
  _icon->Owner().SetLocalScale(_targetScale);
  if (!select) {
    ApplyViewSettings(_level);
    return;
  }
  // The selected cell borrows the colours of another difficulty until Select(false) brings back
  // its own.
  SetViewSettings(_viewSettings->SelectedItemDifficult);
  // The pulse is relative to the rest scale: with the defaults a begun level's icon goes from 0.7
  // to 0.56 and back in 1.2 seconds.
  _selection = Tweens::Scale(_icon->Owner(), _targetScale * _viewSettings->SelectedAnimationScale,
                             _viewSettings->SelectedAnimationDuration)
                   .SetEase(Ease::InOutCubic)
                   .SetLoops(Endless, Loop::ThereAndBack)
                   .SetUnscaled();
}

Ref<RectTransform> PostcardLevelView::LockerRt() const { return _icon->GetComponent<RectTransform>(); }

Ref<RectTransform> PostcardLevelView::ProgressBarTransform() const {
  return _progressBar ? _progressBar->GetComponent<RectTransform>() : nullptr;
}

// The height's scale, which differs from the width's in a cell that isn't square.
float PostcardLevelView::CellScale() const { return _levelAllGO->LocalScale().y; }

void PostcardLevelView::OnStart() {
  _click = _button->Clicked.Connect([this] { OnClick(); });
}

void PostcardLevelView::OnClick() {
  if (_onLevelClick) _onLevelClick(*this);
}

// The pulse has no end of its own, so it is stopped here.
void PostcardLevelView::OnDestroyed() { _selection.Kill(); }

}  // namespace plumbay
