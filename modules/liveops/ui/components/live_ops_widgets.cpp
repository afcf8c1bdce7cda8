/*
 * Drives small event widgets: an award picture loaded on request, a radial progress bar, a
 * countdown label and a popup sizer. The award view goes from a shimmering stub to either the
 * picture or a no-connection icon, and hands each borrowed picture back through ReleaseAward or,
 * if it came too late, from the callback itself. The timer runs a routine that sleeps between text
 * changes and calls back once the moment has passed. The progress bar needs Setup before
 * SetProgress, because the dots' angles are counted from the start angle found there.
 */
#include "modules/liveops/ui/components/live_ops_widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/awards/awards_manager.h"
#include "modules/core/time/countdown.h"
#include "modules/liveops/event/live_ops_awards.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/utils/live_ops_time.h"
#include "modules/themes/theme_manager.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

// The shimmer is a band tilted by 15 degrees that sweeps across the picture.
constexpr float SkeletonHeightPerUnit = 3.8637033F;  // 1 / sin 15°.
constexpr float SkeletonTravelPerUnit = 0.9659258F;  // cos 15°.
constexpr float SkeletonSweepSeconds = 1;
constexpr float FullProgressTolerance = 0.0001F;

}  // namespace

// Without a manager or canvas the body is left untouched and maxWidth is returned. Otherwise the
// width is capped by the room between the indents: a 1080 wide window with an indent of 40 leaves
// 1000, so a maxWidth of 900 stays 900 and one of 1200 becomes 1000.
float FitPopupWidth(RectTransform& body, const WindowsManager* windows, float maxWidth, float minIndent) {
  if (!windows || !windows->GetCanvas()) return maxWidth;
  const float width = std::min(maxWidth, windows->Rectangle().Width() - 2 * minIndent);
  body.SetSizeDelta({width, body.SizeDelta().y});
  return width;
}

void LiveOpsAwardView::Describe(TypeBuilder<LiveOpsAwardView>& type) {
  using Self = LiveOpsAwardView;
  type.Base<Behaviour>()
      .OptionalField("setAward", &Self::_setAward)
      .OptionalField("awardImage", &Self::_awardImage)
      .OptionalField("noWifiIcon", &Self::_noWifiIcon)
      .OptionalField("skeletonImage", &Self::_skeletonImage)
      .OptionalField("skeletonMask", &Self::_skeletonMask)
      .OptionalField("stubSprite", &Self::_stubSprite)
      .OptionalField("stubPPUMultiplier", &Self::_stubPPUMultiplier)
      .OptionalField("stubColor", &Self::_stubColor)
      .OptionalField("animationOffset", &Self::_animationOffset);
}

void LiveOpsAwardView::Show(std::uint32_t awardId) {
  if (!_setAward) return;
  // The earlier picture goes back before a new one is asked for, as _shownSprite can hold only
  // one.
  ReleaseAward();
  _isActive = true;
  _isShowAward = false;
  _isShowPlaceholder = false;
  if (_noWifiIcon) _noWifiIcon->SetEnabled(false);
  ShowSkeleton();
  if (!_awards) _awards = LiveOpsAwards::Create(awards::AwardsManager::Instance());
  if (!_awards) {
    ShowPlaceholder();
    return;
  }
  // The pointer's identity marks this request; its value is not used. A later Show replaces
  // _request, the old pointer expires, and answers to the earlier request no longer match.
  auto request = std::make_shared<int>();
  _request = request;
  const std::weak_ptr<int> asked = request;
  const Ref<LiveOpsAwardView> self(this);
  // Weak, because the awards keep this callback until they answer, and may never do so.
  const std::weak_ptr<ILiveOpsAwards> awards = _awards;
  // After Hide both _request and the expired pointer are null and would compare equal, so
  // _isActive has to be tested as well.
  const auto current = [self, asked] { return self && self->_isActive && self->_request == asked.lock(); };
  _awards->ProvideThumbnail(
      awardId,
      [current, self, awards](const Ref<Sprite>& sprite) {
        if (current()) {
          self->ShowAward(sprite);
        } else if (const std::shared_ptr<ILiveOpsAwards> lender = awards.lock()) {
          // A picture that arrives for an outdated request is still on loan, so it is returned at
          // once instead of being shown.
          lender->ReleaseThumbnail(sprite);
        }
      },
      [current, self] {
        if (current()) self->ShowPlaceholder();
      });
}

void LiveOpsAwardView::Hide() {
  if (!_setAward || !_isActive) return;
  _isActive = false;
  _request.reset();
  HideSkeleton();
  _isShowPlaceholder = false;
  if (_noWifiIcon) _noWifiIcon->SetEnabled(false);
  ReleaseAward();
  SetStub();
}

void LiveOpsAwardView::ShowSkeleton() {
  if (!_isActive) return;
  // Ends a sweep still running from an earlier Show, so that two tweens never move the same band.
  _skeletonTween.Kill();
  _isShowSkeleton = true;
  if (_skeletonMask) _skeletonMask->SetEnabled(true);
  if (_skeletonImage) _skeletonImage->SetEnabled(true);
  SetStub();
  if (!_awardImage || !_skeletonImage) return;
  const float height = _awardImage->Owner().GetComponent<RectTransform>()->Height();
  const Ref<RectTransform> band = _skeletonImage->Owner().GetComponent<RectTransform>();
  // For a picture 100 high the band becomes about 386 plus the offset tall, and sweeps from about
  // -96.6 to 96.6 in one second, over and over.
  band->SetSizeDelta({band->SizeDelta().x, _animationOffset + height * SkeletonHeightPerUnit});
  band->SetAnchoredX(-height * SkeletonTravelPerUnit);
  _skeletonTween = band->AnchoredMoveXTo(height * SkeletonTravelPerUnit, SkeletonSweepSeconds)
                       .SetEase(Ease::Linear)
                       .SetLoops(-1)
                       .SetUnscaled();
}

void LiveOpsAwardView::HideSkeleton() {
  _skeletonTween.Kill();
  _isShowSkeleton = false;
  if (_skeletonMask) _skeletonMask->SetEnabled(false);
  if (_skeletonImage) _skeletonImage->SetEnabled(false);
}

// The stub set by ShowSkeleton stays on the image; only the shimmer stops and the icon is added.
void LiveOpsAwardView::ShowPlaceholder() {
  if (!_isActive) return;
  HideSkeleton();
  _isShowPlaceholder = true;
  if (_noWifiIcon) _noWifiIcon->SetEnabled(true);
}

void LiveOpsAwardView::ShowAward(const Ref<Sprite>& sprite) {
  if (!_isActive) return;
  HideSkeleton();
  _isShowPlaceholder = false;
  if (_noWifiIcon) _noWifiIcon->SetEnabled(false);
  // Remembered even when there is no image to show it on, so that ReleaseAward can hand it back.
  _shownSprite = sprite;
  _isShowAward = true;
  if (!_awardImage) return;
  // Colour, image type, pixel multiplier and aspect are all set again because SetStub changed each
  // of them for the stub.
  _awardImage->SetColor(Color::White());
  _awardImage->SetSprite(sprite);
  _awardImage->SetImageType(ImageType::Simple);
  _awardImage->SetPixelsPerUnitMultiplier(1);
  _awardImage->SetPreserveAspect(true);
}

void LiveOpsAwardView::ReleaseAward() {
  _isShowAward = false;
  // The field is emptied as it is read, so a second call finds null and a picture is returned only
  // once.
  if (const Ref<Sprite> sprite = std::exchange(_shownSprite, nullptr); sprite && _awards) {
    _awards->ReleaseThumbnail(sprite);
  }
}

void LiveOpsAwardView::SetStub() {
  if (!_awardImage) return;
  // The image's own colour is taken once, before the first overwrite; later the image may hold a
  // theme colour or the award's white. It is the fallback when the theme has no such colour.
  if (!_stubTint) _stubTint = _awardImage->GetColor();
  _awardImage->SetColor(ThemeManager::GetColorStatic(_stubColor).value_or(*_stubTint));
  _awardImage->SetSprite(_stubSprite);
  _awardImage->SetImageType(ImageType::Sliced);
  _awardImage->SetPixelsPerUnitMultiplier(_stubPPUMultiplier);
  _awardImage->SetPreserveAspect(false);
}

void LiveOpsRadialProgressBar::Describe(TypeBuilder<LiveOpsRadialProgressBar>& type) {
  using Self = LiveOpsRadialProgressBar;
  type.Base<Behaviour>()
      .Field("background", &Self::_background)
      .Field("loadingBar", &Self::_loadingBar)
      .Field("dotStatic", &Self::_dotStatic)
      .Field("dotDynamic", &Self::_dotDynamic);
}

void LiveOpsRadialProgressBar::SetActive(bool isActive) { Owner().SetActive(isActive); }

void LiveOpsRadialProgressBar::Setup() {
  _isClockwise = _loadingBar->GetFillMethod() != FillMethod::CounterClockwise;
  _origin = static_cast<float>(_loadingBar->GetFillOrigin());
  // Each step of the fill origin is a quarter turn: origin 0 starts at 180 degrees, origin 1 at
  // 270.
  _startAngle = _origin * 90 + 180;
  for (const Ref<Image>& dot : {_dotStatic, _dotDynamic}) {
    if (dot) dot->Owner().SetLocalEulerAngles({0, 0, _startAngle});
  }
}

void LiveOpsRadialProgressBar::SetProgress(float value) {
  // Values between the limit and full are held at the limit, so the ring closes only when progress
  // is complete. 0.99995 is within the tolerance of 1 and passes; 1.2 is not and is held too.
  if (value > VisualProgressLimit && std::abs(value - 1) > FullProgressTolerance) value = VisualProgressLimit;
  _loadingBar->SetFillAmount(value);
  if (_dotDynamic) _dotDynamic->Owner().SetLocalEulerAngles({0, 0, GetAngle(value)});
}

float LiveOpsRadialProgressBar::GetAngle(float amount) const {
  // From a start angle of 180, an amount of 0.25 gives 90 clockwise and 270 counterclockwise.
  return _isClockwise ? _startAngle - amount * 360 : _startAngle + amount * 360;
}

void LiveOpsRadialProgressBar::SetColor(Color color, bool isFront) {
  if (!isFront) {
    if (_background) _background->SetColor(color);
    return;
  }
  for (const Ref<Image>& image : {_loadingBar, _dotStatic, _dotDynamic}) {
    if (image) image->SetColor(color);
  }
}

void MirelTimer::Describe(TypeBuilder<MirelTimer>& type) {
  using Self = MirelTimer;
  type.Base<Behaviour>()
      .Field("remainingTimeText", &Self::remainingTimeText)
      .Field("timerLayout", &Self::timerLayout)
      .OptionalField("layoutGroup", &Self::_layoutGroup)
      .OptionalField("timerObjects", &Self::_timerObjects);
}

void MirelTimer::StartTimer(DateTime targetTime, std::function<void()> callback) {
  _targetTime = targetTime;
  _callback = std::move(callback);
  _isStarted = true;
  Relayout();
  ShowObjects(true);
  WriteText();
  // Run again after the text is written, so that the layout is built around the new text.
  Relayout();
  _counting.Stop();
  // An inactive object starts no routine here; _isStarted stays set, and OnEnabled begins the
  // count later.
  if (Owner().IsActiveInHierarchy()) _counting = StartRoutine(CountDown());
}

// Switches off the objects only; the target time, the callback and _isStarted are kept.
void MirelTimer::Hide() { ShowObjects(false); }

void MirelTimer::OnLocalizationChanged() { Relayout(); }

void MirelTimer::OnEnabled() {
  if (_isStarted && !_counting.IsRunning() && Owner().IsActiveInHierarchy())
    _counting = StartRoutine(CountDown());
}

Routine MirelTimer::CountDown() {
  // From the next frame, as an update would: a moment already past calls back after the call that started it.
  co_await NextFrame();
  while (true) {
    const TimeSpan left = _targetTime - LiveOpsTimeManager::Now();
    // Exactly zero does not end the count; the moment must have passed.
    if (left.TotalMinutes() < 0) {
      // Forgotten first, so that a callback that starts the timer again starts a count of its own.
      _isStarted = false;
      _counting = {};
      Hide();
      WriteText();
      // Called through a copy, because a callback that starts the timer again replaces _callback
      // while it is still running.
      if (const std::function<void()> callback = _callback) callback();
      co_return;
    }
    WriteText();
    // Sleeps for as long as the formatted text stays the same, then works out the time left
    // afresh, so waking late does not add up to drift.
    co_await RealSeconds(Countdown::UntilTextChanges(left, LiveOpsLocalization::FormatTimer).TotalSeconds());
  }
}

void MirelTimer::ShowObjects(bool shown) {
  if (timerLayout) timerLayout->Owner().SetActive(shown);
  for (const Ref<SceneObject>& object : _timerObjects) {
    if (object) object->SetActive(shown);
  }
}

void MirelTimer::Relayout() {
  // Inactive children are searched too, since the first call in StartTimer comes before the
  // objects are shown.
  if (!_layoutGroup) _layoutGroup = GetComponentInChildren<HorizontalLayoutGroup>(Search::IncludeInactive);
  if (_layoutGroup) _layoutGroup->SetEnabled(true);
  if (timerLayout) Layout::RebuildNow(*timerLayout);
}

void MirelTimer::WriteText() {
  if (remainingTimeText) {
    remainingTimeText->SetText(LiveOpsLocalization::FormatTimer(_targetTime - LiveOpsTimeManager::Now()));
  }
}

void LiveOpsPopupDynamicConfigurator::Describe(TypeBuilder<LiveOpsPopupDynamicConfigurator>& type) {
  using Self = LiveOpsPopupDynamicConfigurator;
  type.Base<Behaviour>()
      .Field("popupRt", &Self::_popupRt)
      .OptionalField("minIndent", &Self::_minIndent)
      .OptionalField("maxWidth", &Self::_maxWidth)
      .OptionalField("staticHeight", &Self::_staticHeight);
}

void LiveOpsPopupDynamicConfigurator::ConfigureWidth(const WindowsManager* windows) {
  _width = FitPopupWidth(*_popupRt, windows, _maxWidth, _minIndent);
}

void LiveOpsPopupDynamicConfigurator::ConfigureHeight(float dynamicHeight) {
  // A static height of 300 with 450 of content gives 750; the width is read back and kept, so
  // ConfigureWidth may run before or after.
  _height = _staticHeight + dynamicHeight;
  _popupRt->SetSizeDelta({_popupRt->SizeDelta().x, _height});
}

}  // namespace plumbay
