// The binary form of saves, settings and server messages. Give a record a table (see table.h), name its
// container, and everything else is derived at compile time:
//
//   using DeckGeneratedContainer = MirelSerializer::GeneratedContainer<Deck, 7>;
//
// Wherever an operation takes an item, that may be the record itself, a std::optional or a smart pointer.
#pragma once

#include "engine/base/files.h"
#include "modules/serializer/analytics.h"
#include "modules/serializer/codec.h"
#include "modules/serializer/framing.h"
#include "modules/serializer/table.h"

namespace plumbay::MirelSerializer {

// A record's fields alone, without framing.
template <class T, Generation Policy = Generation::V2>
struct GeneratedClass {
  static constexpr std::uint8_t ClassId = Table<T>::ClassId;

  // Each reports the first null record it meets, if any.
  static std::size_t GetSize(const auto& item) {
    const NullRefReportScope reports;
    return detail::SizeOf<T>(item, Policy);
  }
  static void SerializeClass(Writer& writer, const auto& item) {
    const NullRefReportScope reports;
    detail::Write<T>(writer, item, Policy);
  }

  static Bytes SerializeClass(const auto& item) {
    Bytes bytes(GetSize(item));
    Writer writer(bytes);
    SerializeClass(writer, item);
    return bytes;
  }

  template <class Item = T>
  static Item DeserializeClass(Reader& reader, const SerializationDescription& description) {
    return Read<Item>(ContentReader(reader, &description, Policy));
  }

  // For bytes known to have been written with this very table.
  template <class Item = T>
  static Item DeserializeClassUnsafe(Reader& reader) {
    return Read<Item>(ContentReader(reader, nullptr, Policy));
  }

 private:
  template <class Item>
  static Item Read(ContentReader reader) {
    Item item{};
    detail::Read<T>(reader, item);
    return item;
  }
};

template <class T, std::uint16_t ContainerId, Generation Policy = Generation::V2,
          std::uint16_t ContainerVersion = 1>
class GeneratedContainer {
 public:
  using Root = T;

  static Bytes SerializeContainer(const auto& item) {
    const std::size_t contentLength = RootClass::GetSize(item);
    Bytes bytes(Frame.Size() + contentLength);
    Writer writer(bytes);
    Frame.Serialize(writer, contentLength);
    RootClass::SerializeClass(writer, item);
    return bytes;
  }

  // Version 1 gives an absent item when the data does not describe the root class.
  template <class Item = T>
  static Item DeserializeContainer(ByteSpan bytes) {
    Reader reader(bytes);
    const SerializationDescription description = Frame.Deserialize(reader);
    return RootClass::template DeserializeClass<Item>(reader, description);
  }

  // The Safe forms never throw. On failure the result is emptied and `error` says why.
  static bool SerializeContainerSafe(const auto& item, Bytes& bytes, std::string& error) {
    return Safely(bytes, error, [&] { return SerializeContainer(item); });
  }

  template <class Item>
  static bool DeserializeContainerSafe(ByteSpan bytes, Item& item, std::string& error) {
    return Safely(item, error, [&] { return DeserializeContainer<Item>(bytes); });
  }

 private:
  using RootClass = GeneratedClass<T, Policy>;

  static constexpr detail::DescriptionBuilder Describe() {
    detail::DescriptionBuilder builder;
    detail::Codec<T>::DescribeClasses(builder);
    return builder;
  }

  template <class Result>
  static bool Safely(Result& result, std::string& error, auto produce) {
    try {
      result = produce();
      error.clear();
      return true;
    } catch (const std::exception& failure) {
      if constexpr (Policy == Generation::V1) LogException(failure);
      result = Result{};
      error = failure.what();
      return false;
    }
  }

  static constexpr auto Description = [] {
    std::array<std::uint8_t, Describe().Size> bytes{};
    std::copy_n(Describe().Bytes.begin(), bytes.size(), bytes.begin());
    return bytes;
  }();
  static constexpr Framing Frame{ContainerId, ContainerVersion, Table<T>::ClassId, Table<T>::Name,
                                 Description};
};

}  // namespace plumbay::MirelSerializer
