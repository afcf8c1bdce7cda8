/*
 * Reads the class descriptions of a container and uses them to step over stored values that the
 * reading table does not know. DeserializeDescription builds the map of classes, and ContentReader
 * then looks classes up in it. SkipData chooses a path by type and calls itself for the parts of
 * collections and classes. Reading and skipping draw on one shared allowance of empty values.
 */
#include "modules/serializer/description.h"

#include <fmt/format.h>

#include <stdexcept>

namespace plumbay::MirelSerializer {
namespace {

// A value that takes no bytes, such as a class without fields, never brings the end of the input nearer, so
// a few bytes could ask for billions of them. This many are allowed, and a few more for each byte of input,
// so that the work of reading and writing a container again stays in proportion to its size.
constexpr std::size_t FreeEmptyValues = 1024;
// An input of 100 bytes may hold 1024 + 16 * 100 = 2624 empty values.
constexpr std::size_t EmptyValuesPerByte = 16;

SerializationDescriptionClassField DeserializeTypeRecord(Reader& reader) {
  // Held until the function returns, so each level of subtypes counts towards the nesting limit.
  const auto nesting = reader.Enter();
  SerializationDescriptionClassField type{.Id = reader.Deserialize<std::uint8_t>()};
  for (int i = 0; i < SubTypeCount(type.Id); ++i) type.Subfields.push_back(DeserializeTypeRecord(reader));
  return type;
}

SerializationDescriptionClass DeserializeDescriptionClass(Reader& reader) {
  SerializationDescriptionClass record;
  record.Fields.resize(reader.Deserialize<std::uint8_t>());
  for (SerializationDescriptionClassField& field : record.Fields) {
    const auto index = reader.Deserialize<std::uint8_t>();
    field = DeserializeTypeRecord(reader);
    // The index is stored before the type in the input, but has to be set last, because the
    // assignment above replaces the whole field.
    field.Index = index;
  }
  return record;
}

std::size_t FixedWidth(std::uint8_t typeId) {
  switch (typeId) {
    case BoolId:
    case ByteId:
      return 1;
    case ShortId:
    case UShortId:
    case ReservedTwoBytesId:
      return 2;
    case IntId:
    case UIntId:
    case FloatId:
      return 4;
    case LongId:
    case ULongId:
    case ReservedEightBytesId:
      return 8;
    default:
      // Zero means that the type has no fixed width, as with strings, collections and classes.
      return 0;
  }
}

}  // namespace

const SerializationDescriptionClass* SerializationDescription::GetClass(std::uint8_t id) const {
  const auto found = Classes.find(id);
  return found == Classes.end() ? nullptr : &found->second;
}

SerializationDescription DeserializeDescription(Reader& reader, std::size_t length) {
  SerializationDescription description;
  const std::size_t end = reader.Offset() + length;
  while (reader.Offset() < end) {
    // The id is read in its own statement, since the evaluation order of function arguments is not
    // fixed. A repeated id still has its record read, which moves the reader on to the next one.
    const auto id = reader.Deserialize<std::uint8_t>();
    description.Classes.emplace(id, DeserializeDescriptionClass(reader));
  }
  return description;
}

ContentReader::ContentReader(Reader& reader, const SerializationDescription* description,
                             Generation generation)
    : _reader(reader),
      _description(description),
      _generation(generation),
      _emptyValuesLeft(FreeEmptyValues + EmptyValuesPerByte * reader.Size()) {}

const SerializationDescriptionClass* ContentReader::FindClass(std::uint8_t id, std::string_view name) const {
  // There must be a description here; callers check HasDescription first.
  const SerializationDescriptionClass* record = _description->GetClass(id);
  if (!record && _generation == Generation::V2) {
    throw std::invalid_argument(
        fmt::format("[Serializer] Can't find deserialization description for type '{}'", name));
  }
  return record;
}

void ContentReader::SkipData(const SerializationDescriptionClassField& field) {
  Bounded([&] {
    if (IsCollection(field.Id)) {
      SkipCollection(field);
    } else if (IsDefaultType(field.Id)) {
      SkipDefaultTypeItem(field.Id);
    } else {
      SkipCustomTypeItem(field.Id);
    }
  });
}

void ContentReader::CountIfEmpty(std::size_t start) {
  // Only a value that consumed nothing uses up the allowance. With an allowance of 2, two empty
  // values pass and the third throws.
  if (_reader.Offset() == start && _emptyValuesLeft-- == 0) {
    throw std::length_error("[Serializer] Data holds too many empty values");
  }
}

void ContentReader::SkipCollection(const SerializationDescriptionClassField& field) {
  const std::size_t count = _reader.DeserializeCount();
  const std::uint8_t itemId = field.Subfields.front().Id;
  // Items of fixed width are skipped in one step: ten of IntId are 10 * 4 = 40 bytes. Dictionaries
  // always take the loop, because each entry has two parts.
  if (field.Id != DictionaryId && FixedWidth(itemId) > 0) return _reader.Skip(count * FixedWidth(itemId));
  for (std::size_t i = 0; i < count; ++i) {
    for (const SerializationDescriptionClassField& part : field.Subfields) SkipData(part);
  }
}

void ContentReader::SkipCustomTypeItem(std::uint8_t classId) {
  const SerializationDescriptionClass* record = _description->GetClass(classId);
  // Both generations throw here, unlike in FindClass: without a record the length of the value is
  // unknown, so the reader could not find the next one.
  if (!record) {
    throw std::runtime_error(
        fmt::format("MirelSerializer.{} Try skip unknown type with id: '{}'",
                    _generation == Generation::V1 ? "SkipCustomTypeItem" : "SkipCustomTypeItemV2", classId));
  }
  for (const SerializationDescriptionClassField& field : record->Fields) SkipData(field);
}

void ContentReader::SkipDefaultTypeItem(std::uint8_t typeId) {
  // A string's count is its length in bytes, so it can be skipped directly.
  _reader.Skip(typeId == StringId ? _reader.DeserializeCount() : FixedWidth(typeId));
}

}  // namespace plumbay::MirelSerializer
