// A ring that fills clockwise, with a round cap at each end of the arc and a label in the middle. The moving
// cap has its pivot at the centre of the ring, so turning it moves it along. Template: "ui/progress_ring".
#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace plumbay {

class RoundedProgressBar : public UiComponent {
 public:
  static void Describe(TypeBuilder<RoundedProgressBar>& type);

  // From 0 to 1. The label shows whole per cent, rounded down, or else the given text.
  void SetProgress(float progress);
  void SetProgress(float progress, std::string text);
  // The ring alone, and the label alone.
  void SetProgressValue(float progress);
  void SetTextValue(std::string text) { _value->SetText(std::move(text)); }
  // Takes the minimum width of the layout element beside it as the diameter.
  void UpdateSize();

 private:
  void OnCreated() override { SetProgress(0); }

  Ref<RectTransform> _back, _progress, _static, _dynamic;
  Ref<Image> _progressImage;
  Ref<Text> _value;
  bool _isFontSizeAdjusting = false;
  float _fontSizeScale = 0.3f;  // Of the diameter.
};

}  // namespace plumbay
