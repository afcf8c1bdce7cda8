// Header fields in the order they were set. Names are compared ignoring case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/ordered_map.h"
#include "engine/base/strings.h"

namespace plumbay {

class HttpHeaders {
 public:
  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<std::pair<std::string, std::string>> headers) : _fields(headers) {}

  // A field of that name keeps its place, and the spelling of its name.
  void Set(std::string name, std::string value) { _fields.Set(std::move(name), std::move(value)); }
  std::optional<std::string> Find(std::string_view name) const {
    const std::string* value = _fields.Find(name);
    return value ? std::optional(*value) : std::nullopt;
  }

  auto begin() const { return _fields.begin(); }
  auto end() const { return _fields.end(); }
  bool empty() const { return _fields.empty(); }
  bool operator==(const HttpHeaders&) const = default;

 private:
  OrderedMap<std::string, std::string, IgnoreCaseHash, IgnoreCaseEqual> _fields;
};

// A token as HTTP defines it.
bool IsHttpHeaderName(std::string_view name);
// Free of control characters, with which a value could start a header of its own.
bool IsHttpHeaderValue(std::string_view value);

}  // namespace plumbay
