/*
 * Registers the UI types first and then this module's own in two groups: the files, fonts and
 * settings, and after them the components that are placed on objects, such as text fields and
 * mirroring fixers.
 */
#include "modules/localization/register_types.h"

#include "engine/ui/register_types.h"
#include "modules/localization/components/localized_text_field.h"
#include "modules/localization/files/localization_files.h"
#include "modules/localization/fonts/fonts_controller_settings.h"
#include "modules/localization/right_to_left/mirroring_components.h"

namespace plumbay {

void RegisterLocalizationTypes() {
  RegisterUiTypes();
  RegisterTypes<LocalizationTextFiles, LocalizationFontFiles, CultureInfoConfig, FontFile,
                FontsControllerSettings>();
  RegisterTypes<LocalizedTextField, LocalizedPlainTextField, LocalizedFont, LocalizedRectTransform,
                TextArabicFixer, TransformArabicFixer>();
}

}  // namespace plumbay
