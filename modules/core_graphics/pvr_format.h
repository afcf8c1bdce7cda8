// The published PVR container, version 3: a header, a block of metadata, and the texture data.
#pragma once

#include <cstdint>

#include "engine/base/enum_names.h"

namespace plumbay::pvr {

// The header stores a format as a number, and a name's number is its position here, counted from
// 0: ETC1 is 6, ETC2_RGBA is 23, ASTC_12x12 is 40. Inserting, removing or moving a line renumbers
// those after it, and files would then be read as the wrong format.
enum class PixelFormat : uint32_t {
  PVRTC_2bpp_RGB,
  PVRTC_2bpp_RGBA,
  PVRTC_4bpp_RGB,
  PVRTC_4bpp_RGBA,
  PVRTCII_2bpp,
  PVRTCII_4bpp,
  ETC1,
  DXT1,
  DXT2,
  DXT3,
  DXT4,
  DXT5,
  BC4,
  BC5,
  BC6,
  BC7,
  UYVY,
  YUY2,
  BW1bpp,
  R9G9B9E5_Shared_Exponent,
  RGBG8888,
  GRGB8888,
  ETC2_RGB,
  ETC2_RGBA,
  ETC2_RGB_A1,
  EAC_R11,
  EAC_RG11,
  ASTC_4x4,
  ASTC_5x4,
  ASTC_5x5,
  ASTC_6x5,
  ASTC_6x6,
  ASTC_8x5,
  ASTC_8x6,
  ASTC_8x8,
  ASTC_10x5,
  ASTC_10x6,
  ASTC_10x8,
  ASTC_10x10,
  ASTC_12x10,
  ASTC_12x12,
  ASTC_3x3x3,
  ASTC_4x3x3,
  ASTC_4x4x3,
  ASTC_4x4x4,
  ASTC_5x4x4,
  ASTC_5x5x4,
  ASTC_5x5x5,
  ASTC_6x5x5,
  ASTC_6x6x5,
  ASTC_6x6x6,
  // Second names for the values 7, 9 and 11. They add no numbers, and a switch cannot have cases
  // for both names of a pair.
  BC1 = DXT1,
  BC2 = DXT3,
  BC3 = DXT5,
};

// Must list the names in the order of the enumerators, since position alone pairs them. The three
// aliases are left out: value 7 is named DXT1, not BC1.
constexpr auto NamesOf(PixelFormat) {
  return NamesInOrder<PixelFormat>(
      "PVRTC_2bpp_RGB", "PVRTC_2bpp_RGBA", "PVRTC_4bpp_RGB", "PVRTC_4bpp_RGBA", "PVRTCII_2bpp",
      "PVRTCII_4bpp", "ETC1", "DXT1", "DXT2", "DXT3", "DXT4", "DXT5", "BC4", "BC5", "BC6", "BC7", "UYVY",
      "YUY2", "BW1bpp", "R9G9B9E5_Shared_Exponent", "RGBG8888", "GRGB8888", "ETC2_RGB", "ETC2_RGBA",
      "ETC2_RGB_A1", "EAC_R11", "EAC_RG11", "ASTC_4x4", "ASTC_5x4", "ASTC_5x5", "ASTC_6x5", "ASTC_6x6",
      "ASTC_8x5", "ASTC_8x6", "ASTC_8x8", "ASTC_10x5", "ASTC_10x6", "ASTC_10x8", "ASTC_10x10", "ASTC_12x10",
      "ASTC_12x12", "ASTC_3x3x3", "ASTC_4x3x3", "ASTC_4x4x3", "ASTC_4x4x4", "ASTC_5x4x4", "ASTC_5x5x4",
      "ASTC_5x5x5", "ASTC_6x5x5", "ASTC_6x6x5", "ASTC_6x6x6");
}

// Numbered by position as well, from UByte_Norm at 0 to Float at 12.
enum class ChannelType : uint32_t {
  UByte_Norm,
  SByte_Norm,
  UByte,
  SByte,
  UShort_Norm,
  Short_Norm,
  UShort,
  Short,
  UInt_Norm,
  Int_Norm,
  UInt,
  Int,
  Float,
};

enum class TextureFlags : uint32_t { No_Flag = 0, Pre_Multiplied = 2 };

// As it lies in the file, little-endian.
struct PVRHeader {
  // Two fields of 4 bytes, one of 8 and nine of 4 make 52. The 8-byte field commonly rounds sizeof
  // up to 56, so offsets into a file must use this constant.
  static constexpr int Size = 52;  // Without the padding at the struct's end.

  uint32_t Version = 0;
  uint32_t Flags = 0;
  // Kept as the raw number. It starts at byte 8, so no padding comes before it.
  uint64_t PixelFormat = 0;
  uint32_t ColorSpace = 0;
  uint32_t ChannelType = 0;
  uint32_t Height = 0;
  uint32_t Width = 0;
  uint32_t Depth = 0;
  uint32_t NumSurfaces = 0;
  uint32_t NumFaces = 0;
  // CheckedLevels takes 0 as one level.
  uint32_t MipMapCount = 0;
  uint32_t MetaDataSize = 0;
};

}  // namespace plumbay::pvr
