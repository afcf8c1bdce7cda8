// One entry for a group of containers, which picks the container by the record's type. Messages name it by
// its type:
//
//   struct GamesFacade : MirelSerializer::SerializationFacade<GamesFacade, DeckContainer, DiceContainer> {};
#pragma once

#include <fmt/format.h>

#include "modules/serializer/serializer.h"

namespace plumbay::MirelSerializer {

template <class Facade, class... Containers>
class SerializationFacade {
 public:
  static constexpr std::array SupportedTypes{Table<typename Containers::Root>::Name...};
  static constexpr std::string_view Name = UnscopedName<Facade>();

  template <class T>
  static constexpr bool IsTypeSupported() {
    return (std::same_as<T, typename Containers::Root> || ...);
  }

  template <class Item>
  static bool TrySerialize(const Item& item, Bytes& bytes, std::string& error) {
    return ContainerOf<Item>::SerializeContainerSafe(item, bytes, error);
  }

  template <class Item>
  static bool TryDeserialize(ByteSpan bytes, Item& item, std::string& error) {
    return ContainerOf<Item>::DeserializeContainerSafe(bytes, item, error);
  }

  // As above, but a record that the facade does not serve is a failure instead of a compile error.
  template <class Item>
  static bool TrySerializeGeneric(const Item& item, Bytes& bytes, std::string& error) {
    if constexpr (IsTypeSupported<detail::StoredTypeOf<Item>>()) {
      return TrySerialize(item, bytes, error);
    } else {
      return Refuse<Item>(bytes, error);
    }
  }

  template <class Item>
  static bool TryDeserializeGeneric(ByteSpan bytes, Item& item, std::string& error) {
    if constexpr (IsTypeSupported<detail::StoredTypeOf<Item>>()) {
      return TryDeserialize(bytes, item, error);
    } else {
      return Refuse<Item>(item, error);
    }
  }

 private:
  friend Facade;
  SerializationFacade() = default;

  template <class Item, class Result>
  static bool Refuse(Result& result, std::string& error) {
    result = Result{};
    error = fmt::format("Type '{}' is not supported by '{}' facade", Table<detail::StoredTypeOf<Item>>::Name,
                        Name);
    return false;
  }

  template <class T>
  static constexpr std::size_t IndexOf() {
    static_assert(IsTypeSupported<T>(), "This facade has no container for the type");
    const std::array matches{std::same_as<T, typename Containers::Root>...};
    return static_cast<std::size_t>(std::ranges::find(matches, true) - matches.begin());
  }

  template <class Item>
  using ContainerOf = std::tuple_element_t<IndexOf<detail::StoredTypeOf<Item>>(), std::tuple<Containers...>>;
};

}  // namespace plumbay::MirelSerializer
