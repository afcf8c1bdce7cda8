/*
 * Looks a key up in the project's localization controller and reshapes the finished text for
 * Arabic. Placeholders are filled between the two steps, so the joining and reordering see the
 * whole sentence, values included.
 */
#include "game/screens/kit/screen_text.h"

#include "modules/core/context/project_context.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/localization/localization_controller.h"

namespace plumbay::detail {

std::string LocalizedPattern(std::string_view key) {
  return ProjectContext::GetInstance<ILocalizationController>()->GetValueByKey(key);
}

std::string InDisplayForm(const std::string& text) {
  const auto localization = ProjectContext::GetInstance<ILocalizationController>();
  if (!localization->IsArabic()) return text;
  return ArabicSupport::Fix(text, /*showTashkeel=*/false, localization->UseHindu());
}

}  // namespace plumbay::detail
