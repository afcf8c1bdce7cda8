/*
 * Keeps the registry of type tables and uses a table to read, write, copy and remap an instance
 * whose type is known only at run time. Each such operation walks the fields: `locate` turns the
 * address of the whole object into that of the field, and the field's `ops` do the work there.
 * Adopt enters a table in both indexes of the registry under its mutex, and the lookups take the
 * same mutex.
 */
#include "engine/base/type_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/base/json.h"

namespace plumbay {
namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
  // Does not own the tables; byType does. Equal names stay in the order they were added, which
  // Find by name relies on.
  std::multimap<std::string_view, const TypeInfo*> byName;
};

// Made at first use, so it is there however early a type is adopted.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

const TypeInfo& Object::Type() const {
  // Gives the class the object was made as, not Object; within a constructor, the class under
  // construction.
  const TypeInfo* type = Types::Find(typeid(*this));
  if (!type) throw std::logic_error("An object's class has no type table; register it");
  return *type;
}

// The first match wins, so a base's field comes before a later one of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  const auto found = std::ranges::find(_fields, name, &FieldInfo::name);
  return found == _fields.end() ? nullptr : &*found;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other ||
         std::ranges::any_of(_bases, [&](const TypeInfo* base) { return base->IsA(other); });
}

// Outside templates, members that match no field are skipped.
void TypeInfo::Read(const JsonReader& in, void* instance) const {
  in.ForEachMember([&](const std::string& name, const JsonReader& value) {
    if (const FieldInfo* field = FindField(name)) {
      field->ops->read(value, field->locate(instance));
    } else if (in.IsTemplate()) {
      throw JsonError(fmt::format("{} has no such field", _name));
    }
  });
  // Checked on the instance after all members are read, not on the JSON, so a reference that was
  // already set also satisfies it.
  if (!in.IsTemplate()) return;
  for (const FieldInfo& field : _fields) {
    if (field.required && field.ops->isUnsetReference(field.locate(instance))) {
      throw JsonError(fmt::format("{}: this reference must be set", field.name));
    }
  }
}

void TypeInfo::Write(const void* instance, const JsonWriter& out) const {
  out.BeginObject();
  for (const FieldInfo& field : _fields) {
    // `locate` takes only a mutable address, hence the cast; `write` gets the field as const
    // again.
    field.ops->write(field.locate(const_cast<void*>(instance)), out.Member(field.name));
  }
}

void TypeInfo::CopyFields(const void* from, void* to) const {
  for (const FieldInfo& field : _fields)
    field.ops->copy(field.locate(const_cast<void*>(from)), field.locate(to));
}

void TypeInfo::RemapFields(void* instance, const CloneMap& map) const {
  for (const FieldInfo& field : _fields) field.ops->remap(field.locate(instance), map);
}

const TypeInfo* Types::Find(std::string_view name) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  // File-local classes can share a name. The first one registered has it.
  const auto [first, last] = registry.byName.equal_range(name);
  return first == last ? nullptr : first->second;
}

const TypeInfo* Types::Find(std::type_index type) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.byType.find(type);
  return found == registry.byType.end() ? nullptr : found->second.get();
}

std::vector<const TypeInfo*> Types::DerivedFrom(const TypeInfo& base) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  std::vector<const TypeInfo*> derived;
  // IsA follows the tables' own pointers and never asks the registry, so it can run under the
  // lock.
  for (const auto& [name, type] : registry.byName) {
    if (type != &base && type->IsA(base)) derived.push_back(type);
  }
  return derived;
}

const TypeInfo& Types::Adopt(std::type_index type, std::unique_ptr<TypeInfo> table) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  // Must come before the move, which empties `table`. The table itself stays at its address, so
  // the pointer kept here remains valid.
  registry.byName.emplace(table->Name(), table.get());
  return *(registry.byType[type] = std::move(table));
}

}  // namespace plumbay
