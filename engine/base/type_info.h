// What is known about a type at run time: its name, its bases and its fields. A class header needs only this
// file; the source that defines Describe includes type_table.h, where the tables are built.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/ref.h"

namespace plumbay {

class JsonReader;
class JsonWriter;
class TypeInfo;
template <class T>
class TypeBuilder;

// The base of what templates can make and refer to: scene objects, components and assets.
class Object : public virtual Tracked {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The table of the object's own class. Throws if that class was never registered or asked for by TypeOf.
  const TypeInfo& Type() const;
};

// While cloning: the copy of an original, or null for something outside the cloned tree.
using CloneMap = std::function<Object*(const Tracked&)>;

// What can be done to a value of one type without knowing the type.
struct ValueOps {
  void (*read)(const JsonReader& in, void* value);
  void (*write)(const void* value, const JsonWriter& out);
  void (*copy)(const void* from, void* to);
  void (*remap)(void* value, const CloneMap& map);
  bool (*isUnsetReference)(const void* value);
};

struct FieldInfo {
  std::string_view name;
  bool required = false;
  const ValueOps* ops = nullptr;
  std::function<void*(void*)> locate;  // From the address of the whole object to that of the field.
};

// Instances are passed as the address of the whole object: `dynamic_cast<void*>(object)`.
class TypeInfo {
 public:
  // As in the source, without the project's namespace: "ToastView", "zocs::Index".
  std::string_view Name() const { return _name; }
  // Those of the bases come first.
  const std::vector<FieldInfo>& Fields() const { return _fields; }
  const FieldInfo* FindField(std::string_view name) const;

  // Whether this is `other` or declares it as a base, at any remove.
  bool IsA(const TypeInfo& other) const;

  // Null unless it is an Object that can be made without arguments.
  std::unique_ptr<Object> Create() const { return _create ? _create() : nullptr; }

  // Fields that the JSON lacks keep their values.
  void Read(const JsonReader& in, void* instance) const;
  void Write(const void* instance, const JsonWriter& out) const;
  void CopyFields(const void* from, void* to) const;
  void RemapFields(void* instance, const CloneMap& map) const;

  bool operator==(const TypeInfo& other) const { return this == &other; }

 private:
  template <class T>
  friend class TypeBuilder;

  std::string_view _name;
  std::vector<const TypeInfo*> _bases;
  std::vector<FieldInfo> _fields;
  std::unique_ptr<Object> (*_create)() = nullptr;
};

namespace detail {

constexpr std::string_view NameInSignature(std::string_view signature) {
  // GCC ends a signature with "[with T = plumbay::Name; ...]", clang with "[T = plumbay::Name]".
  std::string_view name = signature.substr(signature.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  for (const std::string_view prefix : {"plumbay::", "{anonymous}::", "(anonymous namespace)::"}) {
    if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
  }
  return name;
}

}  // namespace detail

// The name of any type, as TypeInfo::Name gives it. Known at compile time, so that stored formats may use it.
template <class T>
constexpr std::string_view TypeName() {
  return detail::NameInSignature(__PRETTY_FUNCTION__);
}

// Every type that has been registered, or whose table has been asked for.
namespace Types {

const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(std::type_index type);
std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base);

// Used by TypeOf. Tables never change, so they outlast ResetGlobals.
const TypeInfo& Adopt(std::type_index type, std::unique_ptr<TypeInfo> table);

}  // namespace Types

}  // namespace plumbay
