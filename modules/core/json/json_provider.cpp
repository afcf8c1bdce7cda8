#include "modules/core/json/json_provider.h"

#include <fmt/format.h>

namespace plumbay {

std::unique_ptr<Object> IJsonProvider::FromJson(std::string_view json, const TypeInfo& type) const {
  std::unique_ptr<Object> object = type.Create();
  if (!object) throw JsonError(fmt::format("{} cannot be created", type.Name()));
  Read(json, [&](const JsonReader& in) { type.Read(in, dynamic_cast<void*>(object.get())); });
  return object;
}

std::string LibraryJsonProvider::Write(const std::function<void(const JsonWriter&)>& write) const {
  return WriteJsonText(write);
}

void LibraryJsonProvider::Read(std::string_view json,
                               const std::function<void(const JsonReader&)>& read) const {
  ReadJsonText(json, read);
}

}  // namespace plumbay
