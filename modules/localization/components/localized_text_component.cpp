/*
 * Keeps a text in step with the localization and fonts controllers. Start looks the controllers
 * and the text up, saves the layout, applies font and language once and then subscribes, after
 * which the controllers' events call the same virtual methods again. The text is looked for only
 * when there is a localization controller, so a _textField that is set vouches for both, and the
 * other methods test it alone.
 */
#include "modules/localization/components/localized_text_component.h"

namespace plumbay {

void LocalizedTextComponent::Describe(TypeBuilder<LocalizedTextComponent>& type) {
  type.Base<Behaviour>()
      .Field("fontStyle", &LocalizedTextComponent::_fontStyle)
      .Field("needUpdateFontStyleSettings", &LocalizedTextComponent::NeedUpdateFontStyleSettings)
      .Field("needArabicScaleInverse", &LocalizedTextComponent::NeedArabicScaleInverse)
      .Field("needInversePosition", &LocalizedTextComponent::NeedInversePosition);
}

void LocalizedTextComponent::Start() {
  // The flag is set before the lookups, so a start that finds no controller or no text is not
  // tried again.
  if (std::exchange(_isInitialized, true)) return;
  _localizationController = CreateLocalizationController();
  if (_localizationController) _textField = FindTextField();
  if (!_textField) return;
  _fontsController = CreateFontsController();
  // Saved before OnLanguageChange, which may already mirror: saved later, a mirrored layout would
  // pass for the original.
  _rectMirroring.Save(RectOf(*this));
  _textMirroring.Save(Owner(), *_textField);
  UpdateFonts();
  OnLanguageChange();
  Subscribe();
}

void LocalizedTextComponent::SetFontStyle(ProjectFontStyle style) {
  // Before Start there is no fonts controller, so a new style is only stored, and Start's own
  // UpdateFonts applies it.
  if (std::exchange(_fontStyle, style) != style) UpdateFonts();
}

void LocalizedTextComponent::UpdateFonts() {
  const ITextFont* font = _fontsController && _textField ? _fontsController->GetFont(_fontStyle) : nullptr;
  if (!font) return;
  _textField->SetFont(font->Asset());
  if (NeedUpdateFontStyleSettings) UpdateFontSettings(*font);
  Changed();
}

Ref<LocalizationControllerBase> LocalizedTextComponent::CreateLocalizationController() const {
  return LocalizationControllerBase::Instance();
}

Ref<FontsControllerBase> LocalizedTextComponent::CreateFontsController() const {
  return FontsControllerBase::Instance();
}

void LocalizedTextComponent::Subscribe() {
  _localizationController->OnLanguageChange.Add(this, &LocalizedTextComponent::OnLanguageChange);
  _localizationController->TextComponentsUpdate.Add(this, &LocalizedTextComponent::OnTextComponentsUpdate);
  if (_fontsController) _fontsController->FontsUpdated.Add(this, &LocalizedTextComponent::UpdateFonts);
}

void LocalizedTextComponent::UpdateMirroring() {
  if (!_textField || !NeedArabicScaleInverse) return;
  const bool mirrored = _localizationController->IsArabic();
  // Runs for other languages too, with false, so that leaving Arabic reaches both mirrorings.
  _rectMirroring.Apply(RectOf(*this), mirrored, NeedInversePosition);
  _textMirroring.Apply(Owner(), *_textField, mirrored);
}

void LocalizedTextComponent::UpdateFontSettings(const ITextFont& font) {
  _textField->SetCharacterSpacing(font.CharSpace());
  _textField->SetLineSpacing(font.LineSpace());
  _textField->SetFontSize(static_cast<float>(font.FontSize()));
  _textField->SetFontSizeMax(static_cast<float>(font.FontSize()));
}

}  // namespace plumbay
