/*
 * Feeds arbitrary bytes to two readers of root class 1: one that knows only two fields and skips
 * the rest, and one with a field of every stored type.
 */
#include <cstdlib>

#include "modules/serializer/tests/sample_records.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {

std::vector<Bytes> FuzzSeeds() {
  // Class 1 holds a list of itself and a dictionary from strings to itself; the content nests one
  // record in another inside the root.
  const Bytes selfContaining =
      HandMade({1, 2, 1, 210, 1, 2, 211, 208, 1}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const Bytes emptyClasses = HandMade({1, 1, 15, 209, 209, 6, 6, 0}, {2, 0, 9, 0, 9, 0});
  return {EverythingContainer::SerializeContainer(FullRecord()),
          EverythingContainer::SerializeContainer(Everything()), selfContaining, emptyClasses};
}

void FuzzOne(ByteSpan input) {
  std::string error;
  Remnant skipping;
  RemnantContainer::DeserializeContainerSafe(input, skipping, error);

  Everything record;
  if (!EverythingContainer::DeserializeContainerSafe(input, record, error)) return;
  // Whatever was accepted can be saved again.
  Bytes bytes;
  if (!EverythingContainer::SerializeContainerSafe(record, bytes, error)) std::abort();
}

}  // namespace plumbay
