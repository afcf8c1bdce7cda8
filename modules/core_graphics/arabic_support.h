// Puts Arabic text into display form, line by line. Placeholders such as {0} come through unchanged, so that
// values can be filled in afterwards.
#pragma once

#include <string>
#include <string_view>

namespace plumbay::ArabicSupport {

// Without vowel marks, and with Eastern Arabic digits.
std::string Fix(std::string_view text);
std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers);
// `combineTashkeel` also holds for later calls.
std::string Fix(std::string_view text, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers);
// When not `rtl`, words of a cased script keep their places and the runs between them are shaped.
std::string Fix(std::string_view text, bool rtl);

// Shapes placeholders like everything else.
std::string FixCleanText(std::string_view text, bool showTashkeel, bool useHinduNumbers);

}  // namespace plumbay::ArabicSupport
