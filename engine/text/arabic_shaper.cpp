#include "engine/text/arabic_shaper.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <stdexcept>

namespace plumbay {
namespace {

constexpr char16_t Fathatan = 0x064B;
constexpr char16_t Dammatan = 0x064C;
constexpr char16_t Kasra = 0x0650;
constexpr char16_t Shadda = 0x0651;
constexpr char16_t LastVowelMark = 0x0655;
constexpr char16_t SuperscriptAlef = 0x0670;
constexpr char16_t SpacingFathatan = 0xFE70;  // Two forms for each mark follow.
constexpr char16_t LastSpacingMark = 0xFE7F;
constexpr char16_t ShaddaWithDammatan = 0xFC5E;  // The ligatures follow in the order of their vowels.

void Check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Arabic shaping: ") + u_errorName(status));
}

int32_t Length(const std::u16string& text) { return static_cast<int32_t>(text.size()); }

bool IsVowelMark(char16_t c) { return (c >= Fathatan && c <= LastVowelMark) || c == SuperscriptAlef; }

bool IsRightToLeft(char16_t c) {
  const UCharDirection direction = u_charDirection(c);
  return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
}

std::u16string JoinLetters(const std::u16string& text, bool useHinduNumbers) {
  const uint32_t options = U_SHAPE_LETTERS_SHAPE_TASHKEEL_ISOLATED | U_SHAPE_DIGIT_TYPE_AN |
                           (useHinduNumbers ? U_SHAPE_DIGITS_EN2AN : U_SHAPE_DIGITS_NOOP);
  std::u16string joined(text.size(), u' ');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      u_shapeArabic(text.data(), Length(text), joined.data(), Length(joined), options, &status);
  Check(status);
  joined.resize(length);
  // The marks come back in forms that take up room, which would tear the letters around them apart.
  for (char16_t& c : joined) {
    if (c >= SpacingFathatan && c <= LastSpacingMark) c = Fathatan + (c - SpacingFathatan) / 2;
  }
  return joined;
}

void CombineShaddas(std::u16string& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != Shadda && text[i + 1] != Shadda) continue;
    const char16_t vowel = text[i] == Shadda ? text[i + 1] : text[i];
    if (vowel < Dammatan || vowel > Kasra) continue;
    text.replace(i, 2, 1, static_cast<char16_t>(ShaddaWithDammatan + (vowel - Dammatan)));
  }
}

std::u16string ToDisplayOrder(const std::u16string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_openSized(Length(text), 0, &status));
  ubidi_setPara(bidi.getAlias(), text.data(), Length(text), UBIDI_RTL, nullptr, &status);
  std::u16string ordered(text.size(), u' ');
  const int32_t length = ubidi_writeReordered(bidi.getAlias(), ordered.data(), Length(ordered),
                                              UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
  Check(status);
  ordered.resize(length);
  return ordered;
}

}  // namespace

std::string ShapeArabicLine(std::string_view line, const ArabicShaping& options) {
  const auto decoded = icu::UnicodeString::fromUTF8({line.data(), static_cast<int32_t>(line.size())});
  std::u16string text(decoded.getBuffer(), decoded.length());
  if (!options.ShowTashkeel) std::erase_if(text, IsVowelMark);
  if (text.empty()) return {};

  text = JoinLetters(text, options.UseHinduNumbers);
  if (options.CombineTashkeel) CombineShaddas(text);
  if (std::ranges::any_of(text, IsRightToLeft)) text = ToDisplayOrder(text);

  std::string result;
  return icu::UnicodeString(text.data(), Length(text)).toUTF8String(result);
}

}  // namespace plumbay
