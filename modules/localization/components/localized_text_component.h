// Ties the Text of an object to the language and its fonts. The controllers are taken once, at the first
// start: without a localization controller the text is left alone, and without a fonts controller its font
// is.
#pragma once

#include "modules/localization/fonts/fonts_controller_base.h"
#include "modules/localization/localization_controller.h"
#include "modules/localization/right_to_left/mirroring.h"

namespace plumbay {

class LocalizedTextComponent : public Behaviour {
 public:
  static void Describe(TypeBuilder<LocalizedTextComponent>& type);

  // Sets the component up ahead of its first frame, so that its text can be measured. Later calls do nothing.
  void Start();

  ProjectFontStyle FontStyle() const { return _fontStyle; }
  void SetFontStyle(ProjectFontStyle style);
  virtual void UpdateFonts();

  // The component has changed the text or its font.
  Event<> Changed;

  bool NeedUpdateFontStyleSettings = true;  // Off takes only the style's font, not its size and spacings.
  bool NeedArabicScaleInverse = false;
  bool NeedInversePosition = false;

 protected:
  void OnStart() override { Start(); }

  virtual Ref<Text> FindTextField() const = 0;
  // A module with texts of its own overrides these two.
  virtual Ref<LocalizationControllerBase> CreateLocalizationController() const;
  virtual Ref<FontsControllerBase> CreateFontsController() const;

  virtual void Subscribe();
  virtual void OnLanguageChange() {}
  virtual void OnTextComponentsUpdate() {}

  void UpdateMirroring();

  // Both are set once the component has started and found what it needs.
  Ref<LocalizationControllerBase> _localizationController;
  Ref<Text> _textField;

 private:
  void UpdateFontSettings(const ITextFont& font);

  ProjectFontStyle _fontStyle = ProjectFontStyle::BodyDefault;
  Ref<FontsControllerBase> _fontsController;
  RectMirroring _rectMirroring;
  TextMirroring _textMirroring;
  bool _isInitialized = false;
};

// For a text that code sets: it follows the language's font and, if asked, is mirrored.
class LocalizedFont : public LocalizedTextComponent {
 public:
  void UpdateArabic() { UpdateMirroring(); }

 private:
  Ref<Text> FindTextField() const override { return FindTextToMirror(Owner()); }
  void OnLanguageChange() override { UpdateArabic(); }
};

}  // namespace plumbay
