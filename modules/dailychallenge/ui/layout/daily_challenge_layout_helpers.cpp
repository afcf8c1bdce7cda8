/*
 * Mirrors one rectangle onto another each time this component's own rectangle changes size.
 */
#include "modules/dailychallenge/ui/layout/daily_challenge_layout_helpers.h"

namespace plumbay {

void DailyChallengeRectDuplication::Describe(TypeBuilder<DailyChallengeRectDuplication>& type) {
  type.Base<UiComponent>()
      .Field("current", &DailyChallengeRectDuplication::_currentRect)
      .Field("target", &DailyChallengeRectDuplication::_targetRect);
}

// The subscription ends with this component.
void DailyChallengeRectDuplication::OnCreated() {
  // A change of `_currentRect` alone copies nothing.
  Rectangle().SizeChanged.Add(this, &DailyChallengeRectDuplication::UpdateTargetRect);
}

void DailyChallengeRectDuplication::UpdateTargetRect() {
  if (!_currentRect || !_targetRect) return;
  _targetRect->SetPivot(_currentRect->Pivot());
  _targetRect->SetAnchors({_currentRect->AnchorMin(), _currentRect->AnchorMax()});
  // Position and size delta are measured from the anchors and pivot, so the same numbers on other
  // anchors would give another rectangle.
  _targetRect->SetAnchoredPosition(_currentRect->AnchoredPosition());
  _targetRect->SetSizeDelta(_currentRect->SizeDelta());
}

}  // namespace plumbay
