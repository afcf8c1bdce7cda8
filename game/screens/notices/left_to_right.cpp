/*
 * Wraps text in a left-to-right isolate when the language is Arabic, and controls where its lines
 * may break.
 */
#include "game/screens/notices/left_to_right.h"

#include "engine/base/strings.h"
#include "modules/core/context/project_context.h"
#include "modules/localization/localization_controller.h"

namespace plumbay {

std::string LeftToRightInArabic(const std::string& text) {
  if (!ProjectContext::GetInstance<ILocalizationController>()->IsArabic()) return text;
  // "a b/c" gets a no-break space after "a" and a zero-width space after the slash, its only place
  // to break.
  return "\u2066" + Replace(Replace(text, " ", "\u00A0"), "/", "/\u200B") + "\u2069";
}

}  // namespace plumbay
