// How a record says what of it is stored. The table stands outside the record, which therefore need not know
// of the serializer. A record states its class id and its fields once; its name, as messages give it, is that
// of its C++ type without namespaces:
//
//   namespace plumbay::MirelSerializer {
//   template <>
//   struct Table<Deck> : RecordTable<Deck, 5> {  // Class ids are 0-199, unique within a container.
//     static constexpr std::tuple Fields{
//         Field(1, &Deck::Title),
//         Field<Array<Card>>(2, &Deck::Cards),
//         Property<std::int32_t>(4, &Deck::Cut, &Deck::SetCut),
//     };
//     static void AfterRead(Deck& deck) { deck.Recount(); }  // Optional; may throw to refuse the data.
//   };
//   }
//
// A derived record appends its base's fields with std::tuple_cat. Readers match fields by index alone, so an
// index keeps its meaning and its stored type for as long as data written with it exists.
//
// The stored type of a value is one of bool, std::uint8_t, the 16-, 32- and 64-bit integers, float,
// std::string, a record with a table, List, Array or Dictionary. Unless a field names it, it follows from the
// member: an enumeration is std::int32_t, a std::array an Array, a map a Dictionary, any other range a List.
// A member may be a std::optional or a smart pointer; empty strings and collections then read back as absent.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/base/type_info.h"
#include "modules/serializer/encoding.h"

namespace plumbay::MirelSerializer {

template <class Record>
struct Table;

// A type's name without its namespaces, as stored files and messages give records and facades.
template <class T>
constexpr std::string_view UnscopedName() {
  const std::string_view name = TypeName<T>();
  const std::size_t scope = name.rfind("::");
  return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

// What a table says besides its fields.
template <class Record, std::uint8_t Id>
struct RecordTable {
  static constexpr std::uint8_t ClassId = Id;
  static constexpr std::string_view Name = UnscopedName<Record>();
};

// Lists and arrays have the same bytes, and differ only in the description.
template <TypeId Id, class Item>
struct Sequence {};
template <class Item>
using List = Sequence<ListId, Item>;
template <class Item>
using Array = Sequence<ArrayId, Item>;
template <class Key, class Value>
struct Dictionary {};

namespace detail {

template <class T>
concept Record = requires { Table<T>::ClassId; };

template <class T>
concept Nullable = requires(T holder) {
  holder.reset();
  *holder;
};

template <Nullable T>
using Held = std::remove_cvref_t<decltype(*std::declval<T&>())>;

template <class T>
concept FixedArray = requires { std::tuple_size<T>::value; };

template <class Member>
struct Deduce;
template <class Member>
using StoredTypeOf = typename Deduce<Member>::Type;

template <class Member>
constexpr auto DeduceStoredType() {
  if constexpr (std::is_enum_v<Member>) {
    return std::type_identity<std::int32_t>();
  } else if constexpr (Nullable<Member>) {
    return std::type_identity<StoredTypeOf<Held<Member>>>();
  } else if constexpr (Record<Member> || std::same_as<Member, std::string> || !std::ranges::range<Member>) {
    return std::type_identity<Member>();
  } else if constexpr (requires { typename Member::mapped_type; }) {
    return std::type_identity<
        Dictionary<StoredTypeOf<typename Member::key_type>, StoredTypeOf<typename Member::mapped_type>>>();
  } else {
    using Item = StoredTypeOf<std::ranges::range_value_t<Member>>;
    return std::type_identity<Sequence<FixedArray<Member> ? ArrayId : ListId, Item>>();
  }
}

template <class Member>
struct Deduce {
  using Type = typename decltype(DeduceStoredType<Member>())::type;
};

// The C++ type in which a property's setter receives its value.
template <class Stored>
struct Plain {
  using Type = Stored;
};
template <TypeId Id, class Item>
struct Plain<Sequence<Id, Item>> {
  using Type = std::vector<typename Plain<Item>::Type>;
};
template <class Key, class Value>
struct Plain<Dictionary<Key, Value>> {
  using Type = std::map<typename Plain<Key>::Type, typename Plain<Value>::Type>;
};

// `Get` gives the value to write; `Set` takes the `Value` that was read.
template <class StoredType, class ValueType, class Getter, class Setter>
struct FieldEntry {
  using Stored = StoredType;
  using Value = ValueType;

  std::uint8_t Index;
  Getter Get;
  Setter Set;
};

template <class Owner, class Member>
struct MemberSetter {
  void operator()(Owner& owner, Member&& value) const { owner.*Target = std::move(value); }

  Member Owner::* Target;
};

}  // namespace detail

// A data member, stored as `Stored` when that is given. A number that does not fit its member fails the read.
template <class Stored = void, class Owner, class Member>
constexpr auto Field(std::uint8_t index, Member Owner::* member) {
  using Type = std::conditional_t<std::is_void_v<Stored>, detail::StoredTypeOf<Member>, Stored>;
  using Setter = detail::MemberSetter<Owner, Member>;
  return detail::FieldEntry<Type, Member, Member Owner::*, Setter>{index, member, Setter{member}};
}

// A value behind two methods or lambdas. `get(record)` gives anything that can be written as `Stored`, such
// as a view, and is called once for sizing and once for writing. `set(record, value)` receives a `Value`, in
// which collections are std::vector and std::map unless it is given; it may throw to refuse the data.
template <class Stored, class Value = typename detail::Plain<Stored>::Type, class Getter, class Setter>
constexpr auto Property(std::uint8_t index, Getter get, Setter set) {
  return detail::FieldEntry<Stored, Value, Getter, Setter>{index, get, set};
}

}  // namespace plumbay::MirelSerializer
