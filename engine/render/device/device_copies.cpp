#include "engine/render/device/device_copies.h"

#include <fmt/format.h>

#include <bit>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/device/mip_levels.h"
#include "engine/render/device/shader_program.h"
#include "engine/render/device/texture_formats.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace plumbay {
namespace {

// Filtering straight alpha would bleed the colour of invisible pixels into the edges.
void Premultiply(Bytes& rgba) {
  for (uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
}

}  // namespace

// The rows of a texture as the device keeps them: colours premultiplied by their opacity. Decoded pixels that
// the texture can decode again are taken from it and premultiplied where they lie, so that a large picture is
// not held twice while it is handed over; others are copied a part at a time.
class DeviceRows {
 public:
  explicit DeviceRows(const Texture& texture)
      : _texture(texture), _rowBytes(Texture::ByteCount(texture.Width(), 1, texture.Format())) {
    if (texture.Format() != TextureFormat::Rgba32) return;
    _taken = texture.TakeDecodedPixels();
    Premultiply(_taken);
  }

  ByteSpan Rows(int first, int count) {
    if (!_taken.empty()) return ByteSpan(_taken).subspan(first * _rowBytes, count * _rowBytes);
    const ByteSpan rows = _texture.Pixels().subspan(first * _rowBytes, count * _rowBytes);
    if (_texture.Format() != TextureFormat::Rgba32) return rows;
    _copy.assign(rows.begin(), rows.end());
    Premultiply(_copy);
    return _copy;
  }

 private:
  const Texture& _texture;
  size_t _rowBytes;
  Bytes _taken, _copy;
};

namespace {

GLenum ChannelsOf(TextureFormat format) {
  return format == TextureFormat::Alpha8 ? GL_RED : format == TextureFormat::Rgb24 ? GL_RGB : GL_RGBA;
}

void Allocate(const Texture& texture) {
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InfoOf(texture.Format()).GlFormat), texture.Width(),
               texture.Height(), 0, ChannelsOf(texture.Format()), GL_UNSIGNED_BYTE, nullptr);
}

void UploadRows(const Texture& texture, DeviceRows& rows, int first, int count) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, ChannelsOf(texture.Format()),
                  GL_UNSIGNED_BYTE, rows.Rows(first, count).data());
}

bool HasMipmaps(const Texture& texture) {
  return texture.Filter() == TextureFilter::Mipmapped && !texture.IsCompressed();
}

// One less than the number of levels down to one pixel.
int SmallestLevel(const Texture& texture) {
  return static_cast<int>(
             std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())))) -
         1;
}

// The levels below the first `leftOut`, down to one pixel; the first of them becomes the device's level 0.
void UploadSmallerLevels(const Texture& texture, DeviceRows& rows, int leftOut) {
  const GLint format = static_cast<GLint>(InfoOf(texture.Format()).GlFormat);
  const int channels = InfoOf(texture.Format()).BlockBytes;
  const ByteSpan base = rows.Rows(0, texture.Height());
  Vector2Int size{texture.Width(), texture.Height()};
  Bytes level;
  for (GLint index = 1; size != Vector2Int(1); ++index) {
    level = HalvedImage(index == 1 ? base : ByteSpan(level), size, channels);
    size = glm::max(size / 2, 1);
    if (index < leftOut) continue;
    glTexImage2D(GL_TEXTURE_2D, index - leftOut, format, size.x, size.y, 0, ChannelsOf(texture.Format()),
                 GL_UNSIGNED_BYTE, level.data());
  }
}

void ApplySampling(const Texture& texture) {
  const bool hasMipmaps = HasMipmaps(texture);
  const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (texture.Format() != TextureFormat::Alpha8) return;
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

}  // namespace

void SetAttribute(GLuint attribute, GLint count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

template <class Copy>
template <class... Args>
Copy& DeviceCopies::Table<Copy>::FindOrMake(const Tracked& original, const Args&... args) {
  auto found = _entries.find(&original);
  // A new original may have the address of a dead one.
  if (found == _entries.end() || !found->second.first.IsAlive()) {
    found = _entries.insert_or_assign(&original, std::pair(original.GetLifetime(), Copy(args...))).first;
  }
  return found->second.second;
}

template <class Copy>
void DeviceCopies::Table<Copy>::FreeOrphans() {
  std::erase_if(_entries, [](const auto& entry) { return !entry.second.first.IsAlive(); });
}

template <class Copy>
template <class Original>
void DeviceCopies::Table<Copy>::FreeLiving(const std::function<bool(const Original&)>& isFreed) {
  std::erase_if(_entries, [&](const auto& entry) {
    if (!entry.second.first.IsAlive()) return false;
    const auto* original = dynamic_cast<const Original*>(entry.first);
    return original && isFreed(*original);
  });
}

DeviceCopies::MeshCopy::MeshCopy(const Mesh& mesh) {
  glBindVertexArray(Layout);
  glBindBuffer(GL_ARRAY_BUFFER, Vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(mesh.Vertices()))), mesh.Vertices().data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(mesh.Indices()))),
               mesh.Indices().data(), GL_STATIC_DRAW);
  SetAttribute(PositionAttribute, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
  SetAttribute(NormalAttribute, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
  SetAttribute(UvAttribute, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Uv));
}

DeviceCopies::DeviceCopies() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i)
    _extensions.emplace(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)));
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

bool DeviceCopies::Supports(TextureFormat format) const {
  const TextureFormatInfo& info = InfoOf(format);
  return info.GlFormat != GL_NONE && (info.Extension.empty() || _extensions.contains(info.Extension));
}

void DeviceCopies::Bind(const Texture& texture) {
  if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
    glBindTexture(GL_TEXTURE_2D, PictureOf(*drawn).Surface.Pixels);
    return;
  }
  TextureCopy& copy = _textures.FindOrMake(texture);
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  const int leftOut = HasMipmaps(texture) ? std::min(_unsampledLevels, SmallestLevel(texture)) : 0;
  if (copy.Revision == texture.Revision() && copy.LeftOutLevels == leftOut) return;
  DeviceRows rows(texture);
  if (leftOut > 0) {
    texture.TakeEditedArea();
  } else {
    Upload(texture, rows, copy.Revision == 0 || copy.LeftOutLevels > 0);
  }
  if (HasMipmaps(texture)) UploadSmallerLevels(texture, rows, leftOut);
  copy.LeftOutLevels = leftOut;
  ApplySampling(texture);
  texture.DropDecodedPixels();
  copy.Revision = texture.Revision();
}

void DeviceCopies::Upload(const Texture& texture, DeviceRows& rows, bool isNew) const {
  const TextureFormatInfo& info = InfoOf(texture.Format());
  const PixelRect edited = texture.TakeEditedArea();
  // Compressed blocks are only ever replaced whole.
  if (!isNew && (edited.IsEmpty() || !texture.IsCompressed())) {
    if (!edited.IsEmpty()) UploadRows(texture, rows, edited.Y, edited.Height);
  } else if (!texture.IsCompressed()) {
    Allocate(texture);
    UploadRows(texture, rows, 0, texture.Height());
  } else if (Supports(texture.Format())) {
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, info.GlFormat, texture.Width(), texture.Height(), 0,
                           static_cast<GLsizei>(texture.Pixels().size()), texture.Pixels().data());
  } else {
    Log::Error(fmt::format("The graphics driver cannot show {} textures", info.Name));
  }
}

GLuint DeviceCopies::LayoutOf(const Mesh& mesh) { return _meshes.FindOrMake(mesh, mesh).Layout; }

KeptPicture& DeviceCopies::PictureOf(const RenderTexture& texture) {
  return _pictures.FindOrMake(texture, Vector2Int(texture.Width(), texture.Height()));
}

void DeviceCopies::FreeOrphans() {
  _textures.FreeOrphans();
  _meshes.FreeOrphans();
  _pictures.FreeOrphans();
}

void DeviceCopies::FreeDecodable() {
  _textures.FreeLiving<Texture>([](const Texture& texture) { return texture.CanDecodeAgain(); });
}

}  // namespace plumbay
