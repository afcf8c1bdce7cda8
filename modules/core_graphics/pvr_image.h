// A downloaded picture in the PVR container. Its blocks go to the graphics driver as they are. Whatever the
// header claims is checked against the length of the data, and refused with std::invalid_argument.
#pragma once

#include <memory>

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "modules/core_graphics/pvr_format.h"

namespace plumbay {

class PVRImage {
 public:
  static constexpr uint32_t HeaderVersion = 0x03525650;
  static constexpr size_t MetaDataOffset = pvr::PVRHeader::Size;

  explicit PVRImage(Bytes allBytes);

  const pvr::PVRHeader& RawHeaderData() const { return _header; }
  // A file in the other byte order is valid too, but nothing swaps its fields.
  bool IsValid() const { return EndianMatch() || _header.Version == SwappedHeaderVersion; }
  bool EndianMatch() const { return _header.Version == HeaderVersion; }

  pvr::TextureFlags Flags() const { return static_cast<pvr::TextureFlags>(_header.Flags); }
  pvr::PixelFormat PixelFormat() const {
    return pvr::PixelFormat{static_cast<uint32_t>(_header.PixelFormat)};
  }
  pvr::ChannelType ChannelType() const { return static_cast<pvr::ChannelType>(_header.ChannelType); }
  bool IsLinear() const { return _header.ColorSpace == 0; }
  int Height() const { return static_cast<int>(_header.Height); }
  int Width() const { return static_cast<int>(_header.Width); }
  int NumSurfaces() const { return static_cast<int>(_header.NumSurfaces); }
  int NumFaces() const { return static_cast<int>(_header.NumFaces); }
  int MipMapCount() const { return static_cast<int>(_header.MipMapCount); }
  size_t MetaDataSize() const { return _header.MetaDataSize; }
  size_t TextureDataOffset() const { return MetaDataOffset + MetaDataSize(); }

  // Views into this image. The texture data is everything after the metadata, the largest level first.
  ByteSpan GetMetaData() const;
  ByteSpan GetTextureData() const;

 private:
  static constexpr uint32_t SwappedHeaderVersion = 0x50565203;

  Bytes _rawData;
  pvr::PVRHeader _header;
};

namespace PVRTextureExtensions {

bool IsValidTextureFormat(const PVRImage& image);
TextureFormat GetTextureFormat(const PVRImage& image);

// Only the largest level is shown. Throws std::runtime_error when the driver lacks the format.
std::shared_ptr<Texture> LoadIntoTexture(const PVRImage& image);
// Into a texture of the same size and format.
void LoadIntoTexture(const PVRImage& image, Texture& texture);

}  // namespace PVRTextureExtensions

}  // namespace plumbay
