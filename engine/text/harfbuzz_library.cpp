/*
 * Looks up the HarfBuzz functions in the system's library and gives them out as a table of
 * pointers. The text code asks for the table at each use instead of linking to the library, and a
 * failure to open or fill it reaches the caller as an exception.
 */
#include "engine/text/harfbuzz_library.h"

#include <stdexcept>

#include "engine/base/system_library.h"

namespace plumbay {
namespace {

// A function added to HarfBuzzLibrary needs a lookup here as well, or its pointer is left
// unfilled. The lookups stop at the first that fails, and the table counts as filled when all have
// succeeded.
bool Fill(const SystemLibrary& library, HarfBuzzLibrary& hb) {
  return library.Find("hb_blob_create", hb.blob_create) && library.Find("hb_blob_destroy", hb.blob_destroy) &&
         library.Find("hb_face_create", hb.face_create) && library.Find("hb_face_destroy", hb.face_destroy) &&
         library.Find("hb_font_create", hb.font_create) && library.Find("hb_font_destroy", hb.font_destroy) &&
         library.Find("hb_font_get_face", hb.font_get_face) &&
         library.Find("hb_face_get_glyph_count", hb.face_get_glyph_count) &&
         library.Find("hb_face_get_upem", hb.face_get_upem) &&
         library.Find("hb_font_get_h_extents", hb.font_get_h_extents) &&
         library.Find("hb_ot_metrics_get_position_with_fallback", hb.ot_metrics_get_position_with_fallback) &&
         library.Find("hb_font_get_nominal_glyph", hb.font_get_nominal_glyph) &&
         library.Find("hb_font_get_glyph_extents", hb.font_get_glyph_extents) &&
         library.Find("hb_font_get_glyph_shape", hb.font_get_glyph_shape) &&
         library.Find("hb_buffer_create", hb.buffer_create) &&
         library.Find("hb_buffer_destroy", hb.buffer_destroy) &&
         library.Find("hb_buffer_reset", hb.buffer_reset) && library.Find("hb_buffer_add", hb.buffer_add) &&
         library.Find("hb_buffer_set_content_type", hb.buffer_set_content_type) &&
         library.Find("hb_buffer_set_direction", hb.buffer_set_direction) &&
         library.Find("hb_buffer_set_script", hb.buffer_set_script) &&
         library.Find("hb_buffer_set_cluster_level", hb.buffer_set_cluster_level) &&
         library.Find("hb_shape", hb.shape) &&
         library.Find("hb_buffer_get_glyph_infos", hb.buffer_get_glyph_infos) &&
         library.Find("hb_buffer_get_glyph_positions", hb.buffer_get_glyph_positions) &&
         library.Find("hb_draw_funcs_create", hb.draw_funcs_create) &&
         library.Find("hb_draw_funcs_destroy", hb.draw_funcs_destroy) &&
         library.Find("hb_draw_funcs_set_line_to_func", hb.draw_funcs_set_line_to_func) &&
         library.Find("hb_draw_funcs_set_quadratic_to_func", hb.draw_funcs_set_quadratic_to_func) &&
         library.Find("hb_draw_funcs_set_cubic_to_func", hb.draw_funcs_set_cubic_to_func);
}

}  // namespace

const HarfBuzzLibrary& HarfBuzz() {
  const HarfBuzzLibrary* hb = OpenSystemLibrary<HarfBuzzLibrary, Fill>();
  // Callers use the result without a test. When a font is opened this passes out of the FontFace
  // constructor, where Font::FromBytes turns it into a log line and null, while LoadFont lets it
  // through.
  if (!hb) throw std::runtime_error(HarfBuzzLibrary::MissingError);
  return *hb;
}

}  // namespace plumbay
