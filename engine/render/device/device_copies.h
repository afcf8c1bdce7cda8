// The device's copies of textures and meshes: made when first drawn, kept up to date, and freed after their
// originals.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/device/pictures_ahead.h"
#include "engine/render/device/surfaces.h"
#include "engine/render/frame/plan.h"

namespace plumbay {

class Mesh;
class RenderTexture;

// A surface that keeps its picture, and what that picture is of.
struct KeptPicture {
  explicit KeptPicture(Vector2Int size) : Surface(size) {}

  FlatSurface Surface;
  PlanTrace Trace;
};

class DeviceRows;

class DeviceCopies {
 public:
  DeviceCopies();

  bool Supports(TextureFormat format) const;
  // Whether textures may keep their channels as blue, green, red and alpha.
  bool HasBlueFirstTextures() const { return _extensions.contains("GL_EXT_texture_format_BGRA8888"); }

  // Both bind: the texture to the active unit, the mesh as the vertex array.
  void Bind(const Texture& texture);
  // The vertex array that draws the mesh, made when first asked for; making one binds it.
  GLuint LayoutOf(const Mesh& mesh);
  // May change which framebuffer is bound.
  KeptPicture& PictureOf(const RenderTexture& texture);
  // Mipmapped textures leave out this many of their finest levels, which the screen never samples; those
  // already on the device are made again when next bound.
  void SetUnsampledLevels(int count) { _unsampledLevels = count; }
  // Starts decoding those of the pictures that have no copy yet and are decoded from files, on a worker,
  // for when they are first bound.
  void DecodeAhead(std::span<const Texture* const> textures);

  void FreeOrphans();
  // Frees the copies of textures that can be decoded again, as when a scene gives way to another: those that
  // the next one shows are made again when it first draws them.
  void FreeDecodable();

 private:
  struct TextureCopy {
    GlTexture Name;
    uint64_t Revision = 0;
    int LeftOutLevels = 0;
  };
  struct MeshCopy {
    explicit MeshCopy(const Mesh& mesh);
    GlVertexArray Layout;
    GlBuffer Vertices;
    GlBuffer Indices;
  };

  template <class Copy>
  class Table {
   public:
    template <class... Args>
    Copy& FindOrMake(const Tracked& original, const Args&... args);
    const Copy* Find(const Tracked& original) const;
    void FreeOrphans();
    template <class Original>
    void FreeLiving(const std::function<bool(const Original&)>& isFreed);

   private:
    std::unordered_map<const Tracked*, std::pair<Lifetime, Copy>> _entries;
  };

  void Upload(const Texture& texture, DeviceRows& rows, bool isNew) const;
  int LeftOutLevels(const Texture& texture) const;
  // The levels of a picture decoded from a file, decoded now unless they were ahead; nothing for others.
  std::optional<DecodedLevels> Decode(const Texture& texture, int leftOut);

  std::set<std::string, std::less<>> _extensions;
  Table<TextureCopy> _textures;
  Table<MeshCopy> _meshes;
  Table<KeptPicture> _pictures;
  PicturesAhead _ahead;
  int _unsampledLevels = 0;
};

// Describes one attribute of the bound vertex buffer.
void SetAttribute(GLuint attribute, GLint count, GLenum type, size_t stride, size_t offset);

}  // namespace plumbay
