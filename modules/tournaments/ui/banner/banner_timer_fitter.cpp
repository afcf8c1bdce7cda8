/*
 * Watches the root's width: once it passes the maximum, the text is set to auto-size and the
 * layout is held at that maximum, until Apply lifts both again.
 */
#include "modules/tournaments/ui/banner/banner_timer_fitter.h"

#include <cmath>

namespace plumbay {

void TournamentBannerTimerSizeFitter::Describe(TypeBuilder<TournamentBannerTimerSizeFitter>& type) {
  type.Base<Behaviour>()
      .Field("maxSize", &TournamentBannerTimerSizeFitter::_maxSize)
      .Field("rootLayoutElement", &TournamentBannerTimerSizeFitter::_rootLayoutElement)
      .Field("rootTransform", &TournamentBannerTimerSizeFitter::_rootTransform)
      .Field("text", &TournamentBannerTimerSizeFitter::_text);
}

void TournamentBannerTimerSizeFitter::OnCreated() {
  _rootTransform->SizeChanged.Add(this, &TournamentBannerTimerSizeFitter::OnRootSizeChanged);
}

void TournamentBannerTimerSizeFitter::Apply() {
  _text->SetAutoSize(false);
  _rootLayoutElement->SetPreferredWidth(-1);
}

void TournamentBannerTimerSizeFitter::OnRootSizeChanged() {
  const float width = _rootTransform->Width();
  // With 100 cached, 101 is ignored and 101.5 is taken. An ignored change leaves the cached width
  // alone, so small steps add up.
  if (std::abs(width - _cachedWidth) <= DeltaForApplying) return;
  _cachedWidth = width;
  if (width <= _maxSize) return;
  _text->SetAutoSize(true);
  _rootLayoutElement->SetPreferredWidth(_maxSize);
}

}  // namespace plumbay
