// The query of a request address, built a parameter at a time: "?" before the first, "&" before the others.
// Values are percent-encoded outside the unreserved characters, so a group name from a remote A/B test cannot
// change the query; ordinary values pass unchanged.
#pragma once

#include <string>
#include <string_view>

namespace plumbay {

class UrlBuilder {
 public:
  explicit UrlBuilder(std::string url) : _url(std::move(url)) {}

  // Nothing for an empty key or value.
  UrlBuilder& AddParameter(std::string_view key, std::string_view value);
  const std::string& Url() const { return _url; }
  const std::string& ToString() const { return _url; }

  static std::string Escape(std::string_view value);

 private:
  std::string _url;
  bool _isParameter = false;
};

}  // namespace plumbay
