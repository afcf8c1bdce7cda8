#include "modules/liveops/ui/components/live_ops_widgets.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/liveops/localization/live_ops_localization.h"
#include "modules/liveops/utils/live_ops_time.h"

namespace plumbay {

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

void LiveOpsRadialProgressBar::Describe(TypeBuilder<LiveOpsRadialProgressBar>& type) {
  using Self = LiveOpsRadialProgressBar;
  type.Base<Behaviour>()
      .Field("background", &Self::_background)
      .Field("loadingBar", &Self::_loadingBar)
      .Field("dotStatic", &Self::_dotStatic)
      .Field("dotDynamic", &Self::_dotDynamic);
}

void LiveOpsRadialProgressBar::SetActive(bool isActive) const { Owner().SetActive(isActive); }

void LiveOpsRadialProgressBar::Setup() {
  _isClockwise = _loadingBar->GetFillMethod() != FillMethod::CounterClockwise;
  _origin = static_cast<int>(_loadingBar->GetFillOrigin());
  constexpr float QuarterTurn = 90;
  constexpr float HalfTurn = 180;
  _startAngle = static_cast<float>(_origin) * QuarterTurn + HalfTurn;
  for (const Ref<Image>& dot : {_dotStatic, _dotDynamic}) {
    if (dot) dot->Owner().SetLocalEulerAngles({0, 0, _startAngle});
  }
}

void LiveOpsRadialProgressBar::SetProgress(float value) const {
  constexpr float FullTolerance = 0.0001F;
  if (value > VisualProgressLimit && std::abs(value - 1) >= FullTolerance) value = VisualProgressLimit;
  _loadingBar->SetFillAmount(value);
  if (_dotDynamic) _dotDynamic->Owner().SetLocalEulerAngles({0, 0, GetAngle(value)});
}

float LiveOpsRadialProgressBar::GetAngle(float amount) const {
  constexpr float FullTurn = 360;
  return _isClockwise ? _startAngle - amount * FullTurn : _startAngle + amount * FullTurn;
}

void MirelTimer::StartTimer(DateTime targetTime, Action callback) {
  _targetTime = targetTime;
  _callback = std::move(callback);
  _isStarted = true;
  if (!_layoutGroup) _layoutGroup = GetComponentInChildren<HorizontalLayoutGroup>(Search::IncludeInactive);
  if (_layoutGroup) _layoutGroup->SetEnabled(true);
  ShowObjects(true);
  WriteText();
  Layout::RebuildDirty();
}

void MirelTimer::Hide() const { ShowObjects(false); }

void MirelTimer::ShowObjects(bool show) const {
  if (timerLayout) timerLayout->Owner().SetActive(show);
  for (const Ref<SceneObject>& object : _timerObjects) {
    if (object) object->SetActive(show);
  }
}

void MirelTimer::WriteText() const {
  if (remainingTimeText)
    remainingTimeText->SetText(LiveOpsLocalization::FormatTimer(_targetTime - LiveOpsTimeManager::Now()));
}

void MirelTimer::OnUpdate() {
  if (!_isStarted) return;
  if ((_targetTime - LiveOpsTimeManager::Now()).TotalMinutes() < 0) {
    _isStarted = false;
    Hide();
    if (const Action callback = _callback) callback();
  }
  WriteText();
}

void MirelTimer::Describe(TypeBuilder<MirelTimer>& type) {
  using Self = MirelTimer;
  type.Base<Behaviour>()
      .Field("remainingTimeText", &Self::remainingTimeText)
      .Field("timerLayout", &Self::timerLayout)
      .OptionalField("layoutGroup", &Self::_layoutGroup)
      .OptionalField("timerObjects", &Self::_timerObjects);
}

void LiveOpsPopupDynamicConfigurator::Describe(TypeBuilder<LiveOpsPopupDynamicConfigurator>& type) {
  using Self = LiveOpsPopupDynamicConfigurator;
  type.Base<Behaviour>()
      .Field("popupRt", &Self::_popupRt)
      .OptionalField("minIndent", &Self::_minIndent)
      .OptionalField("maxWidth", &Self::_maxWidth)
      .OptionalField("staticHeight", &Self::_staticHeight);
}

void LiveOpsRadialProgressBar::SetColor(Color color, bool isFront) const {
  if (!isFront) {
    if (_background) _background->SetColor(color);
    return;
  }
  for (const Ref<Image>& image : {_loadingBar, _dotStatic, _dotDynamic}) {
    if (image) image->SetColor(color);
  }
}

float LiveOpsRadialProgressBar::FillAmount() const { return _loadingBar->FillAmount(); }

}  // namespace plumbay
