/*
 * Turns the bytes of a PVR file into a texture. The constructor takes the bytes over and reads the
 * header; the metadata and texture data are then cut out of those same bytes on request, with the
 * header's metadata size checked at that point. Loading first settles the texture format, then
 * adds up the bytes its levels need, and hands the data on only if there are enough of them.
 */
#include "modules/core_graphics/pvr_image.h"

#include "engine/base/byte_cursor.h"
#include "engine/base/format.h"

namespace plumbay {
namespace {

// Reads field by field in file order, so the struct's padding plays no part. The order within the
// two lists is the order in the file; swapping two entries would swap their values without any
// error.
pvr::PVRHeader ReadHeader(ByteCursor& in) {
  pvr::PVRHeader header;
  for (uint32_t* field : {&header.Version, &header.Flags}) *field = in.Read<uint32_t>();
  header.PixelFormat = in.Read<uint64_t>();
  for (uint32_t* field :
       {&header.ColorSpace, &header.ChannelType, &header.Height, &header.Width, &header.Depth,
        &header.NumSurfaces, &header.NumFaces, &header.MipMapCount, &header.MetaDataSize}) {
    *field = in.Read<uint32_t>();
  }
  return header;
}

// The one place that decides which formats are supported. A format without a case here, such as
// DXT3, gives nullopt, which IsValidTextureFormat reports as false and GetTextureFormat turns into
// an exception.
std::optional<TextureFormat> TextureFormatOf(pvr::PixelFormat format) {
  using enum pvr::PixelFormat;
  switch (format) {
    case PVRTC_2bpp_RGB:
      return TextureFormat::PvrtcRgb2;
    case PVRTC_2bpp_RGBA:
      return TextureFormat::PvrtcRgba2;
    case PVRTC_4bpp_RGB:
      return TextureFormat::PvrtcRgb4;
    case PVRTC_4bpp_RGBA:
      return TextureFormat::PvrtcRgba4;
    case ETC1:
      return TextureFormat::EtcRgb4;
    case DXT1:
      return TextureFormat::Dxt1;
    case DXT5:
      return TextureFormat::Dxt5;
    case BC4:
      return TextureFormat::Bc4;
    case BC5:
      return TextureFormat::Bc5;
    case BC7:
      return TextureFormat::Bc7;
    case YUY2:
      return TextureFormat::Yuy2;
    case ETC2_RGB:
      return TextureFormat::Etc2Rgb;
    case ETC2_RGBA:
      return TextureFormat::Etc2Rgba8;
    case ETC2_RGB_A1:
      return TextureFormat::Etc2Rgba1;
    case ASTC_4x4:
      return TextureFormat::Astc4x4;
    case ASTC_5x5:
      return TextureFormat::Astc5x5;
    case ASTC_6x6:
      return TextureFormat::Astc6x6;
    case ASTC_8x8:
      return TextureFormat::Astc8x8;
    case ASTC_10x10:
      return TextureFormat::Astc10x10;
    case ASTC_12x12:
      return TextureFormat::Astc12x12;
    default:
      return std::nullopt;
  }
}

// Every level takes some bytes, so even an absurd count of them soon runs out of data.
ByteSpan CheckedLevels(const PVRImage& image, TextureFormat format) {
  // Throws already if the metadata runs past the end of the data.
  const ByteSpan data = image.GetTextureData();
  size_t needed = 0;
  int width = image.Width();
  int height = image.Height();
  // A count of 0 still means the largest level has to be there.
  for (uint32_t level = 0; level < std::max(image.RawHeaderData().MipMapCount, 1u); ++level) {
    // For 16 by 8 pixels in 16-byte blocks of 4 by 4, the sum goes 128, 160, 176 over three
    // levels. Testing it at each level ends the loop as soon as the data is too short.
    needed += Texture::ByteCount(width, height, format);
    if (needed > data.size())
      throw std::invalid_argument(Format("The PVR data ends within level {0}", level));
    // Sides stop at 1, so 16 by 8 goes on to 8 by 4, 4 by 2, 2 by 1 and 1 by 1.
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  return data;
}

}  // namespace

// The length is checked before the cursor reads anything. The cursor must work on the member, as
// the parameter has been moved from. The version is not looked at here; IsValid answers for that.
PVRImage::PVRImage(Bytes allBytes) : _rawData(std::move(allBytes)) {
  if (_rawData.size() < MetaDataOffset) throw std::invalid_argument("The PVR data ends within its header");
  ByteCursor in(_rawData);
  _header = ReadHeader(in);
}

// Runs from the end of the header to where the texture data starts, so the check in GetTextureData
// covers this view too.
ByteSpan PVRImage::GetMetaData() const { return {_rawData.data() + MetaDataOffset, GetTextureData().data()}; }

ByteSpan PVRImage::GetTextureData() const {
  // Data that ends exactly with the metadata passes and gives an empty span.
  if (TextureDataOffset() > _rawData.size())
    throw std::invalid_argument("The PVR data ends within its metadata");
  return ByteSpan(_rawData).subspan(TextureDataOffset());
}

bool PVRTextureExtensions::IsValidTextureFormat(const PVRImage& image) {
  return TextureFormatOf(image.PixelFormat()).has_value();
}

TextureFormat PVRTextureExtensions::GetTextureFormat(const PVRImage& image) {
  if (const std::optional<TextureFormat> format = TextureFormatOf(image.PixelFormat())) return *format;
  // A number without a name gives an empty text here, and the message then shows the number, as in
  // "Unsupported PixelFormat! 99".
  const std::string name(NameOf(image.PixelFormat()));
  throw std::invalid_argument("Unsupported PixelFormat! " +
                              (name.empty() ? ToText(static_cast<int32_t>(image.PixelFormat())) : name));
}

std::shared_ptr<Texture> PVRTextureExtensions::LoadIntoTexture(const PVRImage& image) {
  // Comes first, so an unsupported format is reported before any lack of data.
  const TextureFormat format = GetTextureFormat(image);
  return Texture::FromRawData(image.Width(), image.Height(), format, CheckedLevels(image, format));
}

void PVRTextureExtensions::LoadIntoTexture(const PVRImage& image, Texture& texture) {
  // Sizes are worked out with the texture's own format, not the header's, so the caller must see
  // that the two agree. The check runs before LoadRawData, so refused data leaves the texture as
  // it was.
  texture.LoadRawData(CheckedLevels(image, texture.Format()));
}

}  // namespace plumbay
