/*
 * Opens a font file with HarfBuzz and answers for its glyphs, advances, ink and outlines, scaling
 * font units to ems by one factor. The constructor checks the font and sets that factor before it
 * fills the metrics and the ASCII table. Runs are shaped in a buffer of the calling thread, ink
 * rectangles are kept behind a lock, and outlines are gathered by a pen that HarfBuzz drives
 * through callbacks.
 */
#include "engine/text/font_face.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/text/harfbuzz_library.h"

namespace plumbay {
namespace {

// Bounds the work that a damaged font can ask for.
constexpr int MaxEdgesPerCurve = 64;
// Tested before a curve is added, so with 4096 edges held one more curve may still bring the total
// to 4160.
constexpr size_t MaxEdgesPerGlyph = 4096;
constexpr int MinEdgesPerCurve = 4;

uint32_t NextFaceId() {
  static std::atomic<uint32_t> last;
  return ++last;
}

// The blob refers to the bytes without copying them, so they must outlive the font.
hb_font_t* OpenFont(ByteSpan bytes) {
  const HarfBuzzLibrary& hb = HarfBuzz();
  hb_blob_t* blob =
      hb.blob_create(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb.face_create(blob, 0);
  hb_font_t* font = hb.font_create(face);
  // The font holds a reference to the face, and the face one to the blob, so both live on until
  // the font is destroyed.
  hb.face_destroy(face);
  hb.blob_destroy(blob);
  return font;
}

// Reset to the state of a new one, keeping its memory: each thread shapes in its own, which grows to the
// longest run, rather than in a buffer allocated for every run.
hb_buffer_t* ShapingBuffer() {
  const HarfBuzzLibrary& hb = HarfBuzz();
  thread_local const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb.buffer_create(),
                                                                                 hb.buffer_destroy);
  hb.buffer_reset(buffer.get());
  // Holds its contents until this thread's next call, which empties it, so results must be read
  // before another run is shaped.
  return buffer.get();
}

constexpr hb_feature_t Without(hb_tag_t feature) {
  return {feature, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Follows the pen of a glyph and flattens its curves.
struct OutlinePen {
  float EmsPerUnit;
  float MaxEdge;
  std::vector<OutlineEdge> Edges;

  // A Bézier curve of any degree, in font units.
  template <size_t Count>
  void Add(std::array<Vector2, Count> points) {
    float length = 0;
    for (Vector2& point : points) point *= EmsPerUnit;
    for (size_t i = 1; i < Count; ++i) length += glm::distance(points[i - 1], points[i]);
    // Written as a negation so that a length that is not a number is dropped along with a zero
    // one.
    if (!(length > 0) || Edges.size() > MaxEdgesPerGlyph) return;

    const float fewest = Count > 2 ? MinEdgesPerCurve : 1;
    // The length is that of the control polygon, which is never shorter than the curve. With a
    // MaxEdge of 0.03, a curve of 0.2 gets 7 steps and a straight line of 0.02 gets one.
    const int steps =
        static_cast<int>(std::clamp<float>(std::ceil(length / MaxEdge), fewest, MaxEdgesPerCurve));
    Vector2 from = points.front();
    for (int step = 1; step <= steps; ++step) {
      // The end point is taken as it stands rather than computed, so that rounding leaves no gap
      // before the next curve.
      const Vector2 to = step == steps ? points.back() : PointAt(points, static_cast<float>(step) / steps);
      Edges.push_back({from, to});
      from = to;
    }
  }

  template <size_t Count>
  static Vector2 PointAt(std::array<Vector2, Count> points, float t) {
    // De Casteljau's scheme: each pass moves every point but the last towards its neighbour, and
    // leaves one point fewer. In one dimension, 0, 4, 4 at t = 0.5 become 2, 4 and then 3.
    for (size_t count = Count; count > 1; --count) {
      for (size_t i = 1; i < count; ++i) points[i - 1] += (points[i] - points[i - 1]) * t;
    }
    return points.front();
  }
};

// The three drawing callbacks differ only in how many coordinates they get.
template <class... Coordinates>
void AddCurve(hb_draw_funcs_t* /*functions*/, void* pen, hb_draw_state_t* state, Coordinates... coordinates,
              void* /*user*/) {
  // The callbacks get the control and end points alone, so the pen's position is put first: a
  // quadratic's four coordinates make six values, hence three points.
  const std::array values{state->current_x, state->current_y, coordinates...};
  std::array<Vector2, values.size() / 2> points;
  for (size_t i = 0; i < points.size(); ++i) points[i] = {values[2 * i], values[2 * i + 1]};
  static_cast<OutlinePen*>(pen)->Add(points);
}

}  // namespace

FontFace::FontFace(Bytes bytes) : FontFace(std::variant<Bytes, MappedFile>(std::move(bytes))) {}

FontFace::FontFace(MappedFile file) : FontFace(std::variant<Bytes, MappedFile>(std::move(file))) {}

// The file is declared before the font, so the bytes are in their final place when HarfBuzz first
// refers to them, and are released after the font.
FontFace::FontFace(std::variant<Bytes, MappedFile> file)
    : _file(std::move(file)), _font(OpenFont(ViewOf(_file)), HarfBuzz().font_destroy), _id(NextFaceId()) {
  const HarfBuzzLibrary& hb = HarfBuzz();
  hb_face_t* face = hb.font_get_face(_font.get());
  hb_font_extents_t extents{};
  // HarfBuzz answers unreadable bytes with an empty face rather than an error, so damage has to be
  // recognised by missing glyphs or impossible line measures.
  if (hb.face_get_glyph_count(face) == 0 || !hb.font_get_h_extents(_font.get(), &extents) ||
      extents.ascender <= extents.descender) {
    throw std::runtime_error("not a font file");
  }
  hb_position_t capHeight = 0;
  hb.ot_metrics_get_position_with_fallback(_font.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  _emsPerUnit = 1.0f / static_cast<float>(hb.face_get_upem(face));
  // The descender lies below the baseline and is negative in font units: at 1000 units per em,
  // -250 becomes a Descent of 0.25.
  _metrics = {extents.ascender * _emsPerUnit, -extents.descender * _emsPerUnit,
              extents.line_gap * _emsPerUnit, capHeight * _emsPerUnit};
  for (char32_t character = 0; character < AsciiCount; ++character)
    _asciiGlyphs[character] = LookUpGlyph(character);
}

GlyphId FontFace::LookUpGlyph(char32_t character) const {
  const HarfBuzzLibrary& hb = HarfBuzz();
  hb_codepoint_t glyph = 0;
  return hb.font_get_nominal_glyph(_font.get(), character, &glyph) ? glyph : 0;
}

std::vector<float> FontFace::Advances(std::u32string_view run) const {
  // Each character keeps its own glyph, and Arabic arrives already joined and ordered: only kerning applies.
  constexpr std::array features{Without(HB_TAG('l', 'i', 'g', 'a')), Without(HB_TAG('c', 'l', 'i', 'g')),
                                Without(HB_TAG('r', 'l', 'i', 'g')), Without(HB_TAG('c', 'a', 'l', 't')),
                                Without(HB_TAG('c', 'c', 'm', 'p'))};
  const HarfBuzzLibrary& hb = HarfBuzz();
  hb_buffer_t* const buffer = ShapingBuffer();
  hb.buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index serves as the character's cluster, by which its advance is found again after
  // shaping.
  for (unsigned i = 0; i < run.size(); ++i) hb.buffer_add(buffer, run[i], i);
  // Direction and script are set rather than guessed from the characters, which would have an
  // Arabic run ordered and joined a second time.
  hb.buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb.buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb.buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb.shape(_font.get(), buffer, features.data(), features.size());

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb.buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb.buffer_get_glyph_positions(buffer, nullptr);
  std::vector<float> advances(run.size());
  // Glyphs that share a cluster add up, and a character left without a glyph keeps an advance of
  // zero.
  for (unsigned i = 0; i < count; ++i) advances.at(glyphs[i].cluster) += positions[i].x_advance * _emsPerUnit;
  return advances;
}

Rect FontFace::InkOf(GlyphId glyph) const {
  // Held until a new entry is filled, so that no other thread finds it still empty.
  const std::scoped_lock lock(_inksLock);
  const auto [kept, isNew] = _inks.try_emplace(glyph);
  if (!isNew) return kept->second;
  hb_glyph_extents_t ink{};
  const HarfBuzzLibrary& hb = HarfBuzz();
  hb.font_get_glyph_extents(_font.get(), glyph, &ink);
  // HarfBuzz gives the top edge and a negative height. At 1000 units per em, a top of 700 and a
  // height of -710 become a lower edge of -0.01 and a height of 0.71.
  kept->second = {ink.x_bearing * _emsPerUnit, (static_cast<float>(ink.y_bearing) + ink.height) * _emsPerUnit,
                  ink.width * _emsPerUnit, -(ink.height * _emsPerUnit)};
  return kept->second;
}

std::vector<OutlineEdge> FontFace::OutlineOf(GlyphId glyph, float maxEdge) const {
  const HarfBuzzLibrary& hb = HarfBuzz();
  const std::unique_ptr<hb_draw_funcs_t, void (*)(hb_draw_funcs_t*)> functions(hb.draw_funcs_create(),
                                                                               hb.draw_funcs_destroy);
  hb.draw_funcs_set_line_to_func(functions.get(), AddCurve<float, float>, nullptr, nullptr);
  hb.draw_funcs_set_quadratic_to_func(functions.get(), AddCurve<float, float, float, float>, nullptr,
                                      nullptr);
  hb.draw_funcs_set_cubic_to_func(functions.get(), AddCurve<float, float, float, float, float, float>,
                                  nullptr, nullptr);
  OutlinePen pen{_emsPerUnit, maxEdge};
  hb.font_get_glyph_shape(_font.get(), glyph, functions.get(), &pen);
  return std::move(pen.Edges);
}

}  // namespace plumbay
