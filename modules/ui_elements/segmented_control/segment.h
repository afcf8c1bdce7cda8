// What the two segmented controls share: a segment whose selected and deselected titles cross-fade, and the
// separators, which vanish beside the selection.
#pragma once

#include <span>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace plumbay {

struct SelectionMotion {
  float Seconds = 0.3f;
  Easing Curve = Ease::InOutQuart;

  static void Describe(TypeBuilder<SelectionMotion>& type);
};

class Segment : public UiComponent {
 public:
  static void Describe(TypeBuilder<Segment>& type);

  void SetText(const std::string& text) const;
  void SetSelection(bool isSelected, bool animated);

 protected:
  // Takes the titles' present alphas as their full ones.
  void Begin(const std::string& text, bool isSelected, SelectionMotion motion, Action onClick);

  Ref<Text> _selectedText, _deselectedText;

 private:
  void ShowEndState() const;

  Ref<Button> _button;
  SelectionMotion _motion;
  bool _selectionIsOn = false;
  float _selectionAlpha = 1;
  float _deselectionAlpha = 1;
  Tween _crossFade;
};

// Separator k lies between segments k and k + 1.
void FadeSeparators(std::span<const Ref<Image>> separators, int selected, float fullAlpha, bool animated,
                    const SelectionMotion& motion);

}  // namespace plumbay
