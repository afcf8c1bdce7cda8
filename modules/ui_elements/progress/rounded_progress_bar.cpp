/*
 * Shows a share from 0 to 1 as an arc, a turned cap and a label. Both SetProgress forms end in
 * SetProgressValue and SetTextValue, which callers can also use apart, as a counter does when its
 * text and arc move at different rates. UpdateSize derives the size of the parts from one
 * diameter.
 */
#include "modules/ui_elements/progress/rounded_progress_bar.h"

#include "engine/ui/layout/layout_element.h"

namespace plumbay {

void RoundedProgressBar::Describe(TypeBuilder<RoundedProgressBar>& type) {
  type.Base<UiComponent>()
      .Field("back", &RoundedProgressBar::_back)
      .Field("progress", &RoundedProgressBar::_progress)
      .Field("static", &RoundedProgressBar::_static)
      .Field("dynamic", &RoundedProgressBar::_dynamic)
      .Field("progressImage", &RoundedProgressBar::_progressImage)
      .Field("value", &RoundedProgressBar::_value)
      .Field("isFontSizeAdjusting", &RoundedProgressBar::_isFontSizeAdjusting)
      .Field("fontSizeScale", &RoundedProgressBar::_fontSizeScale);
}

void RoundedProgressBar::SetProgress(float progress) {
  // The cast drops the fraction: 0.256 becomes 25.6 and then "25%".
  SetProgress(progress, std::to_string(static_cast<int>(progress * 100)) + "%");
}

void RoundedProgressBar::SetProgress(float progress, std::string text) {
  SetProgressValue(progress);
  SetTextValue(std::move(text));
}

void RoundedProgressBar::SetProgressValue(float progress) {
  // Negative angles turn clockwise, so 0.25 puts the cap at -90 degrees, where a quarter-filled
  // arc ends.
  _dynamic->Owner().SetLocalEulerAngles({0, 0, progress * -360});
  _progressImage->SetFillAmount(progress);
}

void RoundedProgressBar::UpdateSize() {
  constexpr float DiameterInCaps = 11.33333f;  // As the ring's picture is drawn.
  LayoutElement& element = *GetComponent<LayoutElement>();
  const float diameter = element.MinWidth();
  element.SetMinHeight(diameter);
  for (RectTransform* ring : {&Rectangle(), &*_back, &*_progress}) ring->SetSizeDelta(Vector2(diameter));
  // A diameter of 340 gives caps of about 30, and the default font scale of 0.3 gives a font size
  // of 102.
  for (RectTransform* cap : {&*_static, &*_dynamic}) cap->SetSizeDelta(Vector2(diameter / DiameterInCaps));
  if (_isFontSizeAdjusting) _value->SetFontSize(diameter * _fontSizeScale);
}

}  // namespace plumbay
