#include <cstdlib>

#include "modules/zor/readers/single_resource_zor_package_parser.h"
#include "modules/zor/zor_package_parser.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {

std::vector<Bytes> FuzzSeeds() {
  std::vector<Bytes> seeds;
  for (const ZORDataType type : {ZORDataType::Uncompressed, ZORDataType::Compressed}) {
    ZorPackageWriter writer(type);
    writer.AddCategory("", 2);
    writer.AddResource("a", Bytes(40, 'a'));
    writer.AddResource(ZorContentName, AsBytes(R"({"resources":[{"name":"a","path":"/a"}]})"));
    seeds.push_back(writer.Build());
  }
  return seeds;
}

// Whatever the package, the parsers agree on what it holds.
void FuzzOne(ByteSpan input) {
  const Bytes package(input.begin(), input.end());
  ZORPackageParser parser;
  parser.Initialize(package);
  parser.FindContent();
  const std::optional<Bytes> resource = parser.ResourceBytes("a");

  CategorizedQuickZorPackageParser quick;
  quick.Initialize(package);
  if (quick.ResourceBytes("a") != resource) std::abort();

  SingleResourceZorPackageParser single;
  if (single.Initialize(package, "a") && single.TryGetResourceBytes() != resource) std::abort();
}

}  // namespace plumbay
