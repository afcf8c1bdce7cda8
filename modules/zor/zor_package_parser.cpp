#include "modules/zor/zor_package_parser.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/type_table.h"

namespace plumbay {

bool ZORPackageParser::ReadsWhole() const {
  if (!IsOpen() || Resources().empty()) return false;
  return std::ranges::all_of(Resources(), [this](const ZORResourceHeader& resource) {
    return ResourceBytes(resource.HashName, Body::Whole).has_value();
  });
}

bool ZORPackageParser::IsWhole(Bytes package) {
  ZORPackageParser parser;
  return parser.Initialize(std::move(package)) && parser.ReadsWhole();
}

std::optional<ZorContentData> ZORPackageParser::FindContent() const {
  if (const std::optional<std::string> text = TryGetResourceString(ZorContentName)) {
    try {
      return FromJsonText<ZorContentData>(*text);
    } catch (const JsonError& error) {
      Log::Error(std::string("[ZOR] The content index is damaged: ") + error.what());
      return std::nullopt;
    }
  }
  for (const ZORResourceHeader& resource : Resources()) {
    try {
      auto content = FromJsonText<ZorContentData>(TryGetResourceString(resource.HashName).value_or(""));
      if (!content.Resources.empty()) return content;
    } catch (const JsonError&) {
      continue;  // An ordinary resource.
    }
  }
  return std::nullopt;
}

bool ZORPackageParser::UnpackByContentFile(const std::filesystem::path& destination) const {
  std::filesystem::create_directories(destination);
  const std::optional<ZorContentData> content = FindContent();
  if (!content) return false;
  for (const ZorContentResource& resource : content->Resources) {
    Unpack(HashValue::Hash(resource.Name), destination / resource.RelativePath());
  }
  return true;
}

void ZORPackageParser::UnpackByHashes(const std::filesystem::path& destination) const {
  std::filesystem::create_directories(destination);
  if (!IsOpen()) return;
  for (const ZORResourceHeader& resource : Resources()) {
    Unpack(resource.HashName, destination / std::to_string(resource.HashName));
  }
}

// Each table needs room for one record and a byte more, even an empty one. A table that overruns the stream
// is let through, to be logged when it is read.
bool ZORPackageParser::HasRoomForTables(const PackageLayout& layout, std::uint64_t length) const {
  if (ZORFileHeader::Size + ZORCategoryHeader::Size >= length) return false;
  if (layout.ResourceTableOffset() > length) return true;
  return layout.ResourceTableOffset() + ZORResourceHeader::Size < length && layout.DataOffset() != length;
}

void ZORPackageParser::Unpack(std::uint32_t hashName, const std::filesystem::path& file) const {
  const std::optional<Bytes> bytes = ResourceBytes(hashName);
  if (!bytes) throw std::runtime_error("The package has no readable resource for " + file.string());
  if (const std::error_code error = WriteFile(file, *bytes)) throw std::system_error(error, file.string());
}

}  // namespace plumbay
