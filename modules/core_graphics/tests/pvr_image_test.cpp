/*
 * Loads made-up PVR files and checks the texture that results, the refusal of short data and of
 * unsupported formats, and the reading of the version. The samples fill metadata with ones and
 * texture data with twos, so a wrong offset shows up in the bytes.
 */
#include <gmock/gmock.h>

#include "modules/core_graphics/tests/pvr_samples.h"

namespace plumbay {
namespace {

using namespace PVRTextureExtensions;

// The position of ETC2_RGBA in pvr::PixelFormat.
constexpr uint64_t Etc2Rgba = 23;

TEST(PvrImage, TheTextureGetsTheBlocksThatFollowTheMetadata) {
  const PVRImage image(SamplePvr(Etc2Rgba, 15));
  // 52 bytes of header and 15 of metadata.
  EXPECT_EQ(image.TextureDataOffset(), 67u);
  EXPECT_TRUE(std::ranges::equal(image.GetMetaData(), Bytes(15, 1)));

  const auto texture = LoadIntoTexture(image);
  EXPECT_EQ(Vector2Int(texture->Width(), texture->Height()), Vector2Int(16, 8));
  EXPECT_EQ(texture->Format(), TextureFormat::Etc2Rgba8);
  // The file holds 176 bytes of levels, of which Pixels gives the 128 of the largest.
  EXPECT_TRUE(std::ranges::equal(texture->Pixels(), Bytes(128, 2)));

  Texture existing(16, 8, TextureFormat::Etc2Rgba8);
  LoadIntoTexture(image, existing);
  EXPECT_TRUE(std::ranges::equal(existing.Pixels(), texture->Pixels()));
}

TEST(PvrImage, EveryTruncationIsRefusedAndLeavesATextureAsItWas) {
  const Bytes whole = SamplePvr(Etc2Rgba, 15);
  Texture existing(16, 8, TextureFormat::Etc2Rgba8);
  // The whole file has 243 bytes, so the cuts fall in the header, the metadata and each of the
  // three levels.
  for (size_t size = 0; size < whole.size(); ++size) {
    const Bytes cut(whole.data(), whole.data() + size);
    EXPECT_THROW(LoadIntoTexture(PVRImage(cut)), std::invalid_argument) << size;
    EXPECT_THROW(LoadIntoTexture(PVRImage(cut), existing), std::invalid_argument) << size;
  }
  // Still the zeros it started with, so no refused file wrote part of its data.
  EXPECT_TRUE(std::ranges::equal(existing.Pixels(), Bytes(128, 0)));
}

TEST(PvrImage, UnsupportedFormatsAreNamed) {
  uint64_t supported = 0;
  // Bit n of the mask stands for format n, so adding or dropping a supported format changes the
  // number below.
  for (uint64_t format = 0; format < 64; ++format) {
    supported |= uint64_t{IsValidTextureFormat(PVRImage(SamplePvr(format)))} << format;
  }
  EXPECT_EQ(supported, 0x144a9c2b8cfu);

  const auto failsWith = [](const char* message) {
    return testing::ThrowsMessage<std::invalid_argument>(testing::StrEq(message));
  };
  EXPECT_THAT([] { LoadIntoTexture(PVRImage(SamplePvr(9))); }, failsWith("Unsupported PixelFormat! DXT3"));
  // Only the low 32 bits choose the format, and 0x63 is 99, which has no name.
  EXPECT_THAT([] { LoadIntoTexture(PVRImage(SamplePvr(0x0808'0808'0000'0063))); },
              failsWith("Unsupported PixelFormat! 99"));
}

TEST(PvrImage, TheOtherByteOrderIsValidButDoesNotMatch) {
  Bytes file = SamplePvr(Etc2Rgba);
  // Turns round the four bytes of the version only.
  std::reverse(file.begin(), file.begin() + 4);
  EXPECT_TRUE(PVRImage(file).IsValid());
  EXPECT_FALSE(PVRImage(file).EndianMatch());
  EXPECT_FALSE(PVRImage(Bytes(52)).IsValid());
}

}  // namespace
}  // namespace plumbay
