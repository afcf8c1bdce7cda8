#include "engine/base/log.h"
#include "engine/render/tests/sample_images.h"
#include "engine/render/texture.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {

std::vector<Bytes> FuzzSeeds() { return {SamplePng(), SampleJpeg()}; }

void FuzzOne(ByteSpan input) {
  Log::SetEcho(false);
  // The pixels are decoded when first needed.
  if (const auto texture = Texture::Decode(input)) texture->Pixels();
}

}  // namespace plumbay
