#include "engine/text/layout/shaped_text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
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

constexpr char32_t LeftToRightIsolate = U'\u2066';
constexpr char32_t PopDirectionalIsolate = U'\u2069';
// Marks a place to break where no blank is, such as after a slash of a path.
constexpr char32_t ZeroWidthSpace = U'\u200B';

bool IsIsolateMark(char32_t code) { return code >= LeftToRightIsolate && code <= PopDirectionalIsolate; }

// What stands between the marks of each left-to-right isolate, which in display order end it on the left
// and open it on the right.
std::vector<CharacterRange> IsolatesOf(std::span<const ShapedCharacter> all, CharacterRange range) {
  std::vector<CharacterRange> isolates;
  for (size_t end = range.Begin; end < range.End; ++end) {
    if (all[end].Code != PopDirectionalIsolate) continue;
    size_t opening = end + 1;
    while (opening < range.End && !IsIsolateMark(all[opening].Code)) ++opening;
    if (opening < range.End && all[opening].Code == LeftToRightIsolate)
      isolates.push_back({end + 1, opening});
    end = opening - 1;
  }
  return isolates;
}

// For each character, whether a line may start with it.
std::vector<bool> FindBreaks(std::span<const ShapedCharacter> characters, bool readsFromRight) {
  std::vector<bool> breaks(characters.size());
  // The rules about punctuation assume reading order; in display order only blanks can be trusted.
  if (readsFromRight || HoldsPlainWords(characters)) {
    for (size_t i = 1; i < characters.size(); ++i) {
      // The marks of an isolate stand next to its ends, and leave a blank beyond them a place to break.
      size_t before = i - 1;
      while (before > 0 && IsIsolateMark(characters[before].Code)) --before;
      const char32_t code = characters[before].Code;
      breaks[i] =
          (u_isWhitespace(static_cast<UChar32>(code)) || code == ZeroWidthSpace) && !characters[i].IsBlank;
    }
    // An isolate breaks only where it is marked to, so that each word is read in one piece: its blanks stand
    // in another order than the Arabic's around it.
    if (readsFromRight) {
      for (const CharacterRange& isolate : IsolatesOf(characters, {0, characters.size()})) {
        for (size_t i = isolate.Begin + 1; i <= isolate.End; ++i)
          breaks[i] = breaks[i] && characters[i - 1].Code == ZeroWidthSpace;
      }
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

// What of the characters of a word, or of one character, decides the order in which it is read amid Arabic.
struct Directions {
  bool RightToLeft = false;
  bool LeftToRight = false;
  bool Digits = false;
};

std::vector<Directions> DirectionsOf(std::span<const ShapedCharacter> all,
                                     std::span<const CharacterRange> units) {
  std::vector<Directions> directions(units.size());
  for (size_t unit = 0; unit < units.size(); ++unit) {
    for (size_t i = units[unit].Begin; i < units[unit].End; ++i) {
      switch (u_charDirection(static_cast<UChar32>(all[i].Code))) {
        case U_RIGHT_TO_LEFT:
        case U_RIGHT_TO_LEFT_ARABIC:
          directions[unit].RightToLeft = true;
          break;
        case U_LEFT_TO_RIGHT:
          directions[unit].LeftToRight = true;
          break;
        case U_EUROPEAN_NUMBER:
        case U_ARABIC_NUMBER:
          directions[unit].Digits = true;
          break;
        default:
          break;
      }
    }
  }
  return directions;
}

// The runs of `units`, which stand from left to right, that are read from their left end. A run opens with
// a unit of left-to-right letters, or of digits if `digitsOpen`, and takes in what follows up to the last
// such unit before right-to-left letters: digits after Latin letters are read with them, and so is what
// stands between two such units, but punctuation beyond the last is read in the order of the Arabic.
std::vector<CharacterRange> LeftToRightRuns(std::span<const CharacterRange> units,
                                            std::span<const Directions> directions, bool digitsOpen) {
  std::vector<CharacterRange> runs;
  for (size_t first = 0; first < units.size(); ++first) {
    const Directions& opening = directions[first];
    if (opening.RightToLeft || !(opening.LeftToRight || (digitsOpen && opening.Digits))) continue;
    size_t last = first;
    for (size_t next = first + 1; next < units.size() && !directions[next].RightToLeft; ++next) {
      if (directions[next].LeftToRight || directions[next].Digits) last = next;
    }
    runs.push_back({units[first].Begin, units[last].End});
    first = last;
  }
  return runs;
}

// Display order read from the right end, with each run of left-to-right text turned back. A text that marks
// its left-to-right parts as isolates says where they are; elsewhere the runs are found among whole words
// first, so that a sentence of several Latin words is read word after word, a number is read from its left,
// and so is Latin joined to Arabic letters within one word.
std::vector<uint32_t> ReadingOrderOf(std::span<const ShapedCharacter> all, const Paragraph& paragraph,
                                     CharacterRange range) {
  std::vector<CharacterRange> turned = IsolatesOf(all, range);
  std::vector<Directions> words = DirectionsOf(all, paragraph.Words);
  // A word that an isolate's marks touch is read as the isolate and the Arabic around it say, and ends runs.
  std::vector<bool> isolated(words.size());
  for (size_t word = 0; word < words.size(); ++word) {
    const CharacterRange& characters = paragraph.Words[word];
    isolated[word] = std::ranges::any_of(turned, [&](const CharacterRange& isolate) {
      return characters.Begin <= isolate.End && isolate.Begin <= characters.End;
    });
    if (isolated[word]) words[word].RightToLeft = true;
  }
  std::ranges::copy(LeftToRightRuns(paragraph.Words, words, /*digitsOpen=*/false),
                    std::back_inserter(turned));
  const size_t runsEnd = turned.size();
  for (size_t word = 0; word < words.size(); ++word) {
    const CharacterRange& characters = paragraph.Words[word];
    if (isolated[word] || std::any_of(turned.begin(), turned.begin() + static_cast<std::ptrdiff_t>(runsEnd),
                                      [&](const CharacterRange& run) {
                                        return run.Begin <= characters.Begin && characters.End <= run.End;
                                      })) {
      continue;
    }
    if (!words[word].RightToLeft) {
      if (words[word].Digits) turned.push_back(characters);
      continue;
    }
    std::vector<CharacterRange> letters;
    for (size_t i = characters.Begin; i < characters.End; ++i) letters.push_back({i, i + 1});
    std::ranges::copy(LeftToRightRuns(letters, DirectionsOf(all, letters), /*digitsOpen=*/true),
                      std::back_inserter(turned));
  }

  std::vector<uint32_t> order(range.End - range.Begin);
  for (size_t position = 0; position < order.size(); ++position) {
    order[position] = static_cast<uint32_t>(range.End - 1 - position);
  }
  for (const CharacterRange& run : turned) {
    const auto from = order.begin() + static_cast<std::ptrdiff_t>(range.End - run.End);
    std::reverse(from, from + static_cast<std::ptrdiff_t>(run.End - run.Begin));
  }
  return order;
}

Paragraph MakeParagraph(std::span<const ShapedCharacter> all, CharacterRange range) {
  const auto characters = all.subspan(range.Begin, range.End - range.Begin);
  Paragraph paragraph{range.Begin == 0 ? 0 : all[range.Begin - 1].End,
                      range.Begin,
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
  if (paragraph.ReadsFromRight) paragraph.ReadingOrder = ReadingOrderOf(all, paragraph, range);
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

namespace {

// The characters read at `positions`, if they stand together, as most lines' do: asked without taking
// memory, since breaking lines asks it for each word.
std::optional<CharacterRange> StandingTogether(const Paragraph& paragraph, CharacterRange positions) {
  if (paragraph.ReadingOrder.empty()) return positions;
  if (positions.Begin == positions.End) {
    // Where nothing is read, a line reading from the right ends left of the character read next.
    const bool atEnd = positions.Begin - paragraph.FirstCharacter == paragraph.ReadingOrder.size();
    const size_t at = atEnd ? paragraph.FirstCharacter : paragraph.CharacterAt(positions.Begin) + 1;
    return CharacterRange{at, at};
  }
  size_t first = std::numeric_limits<size_t>::max();
  size_t last = 0;
  for (size_t position = positions.Begin; position < positions.End; ++position) {
    first = std::min(first, paragraph.CharacterAt(position));
    last = std::max(last, paragraph.CharacterAt(position));
  }
  if (last - first + 1 != positions.End - positions.Begin) return std::nullopt;
  return CharacterRange{first, last + 1};
}

}  // namespace

std::vector<CharacterRange> Paragraph::Shown(CharacterRange positions) const {
  if (const std::optional<CharacterRange> together = StandingTogether(*this, positions)) return {*together};
  std::vector<size_t> indices;
  indices.reserve(positions.End - positions.Begin);
  for (size_t position = positions.Begin; position < positions.End; ++position)
    indices.push_back(CharacterAt(position));
  std::ranges::sort(indices);
  std::vector<CharacterRange> shown;
  for (const size_t index : indices) {
    if (!shown.empty() && shown.back().End == index) {
      ++shown.back().End;
    } else {
      shown.push_back({index, index + 1});
    }
  }
  return shown;
}

float ShapedText::WidthReadFromRight(const Paragraph& paragraph, CharacterRange positions) const {
  if (const std::optional<CharacterRange> together = StandingTogether(paragraph, positions))
    return WidthOf(*together);
  float width = 0;
  for (const CharacterRange& range : paragraph.Shown(positions)) width += WidthOf(range);
  return width;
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
