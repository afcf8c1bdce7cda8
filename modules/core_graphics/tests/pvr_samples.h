#pragma once

#include <cstring>

#include "modules/core_graphics/pvr_image.h"

namespace plumbay {

// 16 by 8 pixels in three levels, which take 128, 32 and 16 bytes in a format of 16-byte 4 by 4 blocks. The
// metadata is all ones and the texture data all twos.
inline Bytes SamplePvr(uint64_t pixelFormat, uint32_t metaDataSize = 0) {
  const pvr::PVRHeader header{.Version = PVRImage::HeaderVersion,
                              .PixelFormat = pixelFormat,
                              .Height = 8,
                              .Width = 16,
                              .MipMapCount = 3,
                              .MetaDataSize = metaDataSize};
  Bytes file(pvr::PVRHeader::Size);
  std::memcpy(file.data(), &header, file.size());
  file.resize(file.size() + metaDataSize, 1);
  file.resize(file.size() + 128 + 32 + 16, 2);
  return file;
}

}  // namespace plumbay
