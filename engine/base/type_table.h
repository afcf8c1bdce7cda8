// A type states its bases and fields once, and that table serves template loading, cloning, look-up by name
// or base, and JSON:
//
//   void ToastView::Describe(TypeBuilder<ToastView>& type) {
//     type.Base<Behaviour>()
//         .Field("group", &ToastView::_group)
//         .OptionalField("icon", &ToastView::_icon);
//   }
//
// A class without a Describe of its own has the nearest described base and no further fields. Plain structs
// can be described too, and then serve as field values. Other value types specialise Codec.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/type_info.h"

namespace plumbay {

// How values of T are read and written:
//   static void Read(const JsonReader& in, T& value);
//   static void Write(const T& value, const JsonWriter& out);
//   static void Remap(T& value, const CloneMap& map);  // Only if T can hold references.
template <class T>
struct Codec;

template <class T>
const TypeInfo& TypeOf();

namespace detail {

template <class T>
void Remap(T& value, const CloneMap& map) {
  if constexpr (requires { Codec<T>::Remap(value, map); }) Codec<T>::Remap(value, map);
}

template <class T>
inline constexpr ValueOps OpsOf{
    [](const JsonReader& in, void* value) { Codec<T>::Read(in, *static_cast<T*>(value)); },
    [](const void* value, const JsonWriter& out) { Codec<T>::Write(*static_cast<const T*>(value), out); },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const CloneMap& map) { Remap(*static_cast<T*>(value), map); },
    [](const void* value) {
      if constexpr (requires { Codec<T>::IsReference; }) return !*static_cast<const T*>(value);
      return false;
    }};

// The class whose Describe this is.
template <class Class>
Class* DescribedBy(void (*)(TypeBuilder<Class>&));

template <class T>
bool IsInstance(Object& object) {
  const T* instance = dynamic_cast<T*>(&object);
  return instance != nullptr;
}

[[noreturn]] void ThrowUnknownName(std::string_view name, std::string_view kind);

}  // namespace detail

template <class T>
concept Described = requires { detail::DescribedBy(&T::Describe); };

template <class T>
class TypeBuilder {
 public:
  // A base class or an interface; its fields become fields of T.
  template <class BaseClass>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<BaseClass, T>);
    const TypeInfo& base = TypeOf<BaseClass>();
    _table->_bases.push_back(&base);
    for (FieldInfo field : base.Fields()) {
      field.locate = [locate = std::move(field.locate)](void* instance) {
        return locate(static_cast<BaseClass*>(static_cast<T*>(instance)));
      };
      _table->_fields.push_back(std::move(field));
    }
    return *this;
  }

  // A template may leave a value at its default, but must set a reference.
  template <class Value, class Class>
  TypeBuilder& Field(std::string_view name, Value Class::* member) {
    OptionalField(name, member);
    _table->_fields.back().required = true;
    return *this;
  }

  // A reference that may stay unset.
  template <class Value, class Class>
  TypeBuilder& OptionalField(std::string_view name, Value Class::* member) {
    _table->_fields.push_back({name, false, &detail::OpsOf<Value>, [member](void* instance) -> void* {
                                 return &(static_cast<T*>(instance)->*member);
                               }});
    return *this;
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  static std::unique_ptr<TypeInfo> Build() {
    TypeBuilder builder;
    builder._table->_name = TypeName<T>();
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
      builder._table->_create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    if constexpr (Described<T>) {
      using Class = std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>;
      if constexpr (std::is_same_v<Class, T>) {
        T::Describe(builder);
      } else {
        builder.template Base<Class>();
      }
    }
    return std::move(builder._table);
  }

  std::unique_ptr<TypeInfo> _table = std::make_unique<TypeInfo>();
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& table = Types::Adopt(typeid(T), TypeBuilder<T>::Build());
  return table;
}

// Makes types known by name, as templates need. Each library does this in its one Register...Types function.
template <class... T>
void RegisterTypes() {
  (TypeOf<T>(), ...);
}

template <class T>
std::string ToJsonText(const T& value) {
  return WriteJsonText([&](const JsonWriter& out) { Codec<T>::Write(value, out); });
}

// Ignores unknown members. Throws JsonError.
template <class T>
T FromJsonText(std::string_view text) {
  T value{};
  ReadJsonText(text, [&](const JsonReader& in) { Codec<T>::Read(in, value); });
  return value;
}

// A described struct is an object of its fields.
template <Described T>
struct Codec<T> {
  static void Read(const JsonReader& in, T& value) { TypeOf<T>().Read(in, &value); }
  static void Write(const T& value, const JsonWriter& out) { TypeOf<T>().Write(&value, out); }
  static void Remap(T& value, const CloneMap& map) { TypeOf<T>().RemapFields(&value, map); }
};

template <class T>
  requires std::is_arithmetic_v<T>
struct Codec<T> {
  static void Read(const JsonReader& in, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      value = in.Bool();
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(in.Number());
    } else {
      constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
      value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), max));
    }
  }
  static void Write(T value, const JsonWriter& out) {
    if constexpr (std::is_same_v<T, bool>) {
      out.Bool(value);
    } else if constexpr (std::is_same_v<T, float>) {
      out.Float(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      out.Number(value);
    } else {
      out.Integer(static_cast<std::int64_t>(value));
    }
  }
};

// Written as its number. Read from that, from its name, or, for flags, from a list of names.
template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  using Number = std::underlying_type_t<T>;

  static void Read(const JsonReader& in, T& value) {
    Number number = 0;
    if (in.IsArray()) {
      for (std::size_t i = 0; i < in.Size(); ++i) number |= ReadOne(in.At(i));
    } else {
      number = ReadOne(in);
    }
    value = static_cast<T>(number);
  }
  static void Write(T value, const JsonWriter& out) { Codec<Number>::Write(static_cast<Number>(value), out); }

 private:
  static Number ReadOne(const JsonReader& in) {
    if constexpr (NamedEnum<T>) {
      if (in.IsString()) {
        if (const std::optional<T> named = ParseEnum<T>(in.String())) return static_cast<Number>(*named);
        detail::ThrowUnknownName(in.String(), TypeName<T>());
      }
    }
    Number number = 0;
    Codec<Number>::Read(in, number);
    return number;
  }
};

// Null reads as empty, here and for lists and maps.
template <>
struct Codec<std::string> {
  static void Read(const JsonReader& in, std::string& value) { value = in.IsNull() ? "" : in.String(); }
  static void Write(const std::string& value, const JsonWriter& out) { out.String(value); }
};

// [x, y, ...], or one number for all.
template <glm::length_t Size, class T>
struct Codec<glm::vec<Size, T>> {
  static void Read(const JsonReader& in, glm::vec<Size, T>& value) {
    if (!in.IsNumber() && in.Size() != Size) throw JsonError("expected " + std::to_string(Size) + " numbers");
    for (int i = 0; i < Size; ++i) Codec<T>::Read(in.IsNumber() ? in : in.At(i), value[i]);
  }
  static void Write(const glm::vec<Size, T>& value, const JsonWriter& out) {
    out.BeginArray();
    for (int i = 0; i < Size; ++i) Codec<T>::Write(value[i], out.Append());
  }
};

// Euler angles in degrees.
template <>
struct Codec<Quaternion> {
  static void Read(const JsonReader& in, Quaternion& value);
  static void Write(const Quaternion& value, const JsonWriter& out);
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
template <>
struct Codec<Color> {
  static void Read(const JsonReader& in, Color& value);
  static void Write(const Color& value, const JsonWriter& out);
};

// [x, y, width, height].
template <>
struct Codec<Rect> {
  static void Read(const JsonReader& in, Rect& value);
  static void Write(const Rect& value, const JsonWriter& out);
};

// The name of a registered type.
template <>
struct Codec<const TypeInfo*> {
  static constexpr bool IsReference = true;
  static void Read(const JsonReader& in, const TypeInfo*& value);
  static void Write(const TypeInfo* value, const JsonWriter& out);
};

// "#Name" for something in the same template, or the name of an asset. References are never written.
template <class T>
struct Codec<Ref<T>> {
  static constexpr bool IsReference = true;
  static void Read(const JsonReader& in, Ref<T>& value) {
    value =
        in.IsNull() ? nullptr : dynamic_cast<T*>(&in.Resolver().Resolve(in.String(), detail::IsInstance<T>));
  }
  static void Write(const Ref<T>& /*value*/, const JsonWriter& /*out*/) {}
  static void Remap(Ref<T>& value, const CloneMap& map) {
    if (!value) return;
    if (Object* copy = map(dynamic_cast<const Tracked&>(*value))) value = dynamic_cast<T*>(copy);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const JsonReader& in, std::optional<T>& value) {
    value.reset();
    if (!in.IsNull()) Codec<T>::Read(in, value.emplace());
  }
  static void Write(const std::optional<T>& value, const JsonWriter& out) {
    if (value) Codec<T>::Write(*value, out);
  }
  static void Remap(std::optional<T>& value, const CloneMap& map) {
    if (value) detail::Remap(*value, map);
  }
};

// Clones share the value.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const JsonReader& in, std::shared_ptr<T>& value) {
    value = in.IsNull() ? nullptr : std::make_shared<T>();
    if (value) Codec<T>::Read(in, *value);
  }
  static void Write(const std::shared_ptr<T>& value, const JsonWriter& out) {
    if (value) Codec<T>::Write(*value, out);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const JsonReader& in, std::vector<T>& values) {
    values.clear();
    if (in.IsNull()) return;
    for (std::size_t i = 0; i < in.Size(); ++i) {
      T value{};
      Codec<T>::Read(in.At(i), value);
      values.push_back(std::move(value));
    }
  }
  static void Write(const std::vector<T>& values, const JsonWriter& out) {
    out.BeginArray();
    for (const T& value : values) Codec<T>::Write(value, out.Append());
  }
  static void Remap(std::vector<T>& values, const CloneMap& map)
    requires requires(T& value) { Codec<T>::Remap(value, map); }
  {
    for (T& value : values) Codec<T>::Remap(value, map);
  }
};

namespace detail {

template <class Map, class T>
struct MapCodec {
  static void Read(const JsonReader& in, Map& entries) {
    entries.clear();
    if (in.IsNull()) return;
    in.ForEachMember([&](const std::string& key, const JsonReader& member) {
      T value{};
      Codec<T>::Read(member, value);
      entries.insert(entries.end(), {key, std::move(value)});
    });
  }
  static void Write(const Map& entries, const JsonWriter& out) {
    out.BeginObject();
    for (const auto& [key, value] : entries) Codec<T>::Write(value, out.Member(key));
  }
  static void Remap(Map& entries, const CloneMap& map) {
    for (auto& [key, value] : entries) detail::Remap(value, map);
  }
};

}  // namespace detail

// Both are objects; the second keeps the order of their members.
template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> : detail::MapCodec<std::map<std::string, T, Less>, T> {};
template <class T>
struct Codec<std::vector<std::pair<std::string, T>>>
    : detail::MapCodec<std::vector<std::pair<std::string, T>>, T> {};

}  // namespace plumbay
