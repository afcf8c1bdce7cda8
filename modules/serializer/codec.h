// One Codec for each stored type: how it is described, sized, written and read. They call each other along a
// record's table, so the compiler unrolls a whole record into straight code with no look-ups.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "modules/serializer/description.h"
#include "modules/serializer/table.h"

namespace plumbay::MirelSerializer::detail {

// Version 1 reports, and the caller writes a new record instead; version 2 throws.
void CheckNullLogic(std::string_view className, Generation generation);

// Collects a container's description at compile time, where a throw is a compile error.
struct DescriptionBuilder {
  // False when the class has been added before.
  constexpr bool AddClass(std::uint8_t id, std::string_view name) {
    // This comes before the look-up because ids index Names, which has room only for ids below
    // BoolId.
    if (IsDefaultType(id)) throw std::logic_error("A class id must be below 200");
    // The same id with the same name means the class was reached again, perhaps through itself.
    // Answering false lets the caller stop there, so recursive classes do not describe themselves
    // without end.
    if (Names[id] == name) return false;
    if (!Names[id].empty()) throw std::logic_error("Two classes of one container share a class id");
    Names[id] = name;
    return true;
  }

  // Going beyond the 2048 bytes makes at() throw, which fails the build.
  constexpr void Add(std::uint8_t byte) { Bytes.at(Size++) = byte; }

  std::array<std::uint8_t, 2048> Bytes{};
  std::size_t Size = 0;
  std::array<std::string_view, BoolId> Names{};
};

template <class Stored>
struct Codec;

// Replaces whatever the holder had with a default value. A holder with its own emplace, such as
// std::optional, uses that; a shared_ptr gets make_shared, and what remains is taken to be a
// unique_ptr.
template <Nullable Holder>
Held<Holder>& Emplace(Holder& holder) {
  if constexpr (requires { holder.emplace(); }) {
    holder.emplace();
  } else if constexpr (std::same_as<Holder, std::shared_ptr<Held<Holder>>>) {
    holder = std::make_shared<Held<Holder>>();
  } else {
    holder = std::make_unique<Held<Holder>>();
  }
  return *holder;
}

// Hands `use` the value itself, or a new one in place of an absent one.
template <class Stored, class Value, class Use>
auto WithPresent(const Value& value, Generation generation, Use use) {
  if constexpr (Nullable<Value>) {
    if (value) return use(*value);
    // Only an absent record is reported or refused. An absent string or collection is silently
    // written as an empty one, in both generations.
    if constexpr (Record<Stored>) CheckNullLogic(Table<Stored>::Name, generation);
    return use(Held<Value>());
  } else {
    return use(value);
  }
}

// Sizing and writing both go through WithPresent, so an absent value is replaced by the same
// default in both and the size matches the bytes written.
template <class Stored, class Value>
std::size_t SizeOf(const Value& value, Generation generation) {
  return WithPresent<Stored>(value, generation,
                             [&](const auto& present) { return Codec<Stored>::Size(present, generation); });
}

template <class Stored, class Value>
void Write(Writer& writer, const Value& value, Generation generation) {
  WithPresent<Stored>(value, generation,
                      [&](const auto& present) { Codec<Stored>::Write(writer, present, generation); });
}

// Reads into a new value. A codec's own Read answers false for a value that counts as absent.
template <class Stored, class Value>
void Read(ContentReader& reader, Value& value) {
  reader.Bounded([&] {
    if constexpr (Nullable<Value>) {
      // The value has to exist before it can be read into, so it is created first and dropped
      // again on false. An empty string or collection in a nullable field therefore comes back as
      // null, even if it was present when written.
      if (!Codec<Stored>::Read(reader, Emplace(value))) value.reset();
    } else {
      // A plain field has no absent state, so the answer is ignored and the empty or default value
      // stays.
      Codec<Stored>::Read(reader, value);
    }
  });
}

template <class Value, class Stored>
Value Narrow(Stored stored) {
  if constexpr (std::is_enum_v<Value>) {
    // An enum is checked against the range of its underlying type, not against its named values.
    return static_cast<Value>(Narrow<std::underlying_type_t<Value>>(stored));
  } else {
    if constexpr (!std::same_as<Value, Stored>) {
      // A stored 300 read into an 8-bit unsigned field throws instead of becoming 44.
      // std::in_range takes neither bool nor floating-point types, so such fields must have
      // exactly the stored type to compile.
      if (!std::in_range<Value>(stored)) throw std::out_of_range("[Serializer] Value does not fit its field");
    }
    return static_cast<Value>(stored);
  }
}

template <TypeId Id>
struct LeafDescription {
  static constexpr void DescribeType(DescriptionBuilder& builder) { builder.Add(Id); }
  static constexpr void DescribeClasses(DescriptionBuilder&) {}
};

template <class Stored, TypeId Id>
struct NumberCodec : LeafDescription<Id> {
  // The width is that of the stored type, not of the field: an int field stored as std::int16_t
  // takes 2 bytes.
  static std::size_t Size(auto, Generation) { return sizeof(Stored); }
  static void Write(Writer& writer, auto value, Generation) { writer.Serialize(static_cast<Stored>(value)); }

  template <class Value>
  static bool Read(ContentReader& reader, Value& value) {
    value = Narrow<Value>(reader.Values().Deserialize<Stored>());
    return true;
  }
};

// clang-format off
template <> struct Codec<bool> : NumberCodec<bool, BoolId> {};
template <> struct Codec<std::uint8_t> : NumberCodec<std::uint8_t, ByteId> {};
template <> struct Codec<std::int16_t> : NumberCodec<std::int16_t, ShortId> {};
template <> struct Codec<std::uint16_t> : NumberCodec<std::uint16_t, UShortId> {};
template <> struct Codec<std::int32_t> : NumberCodec<std::int32_t, IntId> {};
template <> struct Codec<std::uint32_t> : NumberCodec<std::uint32_t, UIntId> {};
template <> struct Codec<std::int64_t> : NumberCodec<std::int64_t, LongId> {};
template <> struct Codec<std::uint64_t> : NumberCodec<std::uint64_t, ULongId> {};
template <> struct Codec<float> : NumberCodec<float, FloatId> {};
// clang-format on

template <>
struct Codec<std::string> : LeafDescription<StringId> {
  // The size counts bytes, not characters, after the length prefix.
  static std::size_t Size(std::string_view text, Generation) { return CountSize + text.size(); }
  static void Write(Writer& writer, std::string_view text, Generation) { writer.Serialize(text); }

  static bool Read(ContentReader& reader, std::string& text) {
    text = reader.Values().Deserialize<std::string>();
    return !text.empty();
  }
};

template <TypeId Id, class... Parts>
struct CollectionDescription {
  // Writes the collection's id and then its parts, recursively and in order. A dictionary from
  // strings to a sequence of 32-bit integers gives DictionaryId, StringId, the sequence's id and
  // IntId, which is the order DeserializeTypeRecord expects.
  static constexpr void DescribeType(DescriptionBuilder& builder) {
    builder.Add(Id);
    (Codec<Parts>::DescribeType(builder), ...);
  }
  // A collection has no class record of its own; it only passes the call on to the classes it may
  // contain.
  static constexpr void DescribeClasses(DescriptionBuilder& builder) {
    (Codec<Parts>::DescribeClasses(builder), ...);
  }
};

template <TypeId Id, class Item>
struct Codec<Sequence<Id, Item>> : CollectionDescription<Id, Item> {
  static std::size_t Size(const auto& items, Generation generation) {
    // Items of one fixed width need no visit: ten 32-bit integers take CountSize + 40 bytes.
    if constexpr (std::is_arithmetic_v<Item>) {
      return CountSize + sizeof(Item) * std::ranges::size(items);
    } else {
      std::size_t size = CountSize;
      for (const auto& item : items) size += SizeOf<Item>(item, generation);
      return size;
    }
  }

  static void Write(Writer& writer, const auto& items, Generation generation) {
    writer.SerializeCount(std::ranges::size(items), Id);
    for (const auto& item : items) detail::Write<Item>(writer, item, generation);
  }

  template <class Items>
  static bool Read(ContentReader& reader, Items& items) {
    const std::size_t count = reader.Values().DeserializeCount();
    if constexpr (FixedArray<Items>) {
      // A fixed array accepts fewer items than it holds, and the remaining ones keep their initial
      // values. More items than fit are refused before any is read.
      if (count > items.size()) throw std::out_of_range("[Serializer] Array does not fit its field");
    } else {
      items.resize(count);
    }
    for (std::size_t i = 0; i < count; ++i) detail::Read<Item>(reader, items[i]);
    return count > 0;
  }
};

template <class Key, class Value>
struct Codec<Dictionary<Key, Value>> : CollectionDescription<DictionaryId, Key, Value> {
  static std::size_t Size(const auto& entries, Generation generation) {
    std::size_t size = CountSize;
    for (const auto& [key, value] : entries) {
      size += SizeOf<Key>(key, generation) + SizeOf<Value>(value, generation);
    }
    return size;
  }

  static void Write(Writer& writer, const auto& entries, Generation generation) {
    writer.SerializeCount(entries.size(), DictionaryId);
    for (const auto& [key, value] : entries) {
      detail::Write<Key>(writer, key, generation);
      detail::Write<Value>(writer, value, generation);
    }
  }

  // Into a std::map, or into an OrderedMap where the stored order is to be kept.
  template <class Map>
  static bool Read(ContentReader& reader, Map& entries) {
    const std::size_t count = reader.Values().DeserializeCount();
    for (std::size_t i = 0; i < count; ++i) {
      // A map's key type is const inside its entries, so const is removed to get a key that can be
      // read into.
      std::remove_cvref_t<decltype(std::begin(entries)->first)> key{};
      detail::Read<Key>(reader, key);
      // This must come before entries[key], which would insert the key and make every key look
      // repeated.
      if (HasKey(entries, key)) throw std::invalid_argument("[Serializer] Dictionary repeats a key");
      detail::Read<Value>(reader, entries[key]);
    }
    return count > 0;
  }

 private:
  template <class Map, class K>
  static bool HasKey(const Map& entries, const K& key) {
    if constexpr (requires { entries.contains(key); }) {
      return entries.contains(key);
    } else {
      return entries.Contains(key);
    }
  }
};

template <Record T>
struct Codec<T> {
  // Where a record is used as a field, only its class id is written. Its fields are described
  // once, in its own class record.
  static constexpr void DescribeType(DescriptionBuilder& builder) { builder.Add(Table<T>::ClassId); }

  // This class, then those it reaches, depth first and each once.
  static constexpr void DescribeClasses(DescriptionBuilder& builder) {
    if (!builder.AddClass(Table<T>::ClassId, Table<T>::Name)) return;
    // A class with id 5, an int field at index 1 and a string field at index 2 gives 5, 2, 1,
    // IntId, 2, StringId. The classes of its fields are visited in a second pass, so that no other
    // record starts in the middle of this one.
    builder.Add(Table<T>::ClassId);
    builder.Add(std::tuple_size_v<decltype(Table<T>::Fields)>);
    std::array<bool, 256> isIndexTaken{};
    ForEachField([&]<class Entry>(const Entry& field) {
      if (std::exchange(isIndexTaken[field.Index], true)) throw std::logic_error("Two fields share an index");
      builder.Add(field.Index);
      Codec<typename Entry::Stored>::DescribeType(builder);
    });
    ForEachField([&]<class Entry>(const Entry&) { Codec<typename Entry::Stored>::DescribeClasses(builder); });
  }

  // A record is the plain sum of its fields, with no header, so a class without fields takes no
  // bytes.
  static std::size_t Size(const T& record, Generation generation) {
    std::size_t size = 0;
    ForEachField([&]<class Entry>(const Entry& field) {
      size += SizeOf<typename Entry::Stored>(std::invoke(field.Get, record), generation);
    });
    return size;
  }

  static void Write(Writer& writer, const T& record, Generation generation) {
    ForEachField([&]<class Entry>(const Entry& field) {
      detail::Write<typename Entry::Stored>(writer, std::invoke(field.Get, record), generation);
    });
  }

  static bool Read(ContentReader& reader, T& record) {
    // Without a description, fields are read in table order. With one, the stored order leads:
    // unknown indexes are skipped, and fields that were not stored keep the values the record was
    // created with.
    if (!reader.HasDescription()) {
      ForEachField([&](const auto& field) { ReadField(reader, record, field); });
    } else if (const auto* stored = reader.FindClass(Table<T>::ClassId, Table<T>::Name)) {
      for (const auto& field : stored->Fields) {
        if (!TryReadField(reader, record, field.Index)) reader.SkipData(field);
      }
    } else {
      // Reached only in version 1, when the class is not described. Nothing is consumed, and a
      // nullable field ends up null.
      return false;
    }
    // Runs once all the fields are set, and not at all for a record that counts as absent.
    if constexpr (requires { Table<T>::AfterRead(record); }) Table<T>::AfterRead(record);
    return true;
  }

 private:
  static constexpr void ForEachField(auto visit) {
    // The comma fold visits fields from left to right, so sizing, writing and reading without a
    // description share the order of the table.
    std::apply([&](const auto&... field) { (visit(field), ...); }, Table<T>::Fields);
  }

  // The stored type is not compared with ours: a known index is read as this table says.
  static bool TryReadField(ContentReader& reader, T& record, std::uint8_t index) {
    bool isKnown = false;
    ForEachField([&](const auto& field) {
      // The visit does not stop at a match, but at most one field can match, because
      // DescribeClasses rejects repeated indexes.
      if (field.Index != index) return;
      ReadField(reader, record, field);
      isKnown = true;
    });
    return isKnown;
  }

  template <class Entry>
  static void ReadField(ContentReader& reader, T& record, const Entry& field) {
    // The value is read completely before Set is called, so a read that throws leaves this field
    // untouched.
    typename Entry::Value value{};
    detail::Read<typename Entry::Stored>(reader, value);
    std::invoke(field.Set, record, std::move(value));
  }
};

}  // namespace plumbay::MirelSerializer::detail
