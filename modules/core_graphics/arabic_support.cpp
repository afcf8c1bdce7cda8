/*
 * Prepares text with Arabic in it for display while keeping placeholders such as {0} intact. Each
 * placeholder is swapped for a single marker character, the text is shaped line by line, and the
 * markers are swapped back. For text that mainly runs left to right, only the stretches between
 * cased words take this path. The choice about combining tashkeel is global and holds for later
 * calls too.
 */
#include "modules/core_graphics/arabic_support.h"

#include <unicode/uchar.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/text/arabic_shaper.h"

namespace plumbay::ArabicSupport {
namespace {

// Box-drawing pieces and symbols: like a tilde, they have no direction, no mirror image and join nothing.
constexpr char32_t FirstMarker = 0x2500;
// The range has 428 characters, which limits how many different placeholders one text can hold;
// characters the text itself uses are skipped.
constexpr char32_t LastMarker = 0x26AB;

struct Switches {
  bool combineTashkeel = true;
};

// Stands one character, which the text does not hold, in for each different placeholder.
class Placeholders {
 public:
  // Keeps only a view, and the map's keys are views into the same text, so the text must outlive
  // this object.
  explicit Placeholders(std::string_view text) : _text(text) {}

  std::string Hide() {
    std::string hidden;
    for (std::string_view rest = _text; !rest.empty();) {
      const size_t close = rest.starts_with('{') ? rest.find('}') : std::string_view::npos;
      // A token needs something between its braces: "{}" and a brace that is never closed are
      // copied through one byte at a time.
      const bool isToken = close != std::string_view::npos && close > 1;
      const std::string_view piece = rest.substr(0, isToken ? close + 1 : 1);
      hidden += isToken ? MarkerOf(piece) : piece;
      rest.remove_prefix(piece.size());
    }
    return hidden;
  }

  std::string Restore(std::string shaped) const {
    for (const auto& [token, marker] : _markers) shaped = Replace(shaped, marker, token);
    return shaped;
  }

 private:
  std::string_view MarkerOf(std::string_view token) {
    std::string& marker = _markers[token];
    // A token seen before already has a valid marker and skips the loop. For a new one _next only
    // moves forward, so no two tokens share a marker.
    while (marker.empty() || Contains(_text, marker)) {
      if (_next > LastMarker) throw std::length_error("The text has too many placeholders");
      marker.clear();
      AppendUtf8(marker, _next++);
    }
    return marker;
  }

  std::string_view _text;
  std::map<std::string_view, std::string> _markers;
  char32_t _next = FirstMarker;
};

// Judged by the middle character, so that quotes and punctuation around the word do not matter.
bool IsCased(std::string_view word) {
  const std::u32string letters = ToUtf32(word);
  // Arabic letters and digits have no lower case and give false. In "(Abc)" the middle character
  // is the b, so the word counts as cased.
  return !letters.empty() && u_islower(u_tolower(static_cast<UChar32>(letters[letters.size() / 2])));
}

}  // namespace

std::string Fix(std::string_view text) { return Fix(text, /*showTashkeel=*/false, /*useHinduNumbers=*/true); }

std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
  Placeholders placeholders(text);
  // Hide runs first, as the innermost argument, and fills the map that Restore reads.
  return placeholders.Restore(FixCleanText(placeholders.Hide(), showTashkeel, useHinduNumbers));
}

std::string Fix(std::string_view text, bool showTashkeel, bool combineTashkeel, bool useHinduNumbers) {
  // Stays set after this call and also governs the overloads that do not take the flag.
  Global<Switches>().combineTashkeel = combineTashkeel;
  return Fix(text, showTashkeel, useHinduNumbers);
}

std::string Fix(std::string_view text, bool rtl) {
  if (rtl) return Fix(text);
  std::string output;
  std::string run;
  for (const std::string& word : Split(text, ' ')) {
    if (IsCased(word)) {
      // The words gathered so far are shaped as one string and written before the cased word,
      // which is added unshaped. The exchange empties the run for the next stretch.
      output += Fix(std::exchange(run, {})) + word + ' ';
    } else {
      run += word + ' ';
    }
  }
  // Words after the last cased one are still waiting in the run.
  return output + Fix(run);
}

std::string FixCleanText(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
  const ArabicShaping options{showTashkeel, Global<Switches>().combineTashkeel, useHinduNumbers};
  std::vector<std::string> lines = Split(text, '\n');
  // Lines are shaped one by one, so that no text moves across a line break.
  for (std::string& line : lines) line = ShapeArabicLine(line, options);
  return Join(lines, "\n");
}

}  // namespace plumbay::ArabicSupport
