// HarfBuzz, opened when the first font is read rather than with the program: it brings FreeType, GLib and
// their own libraries, whose loading would hold up the first picture, which has no text. The fields are named
// after the library's functions, less their prefix. Private to this library.
#pragma once

#include <hb-ot.h>
#include <hb.h>

namespace plumbay {

struct HarfBuzzLibrary {
  static constexpr const char* Soname = "libharfbuzz.so.0";
  static constexpr const char* MissingError = "The text shaping library (HarfBuzz) cannot be loaded";

  // A font file's bytes, and the face and font read from them.
  decltype(&hb_blob_create) blob_create;
  decltype(&hb_blob_destroy) blob_destroy;
  decltype(&hb_face_create) face_create;
  decltype(&hb_face_destroy) face_destroy;
  decltype(&hb_font_create) font_create;
  decltype(&hb_font_destroy) font_destroy;

  // A font's measures.
  decltype(&hb_font_get_face) font_get_face;
  decltype(&hb_face_get_glyph_count) face_get_glyph_count;
  decltype(&hb_face_get_upem) face_get_upem;
  decltype(&hb_font_get_h_extents) font_get_h_extents;
  decltype(&hb_ot_metrics_get_position_with_fallback) ot_metrics_get_position_with_fallback;

  // Glyphs.
  decltype(&hb_font_get_nominal_glyph) font_get_nominal_glyph;
  decltype(&hb_font_get_glyph_extents) font_get_glyph_extents;
  decltype(&hb_font_get_glyph_shape) font_get_glyph_shape;

  // Shaping a run of characters.
  decltype(&hb_buffer_create) buffer_create;
  decltype(&hb_buffer_destroy) buffer_destroy;
  decltype(&hb_buffer_reset) buffer_reset;
  decltype(&hb_buffer_add) buffer_add;
  decltype(&hb_buffer_set_content_type) buffer_set_content_type;
  decltype(&hb_buffer_set_direction) buffer_set_direction;
  decltype(&hb_buffer_set_script) buffer_set_script;
  decltype(&hb_buffer_set_cluster_level) buffer_set_cluster_level;
  decltype(&hb_shape) shape;
  decltype(&hb_buffer_get_glyph_infos) buffer_get_glyph_infos;
  decltype(&hb_buffer_get_glyph_positions) buffer_get_glyph_positions;

  // Following a glyph's outline.
  decltype(&hb_draw_funcs_create) draw_funcs_create;
  decltype(&hb_draw_funcs_destroy) draw_funcs_destroy;
  decltype(&hb_draw_funcs_set_line_to_func) draw_funcs_set_line_to_func;
  decltype(&hb_draw_funcs_set_quadratic_to_func) draw_funcs_set_quadratic_to_func;
  decltype(&hb_draw_funcs_set_cubic_to_func) draw_funcs_set_cubic_to_func;
};

// Opens the library on the first call, from any thread; throws std::runtime_error if it or one of its
// functions is missing, since no text can be shown without it.
const HarfBuzzLibrary& HarfBuzz();

}  // namespace plumbay
