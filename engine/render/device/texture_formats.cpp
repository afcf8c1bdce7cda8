/*
 * Looks up what a texture format is called, how its blocks are sized, its number in OpenGL and the
 * extension it needs, from a constant table that the enum's value indexes. The rows and the enum
 * must therefore keep the same order.
 */
#include "engine/render/device/texture_formats.h"

#include <GLES3/gl3.h>
// The extensions need the core header first.
#include <GLES2/gl2ext.h>

#include <array>

namespace plumbay {
namespace {

// Named here because several rows share each of them; BC7's extension serves one row and is
// spelled out there.
constexpr std::string_view Astc = "GL_KHR_texture_compression_astc_ldr";
constexpr std::string_view S3tc = "GL_EXT_texture_compression_s3tc";
constexpr std::string_view Rgtc = "GL_EXT_texture_compression_rgtc";
constexpr std::string_view Pvrtc = "GL_IMG_texture_compression_pvrtc";

// In the order of TextureFormat.
constexpr auto Formats = std::to_array<TextureFormatInfo>({
    {"Alpha8", 1, 1, 1, GL_R8},
    {"RGB24", 1, 1, 3, GL_RGB8},
    {"RGBA32", 1, 1, 4, GL_RGBA8},
    {"ETC1", 4, 4, 8, GL_COMPRESSED_RGB8_ETC2},  // ETC2 is a superset.
    {"ETC2 RGB", 4, 4, 8, GL_COMPRESSED_RGB8_ETC2},
    {"ETC2 RGB A1", 4, 4, 8, GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2},
    {"ETC2 RGBA", 4, 4, 16, GL_COMPRESSED_RGBA8_ETC2_EAC},
    {"ASTC 4x4", 4, 4, 16, GL_COMPRESSED_RGBA_ASTC_4x4_KHR, Astc},
    {"ASTC 5x5", 5, 5, 16, GL_COMPRESSED_RGBA_ASTC_5x5_KHR, Astc},
    {"ASTC 6x6", 6, 6, 16, GL_COMPRESSED_RGBA_ASTC_6x6_KHR, Astc},
    {"ASTC 8x8", 8, 8, 16, GL_COMPRESSED_RGBA_ASTC_8x8_KHR, Astc},
    {"ASTC 10x10", 10, 10, 16, GL_COMPRESSED_RGBA_ASTC_10x10_KHR, Astc},
    {"ASTC 12x12", 12, 12, 16, GL_COMPRESSED_RGBA_ASTC_12x12_KHR, Astc},
    {"DXT1", 4, 4, 8, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, S3tc},
    {"DXT5", 4, 4, 16, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, S3tc},
    {"BC4", 4, 4, 8, GL_COMPRESSED_RED_RGTC1_EXT, Rgtc},
    {"BC5", 4, 4, 16, GL_COMPRESSED_RED_GREEN_RGTC2_EXT, Rgtc},
    {"BC7", 4, 4, 16, GL_COMPRESSED_RGBA_BPTC_UNORM_EXT, "GL_EXT_texture_compression_bptc"},
    {"YUY2", 2, 1, 4, GL_NONE},
    {"PVRTC RGB 2bpp", 8, 4, 8, GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, Pvrtc},
    {"PVRTC RGBA 2bpp", 8, 4, 8, GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, Pvrtc},
    {"PVRTC RGB 4bpp", 4, 4, 8, GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, Pvrtc},
    {"PVRTC RGBA 4bpp", 4, 4, 8, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, Pvrtc},
});
// Catches a row missing from or added to the table, but not two rows swapped. It counts on
// PvrtcRgba4 being the enum's last value.
static_assert(Formats.size() == static_cast<size_t>(TextureFormat::PvrtcRgba4) + 1);

}  // namespace

// A value past the table throws std::out_of_range. The reference stays good for the whole run.
// Sizes count whole blocks: 100 by 100 pixels in ASTC 6x6 take 17 by 17 blocks of 16 bytes, 4624
// in all.
const TextureFormatInfo& InfoOf(TextureFormat format) { return Formats.at(static_cast<size_t>(format)); }

}  // namespace plumbay
