/*
 * Checks that DestroySprite frees a sprite and its texture, both with a live image and with one
 * already destroyed.
 */
#include "modules/core_graphics/image_ext.h"

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using ImageExtTest = EngineTest;

TEST_F(ImageExtTest, ADownloadedPictureGoesWithItsTextureWhetherOrNotItsImageStillExists) {
  for (const bool imageExists : {true, false}) {
    std::shared_ptr<Texture> texture = Texture::FromRawData(1, 1, TextureFormat::Rgba32, Bytes{0, 0, 0, 255});
    // Watches the texture without keeping it alive.
    const std::weak_ptr<Texture> textureLeft = texture;
    // Moved, so that the test holds no reference of its own that would keep the texture.
    auto sprite = std::make_shared<Sprite>(std::move(texture));
    const Ref<Image> image = SceneObject::Create("picture")->AddComponent<Image>();
    image->SetSprite(sprite);
    if (!imageExists) image->Owner().DestroyNow();

    ImageExt::DestroySprite(image, sprite);
    EXPECT_FALSE(sprite || textureLeft.lock()) << imageExists;
  }
}

}  // namespace
}  // namespace plumbay
