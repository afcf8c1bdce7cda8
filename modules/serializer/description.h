// A container carries a description of every class in it, so that an older or newer reader can step over the
// fields it does not know. The description comes from a file or a server: nothing in it is trusted.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "modules/serializer/encoding.h"

namespace plumbay::MirelSerializer {

struct SerializationDescriptionClassField {
  std::uint8_t Id = 0;  // A TypeId or a class id.
  std::uint8_t Index = 0;
  std::vector<SerializationDescriptionClassField> Subfields;  // Of a collection: item, or key and value.
};

struct SerializationDescriptionClass {
  std::vector<SerializationDescriptionClassField> Fields;
};

struct SerializationDescription {
  // Null when the class is not described.
  const SerializationDescriptionClass* GetClass(std::uint8_t id) const;

  std::map<std::uint8_t, SerializationDescriptionClass> Classes;
};

// Reads class records until `length` bytes are used up. Of two records with one id, the first holds.
SerializationDescription DeserializeDescription(Reader& reader, std::size_t length);

// The two generations share their bytes and differ in how they fail. Version 1 reports to analytics and
// carries on where it can; version 2 refuses, and reports nothing.
enum class Generation { V1, V2 };

// Reads the content of a container, and keeps a hostile description from costing more stack, time or memory
// than the size of the input warrants.
class ContentReader {
 public:
  // Without a description, classes are taken to lie exactly as their tables say.
  ContentReader(Reader& reader, const SerializationDescription* description, Generation generation);

  Reader& Values() { return _reader; }
  bool HasDescription() const { return _description != nullptr; }

  // The stored record of a class about to be read. When there is none, version 1 gives null and version 2
  // throws.
  const SerializationDescriptionClass* FindClass(std::uint8_t id, std::string_view name) const;

  void SkipData(const SerializationDescriptionClassField& field);

  // Runs `read`, which consumes one stored value, within the limits.
  template <class Read>
  void Bounded(Read&& read) {
    const auto nesting = _reader.Enter();
    const std::size_t start = _reader.Offset();
    read();
    CountIfEmpty(start);
  }

 private:
  void CountIfEmpty(std::size_t start);
  void SkipCollection(const SerializationDescriptionClassField& field);
  void SkipCustomTypeItem(std::uint8_t classId);
  void SkipDefaultTypeItem(std::uint8_t typeId);

  Reader& _reader;
  const SerializationDescription* _description;
  Generation _generation;
  std::size_t _emptyValuesLeft;
};

}  // namespace plumbay::MirelSerializer
