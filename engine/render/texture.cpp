/*
 * Holds a picture's pixels, decoding them from a kept image file only when they are asked for, and
 * records what has changed for the graphics device. While _file is set, _pixels is a cache that
 * may be emptied and filled again. An edit or a failed decode lets the file go, and _pixels is
 * then the only copy. Pixel edits widen _edited until the device takes it, and they take a new
 * revision, as do changes of filter or wrap.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/device/graphics_device.h"
#include "engine/render/device/texture_formats.h"
#include "engine/render/frame/fingerprint.h"
#include "engine/render/image_file.h"

namespace plumbay {
namespace {

void CheckSize(int width, int height) {
  if (width < 1 || height < 1 || width > Texture::MaxSide || height > Texture::MaxSide) {
    throw std::invalid_argument(fmt::format("A texture cannot be {} by {} pixels", width, height));
  }
}

}  // namespace

PixelRect PixelRect::United(const PixelRect& other) const {
  // An empty rectangle must not count: the default one, at (0, 0), would stretch the union to the
  // top left corner.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  const int left = std::min(X, other.X), top = std::min(Y, other.Y);
  return {left, top, std::max(X + Width, other.X + other.Width) - left,
          std::max(Y + Height, other.Y + other.Height) - top};
}

PixelRect PixelRect::Intersected(const PixelRect& other) const {
  const int left = std::max(X, other.X), top = std::max(Y, other.Y);
  const PixelRect shared{left, top, std::min(X + Width, other.X + other.Width) - left,
                         std::min(Y + Height, other.Y + other.Height) - top};
  // Rectangles that do not meet give a negative side: columns 0 to 4 and 6 to 8 give 4 - 6 = -2.
  // These all become the same zero rectangle.
  return shared.IsEmpty() ? PixelRect{} : shared;
}

Texture::Texture(int width, int height, WithoutPixels) : _width(width), _height(height) {
  CheckSize(width, height);
  Touch();
}

Texture::Texture(int width, int height, TextureFormat format) : Texture(width, height, WithoutPixels{}) {
  _format = format;
  _pixels.resize(ByteCount(width, height, format));
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> file) {
  try {
    // Decoded when the device first needs the pixels, and dropped once it has them, so that only one picture
    // at a time is held decoded, and one that is never shown is never decoded.
    const Vector2Int size = ReadImageSize(file);
    // std::make_shared could not reach this protected constructor.
    std::shared_ptr<Texture> texture(new Texture(size.x, size.y, WithoutPixels{}));
    texture->_file = std::make_shared<const Bytes>(file.begin(), file.end());
    texture->_filter = TextureFilter::Mipmapped;
    return texture;
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("An image was refused: {}", error.what()));
    return nullptr;
  }
}

std::shared_ptr<Texture> Texture::FromRawData(int width, int height, TextureFormat format,
                                              std::span<const uint8_t> data) {
  std::shared_ptr<Texture> texture(new Texture(width, height, WithoutPixels{}));
  texture->_format = format;
  texture->LoadRawData(data);
  return texture;
}

void Texture::LoadRawData(std::span<const uint8_t> data) {
  const size_t needed = ByteCount(_width, _height, _format);
  if (data.size() < needed) {
    throw std::invalid_argument(fmt::format("A {} by {} texture in {} needs {} bytes, but there are {}",
                                            _width, _height, InfoOf(_format).Name, needed, data.size()));
  }
  // Both checks come before any member changes, so refused data leaves the old picture whole. With
  // no current device, the format goes unchecked here.
  if (IsCompressed()) {
    if (const GraphicsDevice* device = GraphicsDevice::Current()) device->RequireFormat(_format);
  }
  _pixels.assign(data.data(), data.data() + needed);
  _file = nullptr;
  _edited = {0, 0, _width, _height};
  Touch();
}

size_t Texture::ByteCount(int width, int height, TextureFormat format) {
  CheckSize(width, height);
  const TextureFormatInfo& info = InfoOf(format);
  // Relies on the PVRTC formats being last in the enum. They take at least 2 blocks each way,
  // however small the picture.
  const int leastBlocks = format >= TextureFormat::PvrtcRgb2 ? 2 : 1;
  // Rounds up to whole blocks: with blocks 4 wide, 10 pixels need (10 + 3) / 4 = 3 columns.
  const size_t columns = std::max((width + info.BlockWidth - 1) / info.BlockWidth, leastBlocks);
  const size_t rows = std::max((height + info.BlockHeight - 1) / info.BlockHeight, leastBlocks);
  return columns * rows * info.BlockBytes;
}

std::span<const uint8_t> Texture::Pixels() const {
  if (_pixels.empty() && _file) _pixels = DecodeFile();
  return _pixels;
}

Bytes Texture::DecodeFile() const {
  try {
    Bitmap bitmap = DecodeImage(*_file);
    // The move is needed because returning a member would otherwise copy it.
    if (bitmap.Width == _width && bitmap.Height == _height) return std::move(bitmap.Rgba);
    Log::Warning("An image was refused: its pixels are not the size that its header gives");
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("An image was refused: {}", error.what()));
  }
  // Damaged past its headers: it shows as nothing, and is not decoded again.
  _file = nullptr;
  return Bytes(ByteCount(_width, _height, _format));
}

void Texture::SetPixels(const PixelRect& area, std::span<const uint8_t> pixels) {
  if (area.IsEmpty()) return;
  const size_t pixelBytes = InfoOf(_format).BlockBytes;
  const size_t rowBytes = area.Width * pixelBytes;
  // Subtracting from the texture's size, once X and Y are known not to be negative, avoids the
  // overflow that X + Width could cause.
  const bool isInside =
      area.X >= 0 && area.Y >= 0 && area.Width <= _width - area.X && area.Height <= _height - area.Y;
  // Pixels() also decodes a picture that is still only a file, so that the edit lands on its real
  // content. It stays empty for a texture whose pixels exist only on the device.
  if (IsCompressed() || Pixels().empty() || !isInside || pixels.size() < rowBytes * area.Height) {
    throw std::invalid_argument("The pixels do not fit the texture");
  }
  for (size_t row = 0; row < static_cast<size_t>(area.Height); ++row) {
    // In an RGBA texture 100 wide, row 1 of an area at (10, 2) starts at byte ((2 + 1) * 100 + 10)
    // * 4 = 1240.
    std::copy_n(&pixels[row * rowBytes], rowBytes, &_pixels[((area.Y + row) * _width + area.X) * pixelBytes]);
  }
  // Decoding the file again would lose the edit.
  _file = nullptr;
  _edited = _edited.United(area);
  Touch();
}

void Texture::SetFilter(TextureFilter filter) {
  // The exchange gives the old value, so setting the same filter again keeps the revision.
  if (std::exchange(_filter, filter) != filter) Touch();
}

void Texture::SetWrap(TextureWrap wrap) {
  if (std::exchange(_wrap, wrap) != wrap) Touch();
}

PixelRect Texture::TakeEditedArea() const { return std::exchange(_edited, {}); }

void Texture::DropDecodedPixels() const {
  if (_file) _pixels = Bytes();
}

std::vector<uint8_t> Texture::TakeDecodedPixels() const {
  // Must come before _file is tested, as a failed decode clears it; the blank pixels then stay
  // here and the result is empty.
  Pixels();
  return _file ? std::exchange(_pixels, {}) : Bytes();
}

void Texture::Touch() { _revision = NextRevision(); }

}  // namespace plumbay
