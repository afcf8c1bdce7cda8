// What surrounds a record in a file or a message:
//
//   format byte (1) | header (18) | description | root class id (1) | the root's fields
#pragma once

#include <cstdint>
#include <string_view>

#include "modules/serializer/description.h"

namespace plumbay::MirelSerializer {

// Readers go through a container from front to back, and use nothing of this but DescriptionLength.
struct SerializationHeader {
  std::uint16_t PayloadType = 0;
  std::uint16_t PayloadVersion = 0;
  std::uint32_t DescriptionPointer = 0;
  std::uint16_t DescriptionLength = 0;
  std::uint32_t ContentPointer = 0;  // At the root class id, which ContentLength leaves out.
  std::uint32_t ContentLength = 0;
};

void SerializeHeader(Writer& writer, const SerializationHeader& header);
SerializationHeader DeserializeHeader(Reader& reader);

// Everything before the root's fields, for one kind of container.
struct Framing {
  std::size_t Size() const;
  void Serialize(Writer& writer, std::size_t contentLength) const;

  // Leaves the reader at the root's fields. Throws on another format or another root class.
  SerializationDescription Deserialize(Reader& reader) const;

  std::uint16_t ContainerId = 0;
  std::uint16_t ContainerVersion = 0;
  std::uint8_t RootClassId = 0;
  std::string_view RootName;
  ByteSpan Description;
};

}  // namespace plumbay::MirelSerializer
