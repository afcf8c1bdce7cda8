/*
 * Registers the render types and one loader for picture files, which turns PNG or JPEG bytes into
 * a Sprite over a decoded Texture. The options in a picture's meta text are split between the two:
 * filter and wrap go to the texture, while border, pivot and pixels per unit go to the sprite's
 * layout.
 */
#include "engine/render/register_types.h"

#include "engine/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/picking/collider.h"
#include "engine/render/rounded_box_mesh.h"

namespace plumbay {
namespace {

struct ImageOptions {
  static void Describe(TypeBuilder<ImageOptions>& type) {
    type.Field("border", &ImageOptions::Border)
        .Field("pivot", &ImageOptions::Pivot)
        .Field("pixelsPerUnit", &ImageOptions::PixelsPerUnit)
        .Field("filter", &ImageOptions::Filter)
        .Field("wrap", &ImageOptions::Wrap);
  }

  Vector4 Border{0};
  // Taken from SpriteLayout itself, so that a picture without meta text gets the same pivot and
  // scale as a sprite with a default layout.
  Vector2 Pivot = SpriteLayout().Pivot;
  float PixelsPerUnit = SpriteLayout().PixelsPerUnit;
  TextureFilter Filter = TextureFilter::Mipmapped;
  TextureWrap Wrap = TextureWrap::Clamp;
};

std::unique_ptr<Asset> LoadSprite(const AssetFile& file) {
  ImageOptions options;
  if (file.meta) {
    // The raw value is read through a new reader, because this one carries the file's resolver.
    ReadJsonText(*file.meta, [&](const JsonReader& in) {
      Codec<ImageOptions>::Read(JsonReader(in.Raw(), &file.resolver), options);
    });
  }
  const std::shared_ptr<Texture> texture = Texture::Decode(file.bytes);
  if (!texture) return nullptr;
  texture->SetFilter(options.Filter);
  texture->SetWrap(options.Wrap);
  const Vector4 border = options.Border;
  return std::make_unique<Sprite>(texture,
                                  SpriteLayout{.Pivot = options.Pivot,
                                               .PixelsPerUnit = options.PixelsPerUnit,
                                               .Border = {border[0], border[1], border[2], border[3]}});
}

}  // namespace

void RegisterRenderTypes() {
  RegisterTypes<Camera, MeshRenderer, SpriteRenderer, ParticleSystem, BoxCollider, PlaneCollider, Material,
                RoundedBoxMesh, Sprite, Texture>();
  // One loader serves all three, since decoding is given the bytes and not the extension.
  for (const char* extension : {".png", ".jpg", ".jpeg"}) RegisterAssetLoader(extension, LoadSprite);
}

}  // namespace plumbay
