/*
 * Times two kinds of work: building distance fields glyph by glyph, and shaping a line of text and
 * laying it out in a small rectangle. Faces are loaded before each timed loop, so reading font
 * files is not counted.
 */
#include <benchmark/benchmark.h>

#include "engine/text/arabic_shaper.h"
#include "engine/text/atlas/distance_field.h"
#include "engine/text/layout/text_layout.h"
#include "engine/text/tests/shipped_faces.h"

namespace plumbay {
namespace {

void MakeGlyphs(benchmark::State& state, const char* file, char32_t first, char32_t last) {
  const auto face = ShippedFace(file);
  char32_t code = first;
  for ([[maybe_unused]] auto turn : state) {
    benchmark::DoNotOptimize(MakeDistanceField(*face, face->GlyphOf(code)));
    // Steps through the range and starts again after its last code: '!' to '~' gives 94 characters
    // in turn, so the time is a mean over many outlines, not that of one glyph.
    code = code == last ? first : code + 1;
  }
}
BENCHMARK_CAPTURE(MakeGlyphs, Latin, "Inter-Bold.otf", U'!', U'~');
BENCHMARK_CAPTURE(MakeGlyphs, Arabic, "NotoSansArabic-Bold.ttf", U'\uFE80', U'\uFEFC');

void LayOutSentence(benchmark::State& state) {
  const FontStack faces{ShippedFace("Inter-Regular.otf")};
  for ([[maybe_unused]] auto turn : state) {
    const ShapedText text = ShapeText("Your progress in this level will be lost.", faces, true, 0);
    benchmark::DoNotOptimize(LayOutText(text, {.AutoSize = true}, {0, 0, 120, 40}));
  }
}
BENCHMARK(LayOutSentence);

// A card's Arabic sentence with a path in it, the path marked as left-to-right.
void LayOutArabicCard(benchmark::State& state) {
  const FontStack faces{ShippedFace("Inter-Regular.otf"), ShippedFace("NotoSansArabic-Regular.ttf")};
  // Done once ahead of the loop, so the turns time ShapeText and LayOutText but not the Arabic
  // shaping.
  const std::string shown = ShapeArabicLine(
      "لا يوجد على هذا الحاسوب ما يفتح الروابط. لقراءة الصفحة، أدخل هذا العنوان في متصفح: "
      "\u2066/\u2060usr/\u2060share/\u2060plumbay/\u2060pages/\u2060help.html\u2069");
  for ([[maybe_unused]] auto turn : state) {
    const ShapedText text = ShapeText(shown, faces, true, 0);
    benchmark::DoNotOptimize(LayOutText(text, {.AutoSize = true}, {0, 0, 300, 120}));
  }
}
BENCHMARK(LayOutArabicCard);

}  // namespace
}  // namespace plumbay
