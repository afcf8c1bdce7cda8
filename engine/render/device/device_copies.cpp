/*
 * Mirrors textures, meshes and render textures as OpenGL objects, each found by its original's
 * address and checked against its lifetime. For textures the work is in Bind: it returns early
 * when the copy has the original's revision and the same number of left-out levels. Otherwise it
 * uploads levels decoded from a file, ahead or on the spot, or else the texture's own pixels.
 * Smaller levels and sampling follow, and the revision is recorded last.
 */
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

// The rows of a texture that is not decoded from a file, as the device keeps them: colours premultiplied by
// their opacity, copied a part at a time.
class DeviceRows {
 public:
  explicit DeviceRows(const Texture& texture)
      : _texture(texture), _rowBytes(Texture::ByteCount(texture.Width(), 1, texture.Format())) {}

  // The result is valid until the next call, which may reuse the copy behind it. Only Rgba32 rows
  // are copied and premultiplied; other formats give a view straight into the texture's pixels.
  ByteSpan Rows(int first, int count) {
    const ByteSpan rows = _texture.Pixels().subspan(first * _rowBytes, count * _rowBytes);
    if (_texture.Format() != TextureFormat::Rgba32) return rows;
    _copy.assign(rows.begin(), rows.end());
    Premultiply(_copy);
    return _copy;
  }

 private:
  const Texture& _texture;
  size_t _rowBytes;
  Bytes _copy;
};

namespace {

GLenum ChannelsOf(TextureFormat format) {
  return format == TextureFormat::Alpha8 ? GL_RED : format == TextureFormat::Rgb24 ? GL_RGB : GL_RGBA;
}

void Allocate(const Texture& texture) {
  // The null pointer reserves storage without filling it, so rows can be sent afterwards with
  // glTexSubImage2D, which needs the level to exist.
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InfoOf(texture.Format()).GlFormat), texture.Width(),
               texture.Height(), 0, ChannelsOf(texture.Format()), GL_UNSIGNED_BYTE, nullptr);
}

void UploadRows(const Texture& texture, ByteSpan rows, int first, int count) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, ChannelsOf(texture.Format()),
                  GL_UNSIGNED_BYTE, rows.data());
}

void UploadRows(const Texture& texture, DeviceRows& rows, int first, int count) {
  UploadRows(texture, rows.Rows(first, count), first, count);
}

bool HasMipmaps(const Texture& texture) {
  return texture.Filter() == TextureFilter::Mipmapped && !texture.IsCompressed();
}

// One less than the number of levels down to one pixel.
int SmallestLevel(const Texture& texture) {
  // For 256 by 100 pixels, bit_width(256) is 9, so the smallest level is 8, and 256 >> 8 is 1.
  return static_cast<int>(
             std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height())))) -
         1;
}

// The smaller levels from the first that is not left out, or from level 1. Where levels are left out, the
// first of these becomes the device's level 0.
void UploadSmallerLevels(const Texture& texture, const std::vector<Bytes>& levels, int leftOut) {
  const GLint format = static_cast<GLint>(InfoOf(texture.Format()).GlFormat);
  // Level 0 is uploaded elsewhere when nothing is left out, so the index starts at 1. With 2 left
  // out, a texture 1024 wide starts at index 2, 256 wide, and that becomes the device's level 0.
  GLint index = std::max(leftOut, 1);
  for (const Bytes& level : levels) {
    // The shorter side reaches zero first: 256 by 4 at index 4 would be 16 by 0, but OpenGL wants
    // 16 by 1.
    const Vector2Int size = glm::max(Vector2Int(texture.Width() >> index, texture.Height() >> index), 1);
    glTexImage2D(GL_TEXTURE_2D, index - leftOut, format, size.x, size.y, 0, ChannelsOf(texture.Format()),
                 GL_UNSIGNED_BYTE, level.data());
    ++index;
  }
}

void ApplySampling(const Texture& texture) {
  const bool hasMipmaps = HasMipmaps(texture);
  const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // A mipmapped texture is filtered linearly within the one nearest level, without blending two
  // levels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  const GLint wrap = texture.Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // Alpha8 is uploaded as a single red channel. Pointing green, blue and alpha at it makes shaders
  // read the value in all four, as premultiplied white.
  if (texture.Format() != TextureFormat::Alpha8) return;
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

}  // namespace

void SetAttribute(GLuint attribute, GLint count, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalised: an unsigned byte of 255 reaches the shader as 1. The
  // offset is cast to a pointer because OpenGL takes it that way when a buffer is bound.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

template <class Copy>
template <class... Args>
Copy& DeviceCopies::Table<Copy>::FindOrMake(const Tracked& original, const Args&... args) {
  auto found = _entries.find(&original);
  // A new original may have the address of a dead one.
  if (found == _entries.end() || !found->second.first.IsAlive()) {
    // Replacing the entry also frees the dead original's OpenGL objects. The reference returned
    // stays valid while other entries are added, but not after this one is erased.
    found = _entries.insert_or_assign(&original, std::pair(original.GetLifetime(), Copy(args...))).first;
  }
  return found->second.second;
}

template <class Copy>
const Copy* DeviceCopies::Table<Copy>::Find(const Tracked& original) const {
  const auto found = _entries.find(&original);
  // Comparing lifetimes, not just addresses, keeps a new original from being given the copy of a
  // dead one that had the same address.
  return found != _entries.end() && found->second.first == original.GetLifetime() ? &found->second.second
                                                                                  : nullptr;
}

template <class Copy>
void DeviceCopies::Table<Copy>::FreeOrphans() {
  std::erase_if(_entries, [](const auto& entry) { return !entry.second.first.IsAlive(); });
}

template <class Copy>
template <class Original>
void DeviceCopies::Table<Copy>::FreeLiving(const std::function<bool(const Original&)>& isFreed) {
  std::erase_if(_entries, [&](const auto& entry) {
    // The key of a dead original points at freed memory, so this test must come before the cast,
    // which reads the object. Dead entries are left to FreeOrphans.
    if (!entry.second.first.IsAlive()) return false;
    const auto* original = dynamic_cast<const Original*>(entry.first);
    return original && isFreed(*original);
  });
}

DeviceCopies::MeshCopy::MeshCopy(const Mesh& mesh) {
  // The vertex array comes first, since it records the index buffer and the attributes set below.
  // Each attribute also remembers the vertex buffer bound at the time it is described.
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
  // Rows are packed without padding. With OpenGL's default alignment of 4, an Alpha8 row 5 pixels
  // wide would be read as 8 bytes, and the rows after it would be skewed.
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
  const int leftOut = LeftOutLevels(texture);
  if (copy.Revision == texture.Revision() && copy.LeftOutLevels == leftOut) return;
  // A copy that left levels out has a smaller picture as its level 0, so going back to full size
  // needs new storage, just as a first upload does.
  const bool isNew = copy.Revision == 0 || copy.LeftOutLevels > 0;
  if (const std::optional<DecodedLevels> decoded = Decode(texture, leftOut)) {
    // An unedited picture: its finest level changes only with a new copy.
    texture.TakeEditedArea();
    if (isNew && !decoded->Finest.empty()) {
      Allocate(texture);
      UploadRows(texture, decoded->Finest, 0, texture.Height());
    }
    UploadSmallerLevels(texture, decoded->Smaller, leftOut);
  } else {
    DeviceRows rows(texture);
    // The finest level is not uploaded in this case, so the edited area is taken and dropped.
    if (leftOut > 0) {
      texture.TakeEditedArea();
    } else {
      Upload(texture, rows, isNew);
    }
    if (HasMipmaps(texture)) {
      // The smaller levels are made from all the rows, even after a small edit, and from
      // premultiplied colours, so that the hidden colours of transparent pixels do not bleed into
      // them.
      const ByteSpan finest = rows.Rows(0, texture.Height());
      UploadSmallerLevels(texture,
                          SmallerLevels(finest, {texture.Width(), texture.Height()},
                                        InfoOf(texture.Format()).BlockBytes, leftOut),
                          leftOut);
    }
  }
  copy.LeftOutLevels = leftOut;
  ApplySampling(texture);
  texture.DropDecodedPixels();
  copy.Revision = texture.Revision();
}

int DeviceCopies::LeftOutLevels(const Texture& texture) const {
  // Capping at the smallest level leaves at least one to show: a 64 by 64 texture has levels 0 to
  // 6, so with 8 unsampled it leaves out 6 and keeps the single pixel.
  return HasMipmaps(texture) ? std::min(_unsampledLevels, SmallestLevel(texture)) : 0;
}

std::optional<DecodedLevels> DeviceCopies::Decode(const Texture& texture, int leftOut) {
  // Work done ahead is used first. When there is none and the texture cannot be decoded here, the
  // empty result sends Bind to the texture's own pixels.
  if (std::optional<DecodedLevels> ahead = _ahead.Take(texture, HasMipmaps(texture), leftOut)) return ahead;
  if (!texture.CanDecodeAgain() || texture.Format() != TextureFormat::Rgba32) return std::nullopt;
  // Empty if the file turned out to be damaged: the texture then keeps the transparent pixels it shows.
  Bytes rgba = texture.TakeDecodedPixels();
  if (rgba.empty()) return std::nullopt;
  return LevelsOf(std::move(rgba), {texture.Width(), texture.Height()}, HasMipmaps(texture), leftOut);
}

void DeviceCopies::DecodeAhead(std::span<const Texture* const> textures) {
  for (const Texture* texture : textures) {
    const int leftOut = LeftOutLevels(*texture);
    const TextureCopy* copy = _textures.Find(*texture);
    // The same test as in Bind, so no picture is decoded whose copy would be bound as it is.
    if (copy && copy->Revision == texture->Revision() && copy->LeftOutLevels == leftOut) continue;
    _ahead.Add(*texture, HasMipmaps(*texture), leftOut);
  }
  _ahead.Start();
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

// The mesh is passed twice: as the key to look up, and as the argument for building the copy if
// there is none.
GLuint DeviceCopies::LayoutOf(const Mesh& mesh) { return _meshes.FindOrMake(mesh, mesh).Layout; }

KeptPicture& DeviceCopies::PictureOf(const RenderTexture& texture) {
  return _pictures.FindOrMake(texture, Vector2Int(texture.Width(), texture.Height()));
}

void DeviceCopies::FreeOrphans() {
  _textures.FreeOrphans();
  _meshes.FreeOrphans();
  _pictures.FreeOrphans();
  _ahead.FreeOrphans();
}

void DeviceCopies::FreeDecodable() {
  // Textures that cannot be decoded again keep their copies, as do meshes and render textures.
  _textures.FreeLiving<Texture>([](const Texture& texture) { return texture.CanDecodeAgain(); });
  _ahead.Clear();
}

}  // namespace plumbay
