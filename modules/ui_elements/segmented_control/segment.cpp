/*
 * Keeps two overlaid titles in step with one selected flag, and hides the separators around a
 * selection. Begin sets a segment up, SetSelection changes the flag, and both rely on ShowEndState
 * to put alphas and active states in agreement with it. An animated change only delays that final
 * state until the fade completes.
 */
#include "modules/ui_elements/segmented_control/segment.h"

namespace plumbay {

void SelectionMotion::Describe(TypeBuilder<SelectionMotion>& type) {
  type.Field("seconds", &SelectionMotion::Seconds).Field("ease", &SelectionMotion::Curve);
}

void Segment::Describe(TypeBuilder<Segment>& type) {
  type.Base<UiComponent>()
      .Field("selectedText", &Segment::_selectedText)
      .Field("deselectedText", &Segment::_deselectedText)
      .Field("button", &Segment::_button);
}

void Segment::Begin(const std::string& text, bool isSelected, SelectionMotion motion, Action onClick) {
  // The fade has to stop before the alphas are read below, or a half-faded value would be kept as
  // the full one.
  _crossFade.Kill();
  _motion = std::move(motion);
  _selectionAlpha = _selectedText->Alpha();
  _deselectionAlpha = _deselectedText->Alpha();
  _selectionIsOn = isSelected;
  SetText(text);
  ShowEndState();
  // Begin may run again on a reused segment, and without the clearing an old handler would still
  // answer the click.
  _button->Clicked.Clear();
  _button->Clicked.Add(this, std::move(onClick));
}

void Segment::SetText(const std::string& text) const {
  _selectedText->SetText(text);
  _deselectedText->SetText(text);
}

void Segment::SetSelection(bool isSelected, bool animated) {
  // Asking for the state already set leaves a running fade alone.
  if (std::exchange(_selectionIsOn, isSelected) == isSelected) return;
  _crossFade.Kill();
  if (!animated) return ShowEndState();
  (isSelected ? _selectedText : _deselectedText)->Owner().SetActive(true);
  // Both fades start from the present alphas, so reversing halfway causes no jump. The title
  // fading in had to be activated first, because ShowEndState leaves the hidden one inactive. It
  // runs again at the end to switch off the title that has faded out.
  _crossFade = Tweens::NewSequence(this)
                   .Join(_selectedText->FadeTo(isSelected ? _selectionAlpha : 0, _motion.Seconds))
                   .Join(_deselectedText->FadeTo(isSelected ? 0 : _deselectionAlpha, _motion.Seconds))
                   .SetEase(_motion.Curve)
                   .OnComplete([this] { ShowEndState(); });
}

void Segment::ShowEndState() const {
  _selectedText->SetAlpha(_selectionIsOn ? _selectionAlpha : 0);
  _deselectedText->SetAlpha(_selectionIsOn ? 0 : _deselectionAlpha);
  _selectedText->Owner().SetActive(_selectionIsOn);
  _deselectedText->Owner().SetActive(!_selectionIsOn);
}

void FadeSeparators(std::span<const Ref<Image>> separators, int selected, float fullAlpha, bool animated,
                    const SelectionMotion& motion) {
  for (int k = 0; k < std::ssize(separators); ++k) {
    Image& separator = *separators[k];
    // With segment 2 selected, separators 1 and 2 vanish; with segment 0, only separator 0. A
    // selection of -1 matches none, so all are shown.
    const float alpha = k == selected || k + 1 == selected ? 0 : fullAlpha;
    // An earlier fade left running would go on writing its own alpha over the new one.
    Tweens::KillAllOf(separator);
    if (animated) {
      separator.FadeTo(alpha, motion.Seconds).SetEase(motion.Curve);
    } else {
      separator.SetAlpha(alpha);
    }
  }
}

}  // namespace plumbay
