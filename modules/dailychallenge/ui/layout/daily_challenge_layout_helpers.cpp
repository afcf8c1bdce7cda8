#include "modules/dailychallenge/ui/layout/daily_challenge_layout_helpers.h"

#include "engine/ui/canvas/canvas.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {

void DailyChallengeResolutionDependedObject::Describe(
    TypeBuilder<DailyChallengeResolutionDependedObject>& type) {
  type.Base<UiComponent>();
}

void DailyChallengeResolutionDependedObject::ScaleElementsVertical() {
  const Ref<CanvasScaler> scaler = GetComponentInParent<CanvasScaler>();
  if (!scaler) return;
  Rectangle().SetHeight(Rectangle().Height() /
                        ScreenUtils::GetScaleForExpandMode(scaler->ReferenceResolution()));
}

void DailyChallengeRectDuplication::Describe(TypeBuilder<DailyChallengeRectDuplication>& type) {
  type.Base<UiComponent>()
      .Field("current", &DailyChallengeRectDuplication::_currentRect)
      .Field("target", &DailyChallengeRectDuplication::_targetRect);
}

// The subscription ends with this component.
void DailyChallengeRectDuplication::OnCreated() {
  Rectangle().SizeChanged.Add(this, &DailyChallengeRectDuplication::UpdateTargetRect);
}

void DailyChallengeRectDuplication::UpdateTargetRect() {
  if (!_currentRect || !_targetRect) return;
  _targetRect->SetPivot(_currentRect->Pivot());
  _targetRect->SetAnchors({_currentRect->AnchorMin(), _currentRect->AnchorMax()});
  _targetRect->SetAnchoredPosition(_currentRect->AnchoredPosition());
  _targetRect->SetSizeDelta(_currentRect->SizeDelta());
}

}  // namespace plumbay
