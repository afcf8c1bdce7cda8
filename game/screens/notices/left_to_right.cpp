#include "game/screens/notices/left_to_right.h"

#include "engine/base/strings.h"
#include "modules/core/context/project_context.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {

std::string LeftToRightInArabic(const std::string& text) {
  if (!ProjectContext::GetInstance<ILocalizationController>()->IsArabic()) return text;
  const std::string unbroken = Replace(Replace(text, " ", "\u00A0"), "/", "/\u2060");
  return "\u2066" + unbroken + "\u2069";
}

}  // namespace plumbay
