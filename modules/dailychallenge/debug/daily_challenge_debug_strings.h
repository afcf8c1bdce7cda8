// What the module's development lines are made of: its log tag, which every part asks before preparing a
// line, and rich-text colours, so that a line stands out in a console that reads the markup.
#pragma once

#include <string>
#include <string_view>

#include "modules/core/logging/v_log.h"

namespace plumbay {

namespace DailyChallengeLogs {

inline constexpr std::string_view Tag = "[dailychallenge]";

constexpr bool IsLog() { return VLog::IsLog(Tag); }

}  // namespace DailyChallengeLogs

namespace DebugStringExtension {

inline std::string Wrap(std::string_view opening, std::string_view text, std::string_view closing) {
  std::string wrapped;
  wrapped.reserve(opening.size() + text.size() + closing.size());
  return wrapped.append(opening).append(text).append(closing);
}

inline std::string Red(std::string_view text) { return Wrap("<color=red>", text, "</color>"); }
inline std::string Green(std::string_view text) { return Wrap("<color=green>", text, "</color>"); }
inline std::string Yellow(std::string_view text) { return Wrap("<color=yellow>", text, "</color>"); }
inline std::string Blue(std::string_view text) { return Wrap("<color=blue>", text, "</color>"); }
inline std::string Pink(std::string_view text) { return Wrap("<color=magenta>", text, "</color>"); }
inline std::string Orange(std::string_view text) { return Wrap("<color=orange>", text, "</color>"); }
inline std::string Bold(std::string_view text) { return Wrap("<b>", text, "</b>"); }

}  // namespace DebugStringExtension

}  // namespace plumbay
