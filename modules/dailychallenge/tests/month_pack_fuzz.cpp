// Month packs come from CDNs, so their readers must answer any bytes with a resource or nothing; an exception
// would reach the game's level start.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "modules/dailychallenge/resources/daily_challenge_zor_resource_manager.h"
#include "modules/zor/zor_package_writer.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {

namespace {

constexpr std::string_view Asset = "dc03_2024";

const std::filesystem::path& PackFile() {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("plumbay_month_pack_fuzz_" + std::to_string(getpid()));
  return file;
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
  std::vector<Bytes> seeds;
  for (const ZORDataType type : {ZORDataType::Uncompressed, ZORDataType::Compressed}) {
    ZorPackageWriter writer(type);
    writer.AddResource(Asset, AsBytes(R"({"1":"dc_level_17","2":"dc_level_3"})"));
    writer.AddResource("cup", Bytes(64, 7));
    seeds.push_back(writer.Build());
  }
  return seeds;
}

// The reader of a file and the reader of bytes agree, and neither throws.
void FuzzOne(ByteSpan input) {
  const Bytes package(input.begin(), input.end());
  const std::optional<Bytes> fromBytes = DailyChallengeZorResourceManager::GetResourceBytes(package, Asset);
  if (WriteFile(PackFile(), package)) std::abort();
  const DailyChallengeZorResourceManager reader(nullptr);
  if (reader.GetResourceBytes(PackFile().string(), Asset) != fromBytes) std::abort();
  if (reader.GetResourceString(PackFile().string(), Asset) !=
      (fromBytes ? std::string(AsText(*fromBytes)) : "")) {
    std::abort();
  }
  std::error_code ignored;
  std::filesystem::remove(PackFile(), ignored);
}

}  // namespace plumbay
