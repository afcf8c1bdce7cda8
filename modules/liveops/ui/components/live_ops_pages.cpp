/*
 * Measures a popup page and keeps the row of page dots and the paginator button's direction in
 * step with the page shown. Configure sets the page count, on which Select relies to recognise the
 * last page. The button listens only while the paginator is enabled, and a click reports the
 * direction that Select last left.
 */
#include "modules/liveops/ui/components/live_ops_pages.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "modules/localization/components/localized_text_field.h"

namespace plumbay {

void LiveOpsSliderPage::Describe(TypeBuilder<LiveOpsSliderPage>& type) {
  using Self = LiveOpsSliderPage;
  type.Base<Behaviour>()
      .Field("rt", &Self::_rt)
      .Field("description", &Self::_description)
      .Field("localized", &Self::_localized)
      .OptionalField("additionalHeight", &Self::_additionalHeight);
}

float LiveOpsSliderPage::ShowAndGetHeight() {
  // Updated before the height is read, so that a change of text is already counted in it.
  if (_localized) _localized->UpdateTextValue();
  return (_description ? _description->PreferredHeight() : 0) + _additionalHeight;
}

void LiveOpsPaginator::Describe(TypeBuilder<LiveOpsPaginator>& type) {
  using Self = LiveOpsPaginator;
  type.Base<Behaviour>()
      .Field("paginatorButton", &Self::_paginatorButton)
      .Field("activeDot", &Self::_activeDot)
      .Field("inactiveDots", &Self::_inactiveDots)
      .OptionalField("activeColor", &Self::_activeColor)
      .OptionalField("inactiveColor", &Self::_inactiveColor);
}

void LiveOpsPaginator::Configure(int count) {
  _currentCount = std::max(count, 1);
  _isForwardMove = true;
  const Ref<SceneObject> dots = _activeDot->Owner().Parent();
  if (dots) dots->SetActive(_currentCount > 1);
  const auto inactive = static_cast<std::size_t>(_currentCount - 1);
  // The active dot stands for one page, so 4 pages need 3 inactive dots. Extra ones are copied
  // from the first, which is why an empty list cannot grow.
  while (_inactiveDots.size() < inactive && !_inactiveDots.empty() && dots) {
    const Ref<Image> dot = Instantiate(_inactiveDots.front(), dots);
    dot->SetColor(_inactiveColor);
    _inactiveDots.push_back(dot);
  }
  // Surplus dots are hidden, not destroyed, and serve again when a later count is higher.
  for (std::size_t i = 0; i < _inactiveDots.size(); ++i) _inactiveDots[i]->Owner().SetActive(i < inactive);
}

void LiveOpsPaginator::Select(int index) {
  // The direction turns only at the ends. With 3 pages, index 2 sets backward, index 1 keeps it,
  // and index 0 sets forward again. A single page meets this first test and so counts as the last.
  if (index + 1 == _currentCount) {
    _isForwardMove = false;
  } else if (index == 0) {
    _isForwardMove = true;
  }
  _activeDot->Owner().SetSiblingIndex(index);
}

void LiveOpsPaginator::OnEnabled() { _paginatorButton->Clicked.Add(this, &LiveOpsPaginator::OnButtonClick); }

void LiveOpsPaginator::OnDisabled() {
  _paginatorButton->Clicked.Remove(this, &LiveOpsPaginator::OnButtonClick);
}

}  // namespace plumbay
