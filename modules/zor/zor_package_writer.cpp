#include "modules/zor/zor_package_writer.h"

#include <fmt/format.h>

#include <utility>

#include "modules/core/compression/gzip_utils.h"
#include "modules/zor/hash_value.h"

namespace plumbay {
namespace {

void AppendNumber(Bytes& bytes, auto number) {
  for (std::size_t i = 0; i < sizeof(number); ++i) {
    bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) >> (8 * i)));
  }
}

void AppendRecord(Bytes& bytes, auto record) {
  record.VisitFields([&](auto... field) { (AppendNumber(bytes, field), ...); });
}

template <class Field>
Field Fit(auto number, std::string_view name) {
  if (!std::in_range<Field>(number))
    throw std::invalid_argument(fmt::format("No room in a package for '{}'", name));
  return static_cast<Field>(number);
}

}  // namespace

void ZorPackageWriter::AddCategory(std::string_view name, int fileCount) {
  _categories.push_back({HashValue::Hash(name), Fit<std::uint16_t>(fileCount, name)});
}

void ZorPackageWriter::AddResource(std::string_view name, ByteSpan content) {
  const ZORResourceHeader resource{.HashName = HashValue::Hash(name),
                                   .Offset = Fit<std::uint32_t>(_data.size(), name),
                                   .Length = Fit<std::uint32_t>(content.size(), name)};
  if (const auto [first, isNew] = _nameByHash.emplace(resource.HashName, name); !isNew) {
    throw std::invalid_argument(
        fmt::format("The resources '{}' and '{}' have the same hash", first->second, name));
  }
  _resources.push_back(resource);
  const Bytes body = _dataType == ZORDataType::Compressed ? GZipUtils::Compress(content)
                                                          : Bytes(content.begin(), content.end());
  _data.insert(_data.end(), body.begin(), body.end());
}

Bytes ZorPackageWriter::Build() const {
  Bytes bytes;
  AppendRecord(bytes, ZORFileHeader{.DataType = _dataType,
                                    .CategoriesCount = static_cast<std::uint32_t>(_categories.size()),
                                    .ResourcesCount = static_cast<std::uint32_t>(_resources.size())});
  for (const ZORCategoryHeader& category : _categories) AppendRecord(bytes, category);
  for (const ZORResourceHeader& resource : _resources) AppendRecord(bytes, resource);
  bytes.insert(bytes.end(), _data.begin(), _data.end());
  // Readers refuse a package that ends with its tables, or has no room for a first resource record.
  if (_data.empty()) bytes.resize(bytes.size() + ZORResourceHeader::Size + 1);
  return bytes;
}

}  // namespace plumbay
