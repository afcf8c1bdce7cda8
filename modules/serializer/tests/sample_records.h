/*
 * Supplies the records, tables and containers that the serializer's tests share, and helpers that
 * put containers together by hand. Everything and Remnant have the same class id and container id
 * but different fields, so bytes written from one can be read as the other, which exercises
 * skipping and defaults. ExampleRecord and Branch can both use class id 5 because neither occurs
 * in the other's container.
 */
#pragma once

#include "modules/serializer/serializer.h"

namespace plumbay {

struct ExampleRecord {
  std::optional<std::string> Title;
  std::int32_t Points = 0;
};

struct Leaf {
  bool operator==(const Leaf&) const = default;

  std::int32_t Value = 42;
};

struct Branch {
  std::vector<std::shared_ptr<Leaf>> Leaves;
};

// Stored as a 32-bit integer like any enumeration, so a stored 256 is well formed in the bytes but
// does not fit this 8-bit type.
enum class Shade : std::int8_t { Light, Dark };

// One field of every stored type, and a last one that shows whether the others were stepped over exactly.
struct Everything {
  bool operator==(const Everything&) const = default;

  bool Flag = false;
  std::uint8_t Byte = 0;
  std::int16_t Short = 0;
  std::uint16_t UShort = 0;
  std::int32_t Int = 0;
  std::uint32_t UInt = 0;
  std::int64_t Long = 0;
  std::uint64_t ULong = 0;
  float Float = 0;
  std::string Text;
  Shade Tone = Shade::Light;
  Leaf Nested;
  Bytes Blob;
  std::array<std::string, 2> Pair;
  std::vector<std::vector<Leaf>> Grid;
  std::map<std::uint32_t, std::string> Names;
  std::optional<std::vector<std::uint16_t>> Maybe;
  std::int32_t Last = 0;
};

inline Everything FullRecord() {
  // Filled by position, so the order of the first ten members of Everything matters here. Some
  // values lie beyond the signed range of their width, such as 200 in 8 bits and 60000 in 16.
  Everything record{true, 200, -300, 60000, -2, 4000000000, -5000000000, 0xFEDCBA9876543210, -1.5f, "żółw"};
  record.Tone = Shade::Dark;
  record.Nested.Value = 7;
  record.Blob = Bytes(100, 9);
  record.Pair = {"left", "right"};
  record.Grid = {{{1}, {2}}, {}, {{3}}};
  record.Names = {{1, "a"}, {2, "b"}};
  record.Maybe = std::vector<std::uint16_t>{10, 20};
  record.Last = 99;
  return record;
}

// Everything as a program of another age knows it: it has lost all fields but the last, and gained one.
struct Remnant {
  std::int32_t Last = 0;
  std::int32_t Added = 5;
};

namespace MirelSerializer {

template <>
struct Table<ExampleRecord> : RecordTable<ExampleRecord, 5> {
  static constexpr std::tuple Fields{Field(1, &ExampleRecord::Title), Field(2, &ExampleRecord::Points)};
};

template <>
struct Table<Leaf> : RecordTable<Leaf, 6> {
  static constexpr std::tuple Fields{Field(1, &Leaf::Value)};
};

template <>
struct Table<Branch> : RecordTable<Branch, 5> {
  static constexpr std::tuple Fields{Field(1, &Branch::Leaves)};
};

template <>
struct Table<Everything> : RecordTable<Everything, 1> {
  // Grid is a vector and would be deduced as a list of lists, so its field names the arrays. Index
  // 100 is the one that Remnant shares.
  static constexpr std::tuple Fields{
      Field(1, &Everything::Flag),
      Field(2, &Everything::Byte),
      Field(3, &Everything::Short),
      Field(4, &Everything::UShort),
      Field(5, &Everything::Int),
      Field(6, &Everything::UInt),
      Field(7, &Everything::Long),
      Field(8, &Everything::ULong),
      Field(9, &Everything::Float),
      Field(10, &Everything::Text),
      Field(11, &Everything::Tone),
      Field(12, &Everything::Nested),
      Field<Array<std::uint8_t>>(13, &Everything::Blob),
      Field(14, &Everything::Pair),
      Field<Array<Array<Leaf>>>(15, &Everything::Grid),
      Field(16, &Everything::Names),
      Field(17, &Everything::Maybe),
      Field(100, &Everything::Last),
  };
};

template <>
struct Table<Remnant> : RecordTable<Remnant, 1> {
  // Everything stores nothing under 101, so Added keeps its 5. Last is matched by its index, not
  // by its place in the tuple.
  static constexpr std::tuple Fields{Field(101, &Remnant::Added), Field(100, &Remnant::Last)};
};

}  // namespace MirelSerializer

using ExampleContainer =
    MirelSerializer::GeneratedContainer<ExampleRecord, 7, MirelSerializer::Generation::V2, 2>;
using BranchContainer = MirelSerializer::GeneratedContainer<Branch, 7, MirelSerializer::Generation::V2, 2>;
using EverythingContainer = MirelSerializer::GeneratedContainer<Everything, 1>;
using RemnantContainer = MirelSerializer::GeneratedContainer<Remnant, 1>;

// A container of root class 1 put together by hand.
inline Bytes HandMade(const Bytes& description, const Bytes& content) {
  // Container id and version stay 0. The framing only borrows the description, which must outlive
  // it.
  const MirelSerializer::Framing framing{.RootClassId = 1, .Description = description};
  Bytes bytes(framing.Size() + content.size());
  MirelSerializer::Writer writer(bytes);
  framing.Serialize(writer, content.size());
  writer.SerializeRaw(content);
  return bytes;
}

// Rows of 65535 leaves that, by their description, have no fields: two bytes for each row.
inline Bytes GridOfEmptyClasses() {
  // The first two bytes become the count 0x0100, 256 rows, and each later pair reads as 65535:
  // 16,776,960 leaves from 514 bytes.
  Bytes counts(2 + 2 * 256, 0xFF);
  counts[0] = 0;
  counts[1] = 1;
  return HandMade({1, 1, 15, 209, 209, 6, 6, 0}, counts);
}

}  // namespace plumbay
