#include "engine/text/layout/shaped_text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include "engine/base/global.h"

namespace plumbay {
namespace {

constexpr char32_t EllipsisCharacter = U'…';

// Loading the rules is slow, so all texts share one iterator.
struct LineBreaker {
  UErrorCode Status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> Iterator{
      icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), Status)};
};

bool AsksIsInvisible(char32_t code) {
  return u_iscntrl(static_cast<UChar32>(code)) ||
         u_hasBinaryProperty(static_cast<UChar32>(code), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool AsksIsBlank(char32_t code) {
  return u_isUWhiteSpace(static_cast<UChar32>(code)) || AsksIsInvisible(code);
}

bool AsksIsArabic(char32_t code) {
  return u_charDirection(static_cast<UChar32>(code)) == U_RIGHT_TO_LEFT_ARABIC;
}

// What the character properties say of ASCII, asked once: most texts are ASCII, and a score that counts up
// is shaped again at each change, when the properties' tables are cold.
struct AsciiProperties {
  static constexpr char32_t Count = 128;
  std::array<bool, Count> IsInvisible{}, IsBlank{}, IsArabic{};

  AsciiProperties() {
    for (char32_t code = 0; code < Count; ++code) {
      IsInvisible[code] = AsksIsInvisible(code);
      IsBlank[code] = AsksIsBlank(code);
      IsArabic[code] = AsksIsArabic(code);
    }
  }
};

const AsciiProperties& Ascii() {
  static const AsciiProperties properties;
  return properties;
}

bool IsInvisible(char32_t code) {
  return code < AsciiProperties::Count ? Ascii().IsInvisible[code] : AsksIsInvisible(code);
}

bool IsBlank(char32_t code) {
  return code < AsciiProperties::Count ? Ascii().IsBlank[code] : AsksIsBlank(code);
}

bool IsArabicLetter(const ShapedCharacter& character) {
  const char32_t code = character.Code;
  return code < AsciiProperties::Count ? Ascii().IsArabic[code] : AsksIsArabic(code);
}

ShapedCharacter ChooseGlyph(const MarkedCharacter& marked, const FontStack& faces) {
  ShapedCharacter character{marked, faces.front().get()};
  character.IsBlank = IsBlank(marked.Code);
  for (const auto& face : faces) {
    character.Glyph = face->GlyphOf(marked.Code);
    if (character.Glyph != 0) {
      character.Face = face.get();
      break;
    }
  }
  return character;
}

void MeasureRun(std::span<ShapedCharacter> run, float spacing) {
  std::u32string codes;
  for (const ShapedCharacter& character : run) codes += character.Code == U'\t' ? U' ' : character.Code;
  const std::vector<float> advances = run.front().Face->Advances(codes);
  for (size_t i = 0; i < run.size(); ++i) {
    if (IsInvisible(codes[i]) || advances[i] == 0) continue;
    // Spacing would break the joins between Arabic letters.
    run[i].Advance = advances[i] + (IsArabicLetter(run[i]) ? 0 : spacing);
  }
}

void Measure(std::span<ShapedCharacter> characters, float spacing) {
  for (auto run = characters.begin(); run != characters.end();) {
    const auto end =
        std::find_if(run, characters.end(), [&](const auto& next) { return next.Face != run->Face; });
    MeasureRun({run, end}, spacing);
    run = end;
  }
  float x = 0;
  for (ShapedCharacter& character : characters) {
    character.X = x;
    x += character.Advance;
  }
}

// Letters, digits and spaces of ASCII, as most of the game's labels and counters are: the line-break rules
// let such a paragraph break only after its spaces. It is answered without the rules' iterator, whose code
// and tables, loaded on its first use, keep about a megabyte and a half in memory.
bool HoldsPlainWords(std::span<const ShapedCharacter> characters) {
  return std::ranges::all_of(characters, [](const ShapedCharacter& character) {
    const char32_t code = character.Code;
    return code == U' ' || (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') ||
           (code >= U'a' && code <= U'z');
  });
}

// For each character, whether a line may start with it.
std::vector<bool> FindBreaks(std::span<const ShapedCharacter> characters, bool readsFromRight) {
  std::vector<bool> breaks(characters.size());
  // The rules about punctuation assume reading order; in display order only blanks can be trusted.
  if (readsFromRight || HoldsPlainWords(characters)) {
    for (size_t i = 1; i < characters.size(); ++i) {
      breaks[i] = u_isWhitespace(static_cast<UChar32>(characters[i - 1].Code)) && !characters[i].IsBlank;
    }
    return breaks;
  }
  icu::UnicodeString text;
  for (const ShapedCharacter& character : characters) text.append(static_cast<UChar32>(character.Code));
  icu::BreakIterator& iterator = *Global<LineBreaker>().Iterator;
  iterator.setText(text);
  int32_t offset = 0;
  int32_t nextBreak = iterator.next();
  for (size_t i = 0; i < characters.size(); offset += U16_LENGTH(characters[i++].Code)) {
    breaks[i] = offset == nextBreak;
    if (breaks[i]) nextBreak = iterator.next();
  }
  return breaks;
}

Paragraph MakeParagraph(std::span<const ShapedCharacter> all, CharacterRange range) {
  const auto characters = all.subspan(range.Begin, range.End - range.Begin);
  Paragraph paragraph{range.Begin == 0 ? 0 : all[range.Begin - 1].End,
                      {{range.Begin, range.Begin}},
                      std::ranges::any_of(characters, IsArabicLetter)};
  const std::vector<bool> breaks = FindBreaks(characters, paragraph.ReadsFromRight);
  for (size_t i = range.Begin; i < range.End; ++i) {
    if (all[i].IsBlank) continue;
    CharacterRange& word = paragraph.Words.back();
    if (breaks[i - range.Begin] && word.End > word.Begin) {
      paragraph.Words.push_back({i, i + 1});
    } else {
      word.End = i + 1;
    }
  }
  return paragraph;
}

// The ellipsis that shortens a text depends on the faces alone, and measuring it is a shaping of its own, the
// dearest part of shaping a short text. Each thread keeps those of the last few stacks, which hold no face.
struct KeptEllipsis {
  std::vector<std::weak_ptr<const FontFace>> Faces;
  ShapedCharacter Ellipsis;

  bool IsOf(const FontStack& faces) const {
    return std::ranges::equal(Faces, faces, [](const auto& kept, const auto& face) {
      return !kept.owner_before(face) && !face.owner_before(kept);
    });
  }
};

ShapedCharacter EllipsisOf(const FontStack& faces) {
  constexpr size_t KeptStacks = 4;
  thread_local std::array<KeptEllipsis, KeptStacks> kept;
  thread_local size_t nextToReplace = 0;
  for (const KeptEllipsis& entry : kept) {
    if (!entry.Faces.empty() && entry.IsOf(faces)) return entry.Ellipsis;
  }
  KeptEllipsis& entry = kept[nextToReplace];
  nextToReplace = (nextToReplace + 1) % KeptStacks;
  entry.Ellipsis = ChooseGlyph({EllipsisCharacter}, faces);
  MeasureRun({&entry.Ellipsis, 1}, 0);
  entry.Faces.assign(faces.begin(), faces.end());
  return entry.Ellipsis;
}

}  // namespace

float ShapedText::WidthOf(CharacterRange range) const {
  if (range.End == range.Begin) return 0;
  const ShapedCharacter& last = Characters[range.End - 1];
  return last.X + last.Advance - Characters[range.Begin].X;
}

ShapedText ShapeText(std::string_view text, const FontStack& faces, bool obeyTags, float characterSpacing) {
  ShapedText shaped;
  if (text.empty() || faces.empty()) return shaped;

  shaped.ByteCount = text.size();
  shaped.Metrics = faces.front()->Metrics();
  shaped.Ellipsis = EllipsisOf(faces);
  for (const MarkedCharacter& marked : ParseMarkup(text, obeyTags)) {
    shaped.Characters.push_back(ChooseGlyph(marked, faces));
  }
  Measure(shaped.Characters, characterSpacing);

  size_t begin = 0;
  for (size_t end = 0; end <= shaped.Characters.size(); ++end) {
    if (end < shaped.Characters.size() && shaped.Characters[end].Code != U'\n') continue;
    shaped.Paragraphs.push_back(MakeParagraph(shaped.Characters, {begin, end}));
    begin = end + 1;
  }
  return shaped;
}

}  // namespace plumbay
