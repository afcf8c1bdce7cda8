/*
 * Shows, hides and places a preview card over a target on the screen. SetData stores the wanted
 * target, and ChangeView makes it current, which sets the picture and the position, before fading
 * the card in. All fades go through SetAlpha, which shares one tween and one goal alpha. The
 * derived class supplies the pictures through SetPreviewData and frees them in UnloadPreviews when
 * the screen hides.
 */
#include "modules/liveops/ui/preview/level_preview.h"

#include "engine/render/sprite.h"
#include "engine/scene/routine_scope.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/liveops/integration/live_ops_context.h"
#include "modules/liveops/resources/resource_manager.h"

namespace plumbay {
namespace {

// Layout may move the target in the frames after the screen changes, so the card follows it twice more.
constexpr int FollowFrames = 2;

}  // namespace

// ChangeViewInternal relies on this to skip work for an unchanged target, so a field that affects
// the picture or the position has to be compared here.
bool LevelPreviewData::operator==(const LevelPreviewData& other) const {
  return Level == other.Level && Target == other.Target && AdditionalTarget == other.AdditionalTarget &&
         AreaRt == other.AreaRt && Scale == other.Scale && IsNewLevel == other.IsNewLevel;
}

void LiveOpsLevelPreviewController::Describe(TypeBuilder<LiveOpsLevelPreviewController>& type) {
  using Self = LiveOpsLevelPreviewController;
  type.Base<Behaviour>()
      .Field("previewRt", &Self::_previewRt)
      .Field("arrowRt", &Self::_arrowRt)
      .Field("previewImage", &Self::_previewImage)
      .Field("canvasGroup", &Self::_canvasGroup)
      .OptionalField("button", &Self::_button)
      .OptionalField("hideDuration", &Self::_hideDuration)
      .OptionalField("showDuration", &Self::_showDuration)
      .OptionalField("offsetClean", &Self::_offsetClean)
      .OptionalField("offsetWithProgress", &Self::_offsetWithProgress);
}

Sequence LiveOpsLevelPreviewController::GetSequence() { return Tweens::NewSequence(nullptr).SetUnscaled(); }

void LiveOpsLevelPreviewController::OnCreated() {
  if (_button) _click = _button->Clicked.Connect([this] { onClick(); });
}

void LiveOpsLevelPreviewController::Initialize() {
  _alpha = _canvasGroup->Alpha();
  _resourceManager = LiveOpsContext::GetInstance<LiveOpsResourceManager>();
  _liveOpsController = LiveOpsContext::GetInstance<LiveOpsController>();
  SetAlpha(false, false);
}

void LiveOpsLevelPreviewController::OnScreenShow(SceneObject& screen) {
  Owner().SetParent(&screen, Keep::Local);
}

void LiveOpsLevelPreviewController::SetData(const LiveOpsLevel& level, const Ref<RectTransform>& parent,
                                            const Ref<RectTransform>& targetRt,
                                            const Ref<RectTransform>& additionalTargetRt, float targetScale,
                                            bool isNewLevel) {
  _target = LevelPreviewData{.Level = level,
                             .Target = targetRt,
                             .AdditionalTarget = additionalTargetRt,
                             .AreaRt = parent,
                             .Scale = targetScale,
                             .IsNewLevel = isNewLevel};
  // Until ChangeView clears this flag, ShowAnimation returns at once and its callback does not
  // run.
  _isDirty = true;
}

void LiveOpsLevelPreviewController::ChangeView(bool animated, Action callback) {
  if (animated) {
    // The swap happens in the ending of the fade out, while the card cannot be seen. The caller's
    // callback is passed on and runs after the fade in.
    SetAlpha(false, true, 0, Guarded(this, [this, callback = std::move(callback)]() mutable {
               ChangeViewInternal();
               ShowAnimation(true, std::move(callback), 0);
             }));
    return;
  }
  SetAlpha(false, false);
  ChangeViewInternal();
  SetAlpha(true, false, 0, std::move(callback));
}

void LiveOpsLevelPreviewController::ChangeViewInternal() {
  // Cleared even when the target is unchanged, or the ShowAnimation that follows in ChangeView
  // would be ignored.
  _isDirty = false;
  if (!_target || _target == _current) return;
  // Set before SetPreviewData and UpdatePosition, which both read the current target.
  _current = _target;
  if (_current->AreaRt) Owner().SetParent(&_current->AreaRt->Owner(), Keep::Local);
  SetPreviewData();
  UpdatePosition();
}

void LiveOpsLevelPreviewController::ShowAnimation(bool animated, Action callback, float delay) {
  if (_isDirty) return;
  SetAlpha(true, animated, delay, std::move(callback));
  UpdatePosition();
}

void LiveOpsLevelPreviewController::HideAnimation(bool animated, Action callback) {
  SetAlpha(false, animated, 0, std::move(callback));
}

void LiveOpsLevelPreviewController::SetAlpha(bool show, bool animated, float delay, Action callback) {
  // This is the goal of the fade, not the alpha on screen, so IsShown can be true while the card
  // is still fading in.
  _alpha = show ? 1.0F : 0.0F;
  // The card takes no input during a fade; ApplyAlpha gives it back at the end if the card is
  // shown.
  _canvasGroup->SetInteractable(false);
  _canvasGroup->SetBlocksRaycasts(false);
  // A fade cut short still runs its ending, and whatever that ending starts ends here too.
  std::exchange(_alphaTween, {}).Kill(Finish::Complete);
  _alphaTween.Kill(Finish::Complete);
  // Both the instant and the animated path end here. The callback comes last, so it finds the
  // alpha applied and may start another fade.
  const auto finish = [this, callback = std::move(callback)] {
    ApplyAlpha(true);
    if (callback) callback();
  };
  if (!animated) {
    finish();
    return;
  }
  _alphaTween = _canvasGroup->FadeTo(_alpha, show ? _showDuration : _hideDuration)
                    .SetDelay(delay)
                    .SetUnscaled()
                    .OnComplete(finish);
}

void LiveOpsLevelPreviewController::ApplyAlpha(bool interactive) {
  _canvasGroup->SetAlpha(_alpha);
  const bool shown = interactive && IsShown();
  _canvasGroup->SetInteractable(shown);
  _canvasGroup->SetBlocksRaycasts(shown);
}

void LiveOpsLevelPreviewController::UpdatePosition() {
  // An inactive card is not placed, so ShowAnimation asks for the position again.
  if (!Owner().IsActiveInHierarchy() || !_current) return;
  SetPosition();
  for (int frames = 1; frames <= FollowFrames; ++frames) {
    StartRoutine(CallAfterFrames(frames, [this] {
      // OnScreenHide may have cleared the current target in the frames between.
      if (_current) SetPosition();
    }));
  }
}

void LiveOpsLevelPreviewController::SetPosition() {
  const Ref<RectTransform>& anchor = _current->AdditionalTarget;
  if (!anchor) return;
  // Start from the anchor's world position, then correct in the card's own anchored coordinates
  // below.
  _previewRt->Owner().SetPosition(anchor->Owner().Position());
  const float height = anchor->Height();
  const float offset = _current->IsNewLevel ? _offsetClean : _offsetWithProgress;
  Vector2 position = _previewRt->AnchoredPosition();
  if (_current->AreaRt) {
    const float card = _previewRt->Width() / 2;
    const float area = _current->AreaRt->Width() / 2;
    // Keeps the card's edges inside the area, measured from its middle. With an area 800 wide and
    // a card 200 wide, x may run from -300 to 300, so 350 becomes 300.
    if (position.x - card < -area) {
      position.x = card - area;
    } else if (position.x + card > area) {
      position.x = area - card;
    }
  }
  // Lifts the card by half the scaled height of the anchor plus the gap: a height of 80, a scale
  // of 1.5 and an offset of 4 add 64.
  _previewRt->SetAnchoredPosition({position.x, position.y + height * 0.5F * _current->Scale + offset});
  Vector3 arrow = _arrowRt->Owner().Position();
  // The arrow takes the anchor's x after the card has been moved, so it still points at the level
  // when the card was pushed sideways. Its other coordinates stay.
  arrow.x = anchor->Owner().Position().x;
  _arrowRt->Owner().SetPosition(arrow);
}

Routine LiveOpsLevelPreviewController::ChangePosition() {
  constexpr float Origin = 0.1F;
  constexpr float Moved = 0.01F;
  if (!_current || !_current->Target) co_return;
  const auto near = [this](float epsilon) {
    const Vector2 position = _current->Target->AnchoredPosition();
    return std::abs(position.x) < epsilon && std::abs(position.y) < epsilon;
  };
  // A target further than 0.1 from the origin on either axis counts as laid out, and the routine
  // ends without placing the card. A nearer one is awaited until it is at least 0.01 away on some
  // axis. The current target is checked again every frame, since the screen may hide meanwhile.
  if (!near(Origin)) co_return;
  while (_current && _current->Target && near(Moved)) co_await NextFrame();
  if (_current) SetPosition();
}

void LiveOpsLevelPreviewController::OnScreenHide() {
  _target.reset();
  // With no current target, the next ChangeView sets the picture again even for the same level,
  // which is needed because the pictures are unloaded here.
  _current.reset();
  UnloadPreviews();
}

void LiveOpsLevelPreviewController::OnDisabled() {
  _alphaTween.Kill(Finish::Complete);
  // Comes after the fade's ending, which applies an alpha of its own. A disabled card counts as
  // hidden and takes no input.
  _alpha = 0;
  ApplyAlpha(false);
}

void LiveOpsLevelPreviewController::OnDestroyed() { _alphaTween.Kill(Finish::Complete); }

void LiveOpsInPackPreviewController::Describe(TypeBuilder<LiveOpsInPackPreviewController>& type) {
  type.Base<LiveOpsLevelPreviewController>();
}

void LiveOpsInPackPreviewController::SetPreviewData() {
  const LiveOpsLevel* level = Level();
  Ref<Sprite> sprite;
  if (level && _liveOpsController) {
    sprite = _liveOpsController->GetSpriteFromLevelsPack(std::string(PathPrefix) + "/" + level->LevelId);
  }
  // Each picture is listed once however often its level is shown, so UnloadPreviews hands it back
  // once.
  if (sprite && std::ranges::find(_previewSprites, sprite) == _previewSprites.end()) {
    _previewSprites.push_back(sprite);
  }
  // With no level, controller or picture this clears the image, so the previous level's picture
  // does not stay.
  _previewImage->SetSprite(sprite);
}

void LiveOpsInPackPreviewController::UnloadPreviews() {
  // The image lets go of its picture before the pictures are unloaded.
  if (_previewImage) _previewImage->SetSprite(nullptr);
  for (const Ref<Sprite>& sprite : _previewSprites) {
    if (_resourceManager) _resourceManager->UnloadResource(sprite);
  }
  _previewSprites.clear();
}

}  // namespace plumbay
