// Texts come from servers and fonts from downloads. The input serves as a text, and as damage to a font.
#include "engine/text/arabic_shaper.h"
#include "engine/text/atlas/distance_field.h"
#include "engine/text/layout/text_layout.h"
#include "engine/text/tests/shipped_faces.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {
namespace {

std::shared_ptr<const FontFace> DamagedFace(ByteSpan damage) {
  Bytes bytes = ReadFile(ShippedFolder() / "fonts/NotoSansArabic-Regular.ttf").value();
  size_t at = 0;
  for (const uint8_t byte : damage) {
    // Each position depends on all the bytes before it, so a short input reaches far into the
    // file: bytes 2 and 3 strike positions 2 and 2 * 31 + 3 = 65.
    at = (at * 31 + byte) % bytes.size();
    bytes[at] = byte;
  }
  try {
    return std::make_shared<FontFace>(std::move(bytes));
  } catch (const std::runtime_error&) {
    // A font refused with a runtime_error is an expected outcome, and the input still serves as a
    // text. Any other exception ends the run.
    return ShippedFace("Inter-Regular.otf");
  }
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
  return {ToBytes("One <color=#F00>two</color>\n<alpha=#80>three-four"), ToBytes("بَاب (12) ab، لا\n\n~ ")};
}

void FuzzOne(ByteSpan input) {
  const FontStack faces{DamagedFace(input)};
  const std::string text = std::string(AsText(input)) + ShapeArabicLine(AsText(input));
  const TextStyle style{.AutoSize = true, .Overflow = TextOverflow::Ellipsis};
  const TextLayout layout = LayOutText(ShapeText(text, faces, true, 0), style, {0, 0, 30, 60});
  for (const TextLine& line : layout.Lines) {
    // Begin is checked first, so that the subtraction cannot wrap around below zero.
    if (line.Begin > text.size() || line.Length > text.size() - line.Begin) std::abort();
  }
  // The stack has a single face, so the glyph's number belongs to it.
  if (!layout.Glyphs.empty()) MakeDistanceField(*faces.front(), layout.Glyphs.front().Glyph);
}

}  // namespace plumbay
