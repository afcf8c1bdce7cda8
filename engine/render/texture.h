// A picture. It needs no window: the pixels stay here, and the graphics device copies what has changed when
// it first draws with them. Row 0 is the top row, and texture coordinates run from (0, 0) at the top left
// corner.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/enum_names.h"

namespace plumbay {

enum class TextureFormat {
  Alpha8,  // One byte a pixel: coverage or a distance field. It is drawn as white of that opacity.
  Rgb24,
  Rgba32,  // Straight alpha, not premultiplied.
  // Block-compressed; only the driver can read these.
  EtcRgb4,
  Etc2Rgb,
  Etc2Rgba1,
  Etc2Rgba8,
  Astc4x4,
  Astc5x5,
  Astc6x6,
  Astc8x8,
  Astc10x10,
  Astc12x12,
  Dxt1,
  Dxt5,
  Bc4,
  Bc5,
  Bc7,
  Yuy2,
  PvrtcRgb2,
  PvrtcRgba2,
  PvrtcRgb4,
  PvrtcRgba4,
};

enum class TextureFilter { Point, Bilinear, Mipmapped };
constexpr auto NamesOf(TextureFilter) {
  return NamesInOrder<TextureFilter>("Point", "Bilinear", "Mipmapped");
}

enum class TextureWrap { Clamp, Repeat };
constexpr auto NamesOf(TextureWrap) { return NamesInOrder<TextureWrap>("Clamp", "Repeat"); }

// Whole pixels, from the top left corner.
struct PixelRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  PixelRect United(const PixelRect& other) const;
  PixelRect Intersected(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

class Texture : public Asset {
 public:
  static constexpr int MaxSide = 8192;

  // All zeros. Throws std::invalid_argument for a side outside 1 to MaxSide.
  Texture(int width, int height, TextureFormat format = TextureFormat::Rgba32);

  // From a PNG or JPEG file's bytes. Null, with a log line, if their headers are damaged; damage beyond them
  // is logged when the pixels are first needed, and leaves the picture transparent.
  static std::shared_ptr<Texture> Decode(std::span<const uint8_t> file);
  // From pixels or compressed blocks; what follows the largest level is ignored. Throws std::invalid_argument
  // if there are too few, and std::runtime_error if the open window's driver lacks the format.
  static std::shared_ptr<Texture> FromRawData(int width, int height, TextureFormat format,
                                              std::span<const uint8_t> data);
  static size_t ByteCount(int width, int height, TextureFormat format);

  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureFormat Format() const { return _format; }
  bool IsCompressed() const { return _format > TextureFormat::Rgba32; }
  std::span<const uint8_t> Pixels() const;

  // Replaces the whole picture, with the checks of FromRawData.
  void LoadRawData(std::span<const uint8_t> data);
  // Replaces part of an uncompressed texture with tightly packed rows of its own format.
  void SetPixels(const PixelRect& area, std::span<const uint8_t> pixels);

  TextureFilter Filter() const { return _filter; }
  void SetFilter(TextureFilter filter);
  TextureWrap Wrap() const { return _wrap; }
  void SetWrap(TextureWrap wrap);

  // Changes with every edit, and no two textures ever share one.
  uint64_t Revision() const { return _revision; }
  // For the device: the area edited since it last asked.
  PixelRect TakeEditedArea() const;
  // For the device, once it has its copy: frees pixels that can be decoded again.
  void DropDecodedPixels() const;
  // For the device, as it makes its copy: the decoded pixels, if they can be decoded again, which leaves the
  // texture without them as DropDecodedPixels does; otherwise nothing, and the texture keeps its own.
  std::vector<uint8_t> TakeDecodedPixels() const;
  // Whether the pixels come from a file that is kept, so that the device may let go of its copy and make it
  // again from that file.
  bool CanDecodeAgain() const { return _file != nullptr; }
  // That file, which a worker may decode while the texture lives on or goes; null where there is none.
  std::shared_ptr<const std::vector<uint8_t>> EncodedFile() const { return _file; }

 protected:
  // For a texture whose pixels exist only on the device.
  struct WithoutPixels {};
  Texture(int width, int height, WithoutPixels);
  void Touch();

 private:
  int _width;
  int _height;
  TextureFormat _format = TextureFormat::Rgba32;
  TextureFilter _filter = TextureFilter::Bilinear;
  TextureWrap _wrap = TextureWrap::Clamp;
  std::vector<uint8_t> DecodeFile() const;

  // What an unedited texture is decoded from; never changed, only let go.
  mutable std::shared_ptr<const std::vector<uint8_t>> _file;
  mutable std::vector<uint8_t> _pixels;
  uint64_t _revision = 0;
  mutable PixelRect _edited;
};

}  // namespace plumbay
