// How modules turn values into JSON and back. A value is anything that has a Codec: described structs, lists,
// maps, numbers, enumerations and dates. Failures reach the caller as JsonError. Safe on any thread. Tracked,
// so that a module may borrow the project's provider as well as share it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/type_table.h"
#include "modules/core/json/date_time_codec.h"

namespace plumbay {

class IJsonProvider : public virtual Tracked {
 public:
  // One compact line.
  template <class T>
  std::string ToJson(const T& value) const {
    return Write([&](const JsonWriter& out) { Codec<T>::Write(value, out); });
  }

  template <class T>
  T FromJson(std::string_view json) const {
    T value{};
    Read(json, [&](const JsonReader& in) { Codec<T>::Read(in, value); });
    return value;
  }

  // For a class that is known only at run time.
  std::unique_ptr<Object> FromJson(std::string_view json, const TypeInfo& type) const;

  virtual std::string Write(const std::function<void(const JsonWriter&)>& write) const = 0;
  virtual void Read(std::string_view json, const std::function<void(const JsonReader&)>& read) const = 0;
};

class LibraryJsonProvider : public IJsonProvider {
 public:
  std::string Write(const std::function<void(const JsonWriter&)>& write) const override;
  void Read(std::string_view json, const std::function<void(const JsonReader&)>& read) const override;
};

// The engine's own JSON stands on the same library.
using EngineJsonProvider = LibraryJsonProvider;

// An empty text gives the default of T, where FromJsonText would throw.
template <class T>
T ParseLibraryJson(std::string_view text) {
  return text.empty() ? T{} : FromJsonText<T>(text);
}

// A deep copy of the fields that JSON holds, also of those behind a shared_ptr.
template <class T>
T CopyByLibraryJson(const T& value) {
  return FromJsonText<T>(ToJsonText(value));
}

}  // namespace plumbay
