#include "engine/text/arabic_shaper.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/text/layout/markup.h"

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
constexpr char16_t LeftToRightIsolate = 0x2066;  // Then the right-to-left and the first strong one.
constexpr char16_t PopDirectionalIsolate = 0x2069;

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

bool IsBidiControl(char16_t c) { return u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) != 0; }

// The marks of an isolate take no room, and stay where display order puts them, at either end of what they
// isolate: the layout reads a left-to-right one from its own left end when it wraps.
bool IsDropped(char16_t c) {
  return IsBidiControl(c) && (c < LeftToRightIsolate || c > PopDirectionalIsolate);
}

std::u16string ToDisplayOrder(const std::u16string& text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_openSized(Length(text), 0, &status));
  ubidi_setPara(bidi.getAlias(), text.data(), Length(text), UBIDI_RTL, nullptr, &status);
  std::u16string ordered(text.size(), u' ');
  const int32_t length =
      ubidi_writeReordered(bidi.getAlias(), ordered.data(), Length(ordered), UBIDI_DO_MIRRORING, &status);
  Check(status);
  ordered.resize(length);
  std::erase_if(ordered, IsDropped);
  return ordered;
}

std::u16string Shape(std::u16string text, const ArabicShaping& options) {
  if (!options.ShowTashkeel) std::erase_if(text, IsVowelMark);
  if (text.empty()) return text;
  text = JoinLetters(text, options.UseHinduNumbers);
  if (options.CombineTashkeel) CombineShaddas(text);
  return text;
}

std::string ToUtf8(const std::u16string& text) {
  std::string result;
  return icu::UnicodeString(text.data(), Length(text)).toUTF8String(result);
}

bool HasTags(std::string_view line, const std::vector<MarkedCharacter>& characters) {
  size_t characterBytes = 0;
  for (const MarkedCharacter& character : characters) characterBytes += character.End - character.Begin;
  return characterBytes != line.size();
}

bool operator==(const TextTint& a, const TextTint& b) { return a.Rgb == b.Rgb && a.Alpha == b.Alpha; }

void AppendHex(std::string& text, float channel) {
  constexpr char Digits[] = "0123456789ABCDEF";
  constexpr int Nibble = 16;
  const auto byte = static_cast<int>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
  text += Digits[byte / Nibble];
  text += Digits[byte % Nibble];
}

// Tags that give characters `tint` again, and what ends them.
std::pair<std::string, std::string> TagsOf(const TextTint& tint) {
  std::string open;
  if (tint.Rgb) {
    open = "<color=#";
    for (const float channel : {tint.Rgb->r, tint.Rgb->g, tint.Rgb->b}) AppendHex(open, channel);
    if (tint.Alpha < 1) AppendHex(open, tint.Alpha);
    return {open + ">", "</color>"};
  }
  if (tint.Alpha >= 1) return {};
  open = "<alpha=#";
  AppendHex(open, tint.Alpha);
  return {open + ">", "<alpha=#FF>"};
}

// A line whose colour or alpha tags would be torn from their characters, or mirrored, by putting the line in
// display order: each run of one tint is shaped apart, the whole is ordered, and the characters of a tint are
// wrapped in tags of their own wherever they come to stand.
std::string ShapeStyledLine(const std::vector<MarkedCharacter>& characters, const ArabicShaping& options) {
  std::vector<std::pair<TextTint, std::u16string>> runs;
  for (const MarkedCharacter& character : characters) {
    if (runs.empty() || !(runs.back().first == character.Tint)) runs.emplace_back(character.Tint, u"");
    icu::UnicodeString code(static_cast<UChar32>(character.Code));
    runs.back().second.append(code.getBuffer(), code.length());
  }
  std::u16string text;
  std::vector<size_t> runOf;
  for (size_t run = 0; run < runs.size(); ++run) {
    const std::u16string shaped = Shape(runs[run].second, options);
    text += shaped;
    runOf.insert(runOf.end(), shaped.size(), run);
  }
  if (std::ranges::any_of(text, IsRightToLeft)) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUBiDiPointer bidi(ubidi_openSized(Length(text), 0, &status));
    ubidi_setPara(bidi.getAlias(), text.data(), Length(text), UBIDI_RTL, nullptr, &status);
    std::vector<int32_t> logicalOf(text.size());
    ubidi_getVisualMap(bidi.getAlias(), logicalOf.data(), &status);
    std::u16string ordered(text.size(), u' ');
    ubidi_writeReordered(bidi.getAlias(), ordered.data(), Length(ordered), UBIDI_DO_MIRRORING, &status);
    Check(status);
    std::vector<size_t> orderedRuns(text.size());
    for (size_t i = 0; i < text.size(); ++i) orderedRuns[i] = runOf[static_cast<size_t>(logicalOf[i])];
    text = std::move(ordered);
    runOf = std::move(orderedRuns);
  }

  std::string result;
  for (size_t begin = 0; begin < text.size();) {
    const TextTint& tint = runs[runOf[begin]].first;
    std::u16string piece;
    size_t end = begin;
    for (; end < text.size() && runs[runOf[end]].first == tint; ++end) {
      if (!IsDropped(text[end])) piece += text[end];
    }
    const auto [open, close] = TagsOf(tint);
    // An alpha lasts until a colour tag, so the line's last one needs no end.
    const bool lastAlpha = end == text.size() && !tint.Rgb;
    result += open + ToUtf8(piece) + (lastAlpha ? "" : close);
    begin = end;
  }
  return result;
}

}  // namespace

std::string ShapeArabicLine(std::string_view line, const ArabicShaping& options) {
  if (line.find('<') != std::string_view::npos) {
    const std::vector<MarkedCharacter> characters = ParseMarkup(line, /*obeyTags=*/true);
    if (HasTags(line, characters)) return ShapeStyledLine(characters, options);
  }

  const auto decoded = icu::UnicodeString::fromUTF8({line.data(), static_cast<int32_t>(line.size())});
  std::u16string text = Shape(std::u16string(decoded.getBuffer(), decoded.length()), options);
  if (text.empty()) return {};
  if (std::ranges::any_of(text, IsRightToLeft)) text = ToDisplayOrder(text);
  return ToUtf8(text);
}

}  // namespace plumbay
