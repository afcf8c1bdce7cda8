#include "modules/core_graphics/tests/pvr_samples.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {

std::vector<Bytes> FuzzSeeds() { return {SamplePvr(23), SamplePvr(0, 15), SamplePvr(17), SamplePvr(40, 4)}; }

void FuzzOne(ByteSpan input) {
  try {
    const PVRImage image(Bytes(input.begin(), input.end()));
    const size_t parts =
        PVRImage::MetaDataOffset + image.GetMetaData().size() + image.GetTextureData().size();
    if (parts != input.size()) std::abort();
    // A header must not be able to make us allocate more than was sent.
    if (PVRTextureExtensions::LoadIntoTexture(image)->Pixels().size() > input.size()) std::abort();
  } catch (const std::invalid_argument&) {  // NOLINT(bugprone-empty-catch): most inputs are refused.
  }
}

}  // namespace plumbay
