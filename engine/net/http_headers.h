// Header fields in the order they were set. Names are compared ignoring case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumbay {

struct HttpHeader {
  std::string Name;
  std::string Value;

  bool operator==(const HttpHeader&) const = default;
};

class HttpHeaders {
 public:
  HttpHeaders() = default;
  HttpHeaders(std::initializer_list<HttpHeader> headers) : _headers(headers) {}

  // A field of that name keeps its place.
  void Set(std::string name, std::string value);
  std::optional<std::string> Find(std::string_view name) const;

  auto begin() const { return _headers.begin(); }
  auto end() const { return _headers.end(); }
  bool empty() const { return _headers.empty(); }
  bool operator==(const HttpHeaders&) const = default;

 private:
  std::vector<HttpHeader> _headers;
};

// A token as HTTP defines it.
bool IsHttpHeaderName(std::string_view name);
// Free of control characters, with which a value could start a header of its own.
bool IsHttpHeaderValue(std::string_view value);

}  // namespace plumbay
