// Shows the text of a key in the current language: in its font, and for Arabic mirrored, shaped and, if
// asked, with its wrapped lines in reading order.
#pragma once

#include "modules/localization/components/localized_text_component.h"

namespace plumbay {

class LocalizedTextField : public LocalizedTextComponent {
 public:
  static void Describe(TypeBuilder<LocalizedTextField>& type);

  LocalizedTextField() { NeedArabicScaleInverse = true; }

  const std::string& KeyProperty() const { return Key; }
  // Shows the key's text at once, if the component has started.
  void SetKeyProperty(std::string key);
  void UpdateTextValue();
  void UpdateFonts() override;
  // Of `text`, or without one of the text now shown.
  void FixArabicLinesOrder(const std::string& text = {});

  std::string Key;
  bool NeedUpdateFonts = true;
  bool NeedArabicFix = true;
  bool NeedFixLinesOrder = false;
  bool NeedFixLinesOrderDynamically = false;  // Again whenever the width changes.
  bool UseHinduIfPossible = true;

 private:
  Ref<Text> FindTextField() const override { return GetComponent<Text>(); }
  void Subscribe() override;
  void OnLanguageChange() override { UpdateTextValue(); }
  void OnTextComponentsUpdate() override { UpdateTextValue(); }

  void PrepareArabicText();
  void OnSizeChanged();
  bool IsNeedDelayedLinesOrderFix() const;
  bool IsNeedDynamicLinesOrderFix() const;
  float Width() const { return RectOf(*this).Width(); }

  std::string _arabicTextWithoutBreaks;
  float _previousTransformWidth = 0;
  bool _hasDelayedLinesOrderFix = false;
};

// The same for a PlainText, which has no font styles. Its Arabic always has Eastern Arabic digits.
class LocalizedPlainTextField : public Behaviour {
 public:
  static void Describe(TypeBuilder<LocalizedPlainTextField>& type);

  void UpdateTextValue();

  std::string Key;
  bool NeedArabicScaleInverse = true;
  bool NeedArabicFix = true;

 private:
  void OnStart() override;

  Ref<LocalizationControllerBase> _localizationController;
  Ref<PlainText> _textField;
  TextMirroring _mirroring;
};

}  // namespace plumbay
