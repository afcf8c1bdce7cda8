// One font file. Every length here is in ems, y up from the baseline, so one face serves all sizes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/mapped_file.h"
#include "engine/base/math.h"

struct hb_font_t;

namespace plumbay {

using GlyphId = uint32_t;

struct FontMetrics {
  float Ascent = 0;
  float Descent = 0;  // Positive.
  float LineGap = 0;
  float CapHeight = 0;
};

struct OutlineEdge {
  Vector2 From;
  Vector2 To;
};

// Shared, so that a worker may hold a face while it makes fields for it.
class FontFace : public std::enable_shared_from_this<FontFace> {
 public:
  // Throws std::runtime_error unless the bytes are a TrueType or OpenType font.
  explicit FontFace(Bytes bytes);
  explicit FontFace(MappedFile file);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Never given out twice, so caches may outlive the face.
  uint32_t Id() const { return _id; }
  const FontMetrics& Metrics() const { return _metrics; }

  // Zero, the "missing" glyph, when the face lacks the character.
  GlyphId GlyphOf(char32_t character) const {
    return character < AsciiCount ? _asciiGlyphs[character] : LookUpGlyph(character);
  }
  // One advance per character, with kerning.
  std::vector<float> Advances(std::u32string_view run) const;
  // Kept once asked for: the board measures its counters' digits every frame.
  Rect InkOf(GlyphId glyph) const;
  // The closed contours as straight edges, none longer than `maxEdge`.
  std::vector<OutlineEdge> OutlineOf(GlyphId glyph, float maxEdge) const;

 private:
  explicit FontFace(std::variant<Bytes, MappedFile> file);
  GlyphId LookUpGlyph(char32_t character) const;

  static constexpr size_t AsciiCount = 128;

  std::variant<Bytes, MappedFile> _file;  // What `_font` reads from.
  std::unique_ptr<hb_font_t, void (*)(hb_font_t*)> _font;
  uint32_t _id;
  float _emsPerUnit = 0;
  FontMetrics _metrics;
  // Those of ASCII, looked up with the face: a score that counts up asks for its digits whenever it changes,
  // and by then the font's character map is cold.
  std::array<GlyphId, AsciiCount> _asciiGlyphs{};
  mutable std::mutex _inksLock;  // Faces are shared with the workers that build atlases.
  mutable std::unordered_map<GlyphId, Rect> _inks;
};

// The first face gives the line metrics; the others stand in for the characters it lacks.
using FontStack = std::vector<std::shared_ptr<const FontFace>>;

}  // namespace plumbay
