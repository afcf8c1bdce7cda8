/*
 * Writes and reads the bytes that stand before a root record's fields. Serialize puts down the
 * format byte, header, description and root class id in turn, and Size gives exactly that total,
 * so a caller can allocate the buffer first. Deserialize takes the same steps in the same order
 * and throws at a format byte or root class id other than the expected one.
 */
#include "modules/serializer/framing.h"

#include <fmt/format.h>

#include <stdexcept>

namespace plumbay::MirelSerializer {
namespace {

constexpr std::uint8_t FormatByte = 1;
// One format byte plus 18 header bytes: 2 + 2 + 4 + 2 + 4 + 4.
constexpr std::uint32_t DescriptionStart = 19;

}  // namespace

void SerializeHeader(Writer& writer, const SerializationHeader& header) {
  writer.Serialize(header.PayloadType);
  writer.Serialize(header.PayloadVersion);
  writer.Serialize(header.DescriptionPointer);
  writer.Serialize(header.DescriptionLength);
  writer.Serialize(header.ContentPointer);
  writer.Serialize(header.ContentLength);
}

SerializationHeader DeserializeHeader(Reader& reader) {
  // Braced initializers are evaluated from left to right, so the reads happen in the order in
  // which SerializeHeader wrote the fields.
  return {.PayloadType = reader.Deserialize<std::uint16_t>(),
          .PayloadVersion = reader.Deserialize<std::uint16_t>(),
          .DescriptionPointer = reader.Deserialize<std::uint32_t>(),
          .DescriptionLength = reader.Deserialize<std::uint16_t>(),
          .ContentPointer = reader.Deserialize<std::uint32_t>(),
          .ContentLength = reader.Deserialize<std::uint32_t>()};
}

std::size_t Framing::Size() const { return DescriptionStart + Description.size() + sizeof(RootClassId); }

void Framing::Serialize(Writer& writer, std::size_t contentLength) const {
  const auto descriptionLength = static_cast<std::uint16_t>(Description.size());
  writer.Serialize(FormatByte);
  // With a 6-byte description the content pointer is 19 + 6 = 25, which is where the root class id
  // lands.
  SerializeHeader(writer, {.PayloadType = ContainerId,
                           .PayloadVersion = ContainerVersion,
                           .DescriptionPointer = DescriptionStart,
                           .DescriptionLength = descriptionLength,
                           .ContentPointer = DescriptionStart + descriptionLength,
                           .ContentLength = static_cast<std::uint32_t>(contentLength)});
  writer.SerializeRaw(Description);
  writer.Serialize(RootClassId);
}

SerializationDescription Framing::Deserialize(Reader& reader) const {
  if (const auto format = reader.Deserialize<std::uint8_t>(); format != FormatByte) {
    throw std::runtime_error(
        fmt::format("[Serializer] Required version not equal to supported. required {}", format));
  }
  const SerializationHeader header = DeserializeHeader(reader);
  SerializationDescription description = DeserializeDescription(reader, header.DescriptionLength);
  if (const auto marker = reader.Deserialize<std::uint8_t>(); marker != RootClassId) {
    throw std::runtime_error(
        fmt::format("{}GeneratedContainer. DeserializeContent. wrong marker. has: {}, wait: {}", RootName,
                    marker, RootClassId));
  }
  return description;
}

}  // namespace plumbay::MirelSerializer
