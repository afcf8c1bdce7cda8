/*
 * Fills a text from its key whenever the language or the texts change, and puts wrapped Arabic
 * lines in order once there is a width to wrap to. UpdateTextValue sets the raw value, mirrors,
 * and lets PrepareArabicText rework what the field then holds. Without a usable width the line
 * step is left to OnSizeChanged, which can also redo it at later widths from an unbroken copy.
 * LocalizedPlainTextField handles its text on its own, without fonts or line order.
 */
#include "modules/localization/components/localized_text_field.h"

#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/right_to_left/text_ext.h"

namespace plumbay {
namespace {

// A smaller width is none yet, and a smaller change of it is rounding.
constexpr float WidthThreshold = 0.1f;

}  // namespace

void LocalizedTextField::Describe(TypeBuilder<LocalizedTextField>& type) {
  type.Base<LocalizedTextComponent>()
      .Field("key", &LocalizedTextField::Key)
      .Field("needUpdateFonts", &LocalizedTextField::NeedUpdateFonts)
      .Field("needArabicFix", &LocalizedTextField::NeedArabicFix)
      .Field("needFixLinesOrder", &LocalizedTextField::NeedFixLinesOrder)
      .Field("needFixLinesOrderDynamically", &LocalizedTextField::NeedFixLinesOrderDynamically)
      .Field("useHinduIfPossible", &LocalizedTextField::UseHinduIfPossible);
}

void LocalizedTextField::SetKeyProperty(std::string key) {
  Key = std::move(key);
  UpdateTextValue();
}

void LocalizedTextField::UpdateTextValue() {
  if (!_textField) return;
  // The raw value goes in anew each time, because PrepareArabicText reads the field back and would
  // otherwise shape text that is already shaped.
  _textField->SetText(_localizationController->GetValueByKey(Key));
  UpdateMirroring();
  if (_localizationController->IsArabic()) PrepareArabicText();
  Changed();
}

void LocalizedTextField::UpdateFonts() {
  if (NeedUpdateFonts) LocalizedTextComponent::UpdateFonts();
}

void LocalizedTextField::FixArabicLinesOrder(const std::string& text) {
  if (!_textField) return;
  // Set first, so that a text which now fits on one line loses its old breaks.
  if (!text.empty()) _textField->SetText(text);
  TextExt::FixArabicLines(*_textField, true);
}

void LocalizedTextField::Subscribe() {
  LocalizedTextComponent::Subscribe();
  RectOf(*this).SizeChanged.Add(this, &LocalizedTextField::OnSizeChanged);
}

void LocalizedTextField::PrepareArabicText() {
  if (NeedArabicFix) {
    const bool useHindu = UseHinduIfPossible && _localizationController->UseHindu();
    _textField->SetText(ArabicSupport::Fix(_textField->GetText(), false, useHindu));
  }
  if (!NeedFixLinesOrder) return;
  // Taken after shaping and before any breaks, so a later width needs only new breaks.
  _arabicTextWithoutBreaks = _textField->GetText();
  if (Width() > WidthThreshold) {
    FixArabicLinesOrder();
  } else {
    _hasDelayedLinesOrderFix = true;
  }
}

void LocalizedTextField::OnSizeChanged() {
  if (!IsActiveAndEnabled() || !NeedArabicFix || !NeedFixLinesOrder) return;
  if (IsNeedDelayedLinesOrderFix()) {
    // Cleared even if the language is no longer Arabic: the delayed fix belonged to a text since
    // replaced.
    _hasDelayedLinesOrderFix = false;
    if (_localizationController->IsArabic()) FixArabicLinesOrder();
  } else if (IsNeedDynamicLinesOrderFix()) {
    // Stored before the fix, so a size event at this same width finds no difference. After a fix
    // at 200, a width of 200.05 is ignored and 201 breaks the lines again.
    _previousTransformWidth = Width();
    FixArabicLinesOrder(_arabicTextWithoutBreaks);
  }
}

bool LocalizedTextField::IsNeedDelayedLinesOrderFix() const {
  return _hasDelayedLinesOrderFix && Width() > WidthThreshold;
}

bool LocalizedTextField::IsNeedDynamicLinesOrderFix() const {
  // The unbroken copy outlives a switch to another language; without the IsArabic test a resize
  // would put the old Arabic text back.
  return NeedFixLinesOrderDynamically && !_arabicTextWithoutBreaks.empty() &&
         _localizationController->IsArabic() && std::abs(Width() - _previousTransformWidth) > WidthThreshold;
}

void LocalizedPlainTextField::Describe(TypeBuilder<LocalizedPlainTextField>& type) {
  type.Base<Behaviour>()
      .Field("key", &LocalizedPlainTextField::Key)
      .Field("needArabicScaleInverse", &LocalizedPlainTextField::NeedArabicScaleInverse)
      .Field("needArabicFix", &LocalizedPlainTextField::NeedArabicFix);
}

void LocalizedPlainTextField::UpdateTextValue() {
  if (!_textField) return;
  const bool isArabic = _localizationController->IsArabic();
  const std::string text = _localizationController->GetValueByKey(Key);
  _textField->SetText(isArabic && NeedArabicFix ? ArabicSupport::Fix(text, false, true) : text);
  if (NeedArabicScaleInverse) _mirroring.Apply(Owner(), *_textField, isArabic);
}

void LocalizedPlainTextField::OnStart() {
  _localizationController = LocalizationControllerBase::Instance();
  if (_localizationController) _textField = GetComponent<PlainText>();
  if (!_textField) return;
  // Must precede UpdateTextValue, which may mirror the text at once.
  _mirroring.Save(Owner(), *_textField);
  UpdateTextValue();
  _localizationController->OnLanguageChange.Add(this, &LocalizedPlainTextField::UpdateTextValue);
}

}  // namespace plumbay
