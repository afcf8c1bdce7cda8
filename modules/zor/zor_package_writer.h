// Puts a package together in memory. The same calls always give the same bytes.
#pragma once

#include <unordered_map>

#include "engine/base/files.h"
#include "modules/zor/zor_format.h"

namespace plumbay {

class ZorPackageWriter {
 public:
  explicit ZorPackageWriter(ZORDataType dataType = ZORDataType::Compressed) : _dataType(dataType) {}

  // Both throw std::invalid_argument for what the format cannot hold. That includes a second resource with
  // the same hash, which no reader would ever reach.
  void AddCategory(std::string_view name, int fileCount);
  void AddResource(std::string_view name, ByteSpan content);

  Bytes Build() const;

 private:
  ZORDataType _dataType;
  std::vector<ZORCategoryHeader> _categories;
  std::vector<ZORResourceHeader> _resources;
  std::unordered_map<std::uint32_t, std::string> _nameByHash;
  Bytes _data;
};

}  // namespace plumbay
