// Text is always drawn from left to right, one glyph per character. Arabic is therefore prepared beforehand:
// letters take their joined forms and the line is put in display order.
#pragma once

#include <string>
#include <string_view>

namespace plumbay {

struct ArabicShaping {
  bool ShowTashkeel = true;     // Keep the vowel marks.
  bool CombineTashkeel = true;  // A shadda and the vowel on it become one character.
  bool UseHinduNumbers = false;
};

// One line in display order. A line without right-to-left letters keeps its order; other characters, such as
// a run of tildes, may move but do not change, except that brackets are mirrored and the marks of direction
// go, but for those of isolates. Colour and alpha tags stay round the characters they tint, wherever those
// come to stand, so a styled span keeps its place in the sentence.
std::string ShapeArabicLine(std::string_view line, const ArabicShaping& options = {});

}  // namespace plumbay
