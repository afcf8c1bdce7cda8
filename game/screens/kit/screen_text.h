#pragma once

#include "engine/base/format.h"

namespace plumbay {

namespace detail {
std::string LocalizedPattern(std::string_view key);
std::string InDisplayForm(const std::string& text);
}  // namespace detail

// The text of a key with its placeholders filled, ready for a label that code sets: Arabic is joined and put
// in display order. An unknown key gives the empty text.
template <class... Values>
std::string ScreenText(std::string_view key, const Values&... values) {
  return detail::InDisplayForm(Format(detail::LocalizedPattern(key), values...));
}

}  // namespace plumbay
