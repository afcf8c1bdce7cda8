// A package is one read-only file of named resources. Numbers are little-endian and nothing is padded:
//
//   header | category records | resource records | data area
//
// In a compressed package each body is a gzip stream of its own, whose size is not stored.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plumbay {

inline constexpr std::uint16_t ZorResourceDefinition = 2020;
inline constexpr std::uint16_t ZorFormatVersion = 1000;

// Readers take any other value as uncompressed.
enum class ZORDataType : std::uint8_t { Uncompressed = 1, Compressed = 2 };

// Each record lists its fields in file order once, for the reader and the writer alike.

struct ZORFileHeader {
  static constexpr std::size_t Size = 13;
  void VisitFields(auto visit) {
    visit(ResourceDefinition, FormatVersion, DataType, CategoriesCount, ResourcesCount);
  }

  std::uint16_t ResourceDefinition = ZorResourceDefinition;
  std::uint16_t FormatVersion = ZorFormatVersion;
  ZORDataType DataType = ZORDataType::Uncompressed;
  std::uint32_t CategoriesCount = 0;
  std::uint32_t ResourcesCount = 0;
};

struct ZORCategoryHeader {
  static constexpr std::size_t Size = 6;
  void VisitFields(auto visit) { visit(HashName, Count); }

  std::uint32_t HashName = 0;  // Of a folder's path.
  std::uint16_t Count = 0;     // The files directly in it.
};

struct ZORResourceHeader {
  static constexpr std::size_t Size = 12;
  void VisitFields(auto visit) { visit(HashName, Offset, Length); }

  std::uint32_t HashName = 0;
  std::uint32_t Offset = 0;  // From the start of the data area.
  std::uint32_t Length = 0;  // Once unpacked.
};

}  // namespace plumbay
