/*
 * Builds a row of segments from templates and moves a highlight to the selected one. Init discards
 * the old row, creates segments and separators, and sizes the highlight; nothing is selected until
 * the owner calls SelectControl. That call updates the titles, the separators and the highlight
 * together. The index given to a click handler is the one the other methods expect.
 */
#include "modules/ui_elements/segmented_control/segmented_controls.h"

#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {
namespace {

std::string CounterText(int count) {
  const std::string digits = std::to_string(count);
  const Ref<LocalizationControllerBase> localization = LocalizationControllerBase::Instance();
  // Without a localization controller the plain digits are used. In Arabic, UseHindu is passed on
  // to choose the form of the digits.
  if (!localization || !localization->IsArabic()) return digits;
  return ArabicSupport::Fix(digits, /*showTashkeel=*/false, localization->UseHindu());
}

}  // namespace

void SegmentedControlsItem::Describe(TypeBuilder<SegmentedControlsItem>& type) {
  type.Base<Segment>()
      .Field("counterText", &SegmentedControlsItem::_counterText)
      .Field("counterObject", &SegmentedControlsItem::_counterObject);
}

void SegmentedControlsItem::Init(const std::string& text, int counterValue, const SelectionMotion& motion,
                                 Action onClick) {
  // Segments start deselected to match the index of -1 that ClearControls leaves behind.
  Begin(text, /*isSelected=*/false, motion, std::move(onClick));
  SetCounter(counterValue);
}

void SegmentedControlsItem::SetCounter(int count) const {
  // Only 0 hides the badge; the text is still set while it is hidden.
  _counterObject->SetActive(count != 0);
  _counterText->SetText(CounterText(count));
}

void SegmentedControls::Describe(TypeBuilder<SegmentedControls>& type) {
  type.Base<UiComponent>()
      .Field("root", &SegmentedControls::_root)
      .Field("itemTemplate", &SegmentedControls::_itemTemplate)
      .Field("separatorTemplate", &SegmentedControls::_separatorTemplate)
      .Field("parentItems", &SegmentedControls::_parentItems)
      .Field("parentSeparators", &SegmentedControls::_parentSeparators)
      .Field("selection", &SegmentedControls::_selectionRT)
      .Field("motion", &SegmentedControls::_motion);
}

void SegmentedControls::Init(const SegmentedControlsSetup& settings) {
  ClearControls();
  for (const auto& [title, counter] : settings.Segments) {
    const int index = static_cast<int>(_controls.size());
    // A separator is added before each segment but the first, so three segments get two, and
    // separator k stands to the right of segment k.
    if (index > 0) _separators.push_back(Instantiate(_separatorTemplate, _parentSeparators));
    _controls.push_back(Instantiate(_itemTemplate, &_parentItems->Owner()));
    // The handler holds its own copy of the callback and the index, so the settings need not
    // outlive this call.
    _controls.back()->Init(title, counter, _motion, [onClick = settings.OnClick, index] {
      if (onClick) onClick(index);
    });
  }
  // An empty row has no width to share out, and the division below would be by zero.
  if (_controls.empty()) return;
  RectTransform& row = _parentItems->Rectangle();
  // The layout has to be up to date before the width is read, and SelectControl later reads the
  // segments' positions from it. A row 620 wide with 20 of padding and three segments gives a
  // highlight of 200.
  Layout::RebuildNow(row);
  _selectionRT->SetWidth((row.Width() - _parentItems->Padding().Total().x) /
                         static_cast<float>(_controls.size()));
}

void SegmentedControls::ClearControls() {
  // The exchange empties the member before the objects go, so the list holds no destroyed
  // segments. They are destroyed at once, before Init fills and measures the row again.
  for (const auto& control : std::exchange(_controls, {})) control->Owner().DestroyNow();
  for (const auto& separator : std::exchange(_separators, {})) separator->Owner().DestroyNow();
  // Without this reset, selecting the same index in the new row would return early and show
  // nothing.
  _selectedIndex = -1;
}

void SegmentedControls::SelectControl(int index, bool animated) {
  if (index == _selectedIndex) return;
  // The checked lookup comes before any change, so a bad index throws with the old selection still
  // intact.
  SegmentedControlsItem& selected = *_controls.at(index);
  // There is no earlier segment to deselect on the first selection after Init.
  if (HasSegment(_selectedIndex)) _controls[_selectedIndex]->SetSelection(false, animated);
  _selectedIndex = index;
  selected.SetSelection(true, animated);
  FadeSeparators(_separators, index, _separatorTemplate->Alpha(), animated, _motion);

  _slide.Kill();
  // The segment's local x is used as it is, so the highlight's parent and the row must share an
  // origin on that axis.
  _slide = Tweens::MoveLocalAlong(_selectionRT->Owner(), AxisX, selected.Owner().LocalPosition().x,
                                  _motion.Seconds)
               .SetEase(_motion.Curve);
  // A change without animation uses the same tween and jumps to its end, so both ways arrive at
  // the same position.
  if (!animated) _slide.Complete();
}

void SegmentedControls::SetControlsItemState(int index, bool isOn) const {
  if (!HasSegment(index)) return;
  _controls[index]->Owner().SetActive(isOn);
  // A segment takes the separator on its left along with it: segment 2 switches separator 1.
  // Segment 0 has none there, so it switches separator 0 on its right. A single segment has no
  // separators at all.
  if (!_separators.empty()) _separators[std::max(index - 1, 0)]->Owner().SetActive(isOn);
}

void SegmentedControls::SetControlsItemCount(int index, int count) const {
  if (HasSegment(index)) _controls[index]->SetCounter(count);
}

}  // namespace plumbay
