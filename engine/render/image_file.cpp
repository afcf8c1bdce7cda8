#include "engine/render/image_file.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/render/image_library.h"
#include "engine/render/texture.h"

namespace plumbay {
namespace {

constexpr size_t BytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

uint32_t BigEndian(ByteSpan file, size_t offset, size_t count) {
  if (offset + count > file.size()) throw std::runtime_error("the file is cut short");
  uint32_t value = 0;
  for (const uint8_t byte : file.subspan(offset, count)) value = value << 8 | byte;
  return value;
}

// A few bytes of header could otherwise make the decoder ask for gigabytes.
Vector2Int CheckedSize(uint32_t width, uint32_t height) {
  if (width > Texture::MaxSide || height > Texture::MaxSide)
    throw std::runtime_error("the image is too large");
  return {static_cast<int>(width), static_cast<int>(height)};
}

// The last chunk's name, so that a file cut short is refused before its pixels are needed.
Vector2Int CheckPng(ByteSpan file) {
  constexpr size_t WidthOffset = 16, HeightOffset = 20, ChunksOffset = 33;
  const Vector2Int size = CheckedSize(BigEndian(file, WidthOffset, 4), BigEndian(file, HeightOffset, 4));
  const size_t end = AsText(file).rfind("IEND");
  if (end == std::string_view::npos || end < ChunksOffset) throw std::runtime_error("the file is cut short");
  return size;
}

// Walks the segments up to the picture data. The decoder would fill a missing end with grey, without
// complaint.
Vector2Int CheckJpeg(ByteSpan file) {
  constexpr uint32_t Padding = 0xffff, StartOfScan = 0xffda;
  std::optional<Vector2Int> size;
  size_t offset = 2;
  for (uint32_t marker; (marker = BigEndian(file, offset, 2)) != StartOfScan;) {
    if (marker < 0xffc0) throw std::runtime_error("a segment is damaged");
    const bool isFrameHeader = marker <= 0xffcf && marker != 0xffc4 && marker != 0xffc8 && marker != 0xffcc;
    if (isFrameHeader) size = CheckedSize(BigEndian(file, offset + 7, 2), BigEndian(file, offset + 5, 2));
    offset += marker == Padding ? 1 : 2 + BigEndian(file, offset + 2, 2);
  }
  if (!size) throw std::runtime_error("a segment is damaged");
  if (AsText(file).find("\xff\xd9", offset) == std::string_view::npos) {
    throw std::runtime_error("the file is cut short");
  }
  return *size;
}

// Only these two decoders ever see outside data, although the library has many more.
Surface Load(ByteSpan file) {
  ReadImageSize(file);
  const bool isPng = AsText(file).starts_with("\x89PNG");
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  const ImageLibrary& image = OpenImageLibrary();
  return Own(isPng ? image.LoadPNG_RW(stream.get()) : image.LoadJPG_RW(stream.get()));
}

// The surface's rows, packed tightly. The pages of the surface that have been copied are handed back to the
// system as the copy goes on, since they are not read again: a large picture is not held twice meanwhile.
Bytes PackedRows(const SDL_Surface& surface) {
  constexpr uintptr_t ReleaseStep = 256 * 1024;
  const size_t rowBytes = surface.w * BytesPerPixel;
  const auto* rows = static_cast<const uint8_t*>(surface.pixels);
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto wholePagesBefore = [&](const uint8_t* at) {
    return reinterpret_cast<uintptr_t>(at) & ~(page - 1);
  };
  uintptr_t released = wholePagesBefore(rows + page - 1);
  Bytes packed;
  // Filled by appending, so that its pages, too, are only touched as the copy reaches them.
  packed.reserve(rowBytes * surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const uint8_t* row = rows + static_cast<size_t>(y) * surface.pitch;
    packed.insert(packed.end(), row, row + rowBytes);
    if (const uintptr_t copied = wholePagesBefore(row + surface.pitch); copied >= released + ReleaseStep) {
      madvise(reinterpret_cast<void*>(released), copied - released, MADV_DONTNEED);
      released = copied;
    }
  }
  return packed;
}

}  // namespace

Color32 Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) throw std::out_of_range("The pixel is outside the bitmap");
  const uint8_t* pixel = &Rgba[(static_cast<size_t>(y) * Width + x) * BytesPerPixel];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Vector2Int ReadImageSize(ByteSpan file) {
  const bool isPng = AsText(file).starts_with("\x89PNG");
  const bool isJpeg = AsText(file).starts_with("\xff\xd8");
  if ((!isPng && !isJpeg) || file.size() > INT_MAX) throw std::runtime_error("it is neither PNG nor JPEG");
  return isPng ? CheckPng(file) : CheckJpeg(file);
}

Bitmap DecodeImage(ByteSpan file) {
  Surface surface = Load(file);
  // A picture with alpha comes in this order already.
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  return {surface->w, surface->h, PackedRows(*surface)};
}

Bytes EncodePng(const Bitmap& bitmap) {
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(bitmap.Rgba.data()), bitmap.Width, bitmap.Height, 32,
      bitmap.Width * static_cast<int>(BytesPerPixel), SDL_PIXELFORMAT_RGBA32));
  Bytes file;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    auto& out = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    out.insert(out.end(), first, first + size * count);
    return count;
  };
  if (OpenImageLibrary().SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
  return file;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  if (const std::error_code error = WriteFile(path, EncodePng(bitmap))) {
    throw std::system_error(error, "Cannot write " + path.string());
  }
}

}  // namespace plumbay
