// The parser that the game reads its packages with:
//
//   ZORPackageParser parser;
//   if (parser.Initialize(file)) std::optional<Bytes> level = parser.ResourceBytes("Levels/12");
//
// Unlike the others it accepts a package without resources, and it can unpack one.
#pragma once

#include "modules/zor/readers/zor_package_parsers.h"
#include "modules/zor/zor_content_data.h"

namespace plumbay {

class ZORPackageParser : public CategorizedSimpleZorPackageParser {
 public:
  // Whether it lists a resource at all and every one it lists reads whole, ending where its record says.
  bool ReadsWhole() const;
  // The same of a package held in memory, as a download is checked before it is stored.
  static bool IsWhole(Bytes package);

  // The index under its own name, or else the first resource that reads as one.
  std::optional<ZorContentData> FindContent() const;

  // Both throw std::runtime_error at a resource that cannot be read or written; earlier ones stay.
  // Restores the packed folder. False when the package has no index.
  bool UnpackByContentFile(const std::filesystem::path& destination) const;
  // Names each file by its hash in decimal.
  void UnpackByHashes(const std::filesystem::path& destination) const;

 private:
  bool HasRoomForTables(const PackageLayout& layout, std::uint64_t length) const override;
  void Unpack(std::uint32_t hashName, const std::filesystem::path& file) const;
};

}  // namespace plumbay
