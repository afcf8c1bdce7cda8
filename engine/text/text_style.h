// How a text is set. Lengths are in the units of the rectangle that holds it.
#pragma once

#include "engine/base/enum_names.h"

namespace plumbay {

// Justified stretches the wrapped lines of a paragraph, Flush its last one too. Geometry centres the ink.
enum class HorizontalAlignment { Left, Center, Right, Justified, Flush, Geometry };
constexpr auto NamesOf(HorizontalAlignment) {
  return NamesInOrder<HorizontalAlignment>("Left", "Center", "Right", "Justified", "Flush", "Geometry");
}

// The last three put a line on the rectangle's middle: the first baseline, the middle of all the ink, or the
// middle of the first line's capitals.
enum class VerticalAlignment { Top, Middle, Bottom, Baseline, Midline, Capline };
constexpr auto NamesOf(VerticalAlignment) {
  return NamesInOrder<VerticalAlignment>("Top", "Middle", "Bottom", "Baseline", "Midline", "Capline");
}

struct TextAlignment {
  HorizontalAlignment Horizontal = HorizontalAlignment::Center;
  VerticalAlignment Vertical = VerticalAlignment::Middle;

  bool operator==(const TextAlignment&) const = default;
};

// What becomes of text that does not fit. The first line always stays, however low the rectangle.
enum class TextOverflow { Overflow, Ellipsis, Truncate };
constexpr auto NamesOf(TextOverflow) {
  return NamesInOrder<TextOverflow>("Overflow", "Ellipsis", "Truncate");
}

struct TextMargins {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  bool operator==(const TextMargins&) const = default;
};

struct TextStyle {
  float FontSize = 17;  // The height of an em.
  // Takes the largest size between the two limits at which the text fits with no word split.
  bool AutoSize = false;
  float FontSizeMin = 8;
  float FontSizeMax = 17;
  float CharacterSpacing = 0;  // Hundredths of an em.
  float LineSpacing = 0;       // Hundredths of an em.
  bool WordWrap = true;
  bool RichText = true;  // Whether colour and alpha tags are obeyed rather than shown.
  TextAlignment Alignment;
  TextOverflow Overflow = TextOverflow::Overflow;
  TextMargins Margins;
};

}  // namespace plumbay
