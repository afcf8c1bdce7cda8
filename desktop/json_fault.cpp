/*
 * Runs a JSON text through the parser's SAX interface and turns the error it stops at into a
 * sentence for the person who wrote the text. During the parse, the events keep a stack of the
 * objects and lists still open. At an error, that stack and the last sign before the offending
 * token decide what belonged there. Commas and colons are looked up in the text itself, as SAX has
 * no event for them.
 */
#include "desktop/json_fault.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

namespace plumbay {
namespace {

using nlohmann::json;

constexpr std::size_t LongestQuote = 20;

// Follows the parse far enough to know what the next token had to be.
class FaultFinder : public nlohmann::json_sax<json> {
 public:
  explicit FaultFinder(std::string_view text) : _text(text) {}

  bool null() override { return Value(); }
  bool boolean(bool /*value*/) override { return Value(); }
  bool number_integer(number_integer_t /*value*/) override { return Value(); }
  bool number_unsigned(number_unsigned_t /*value*/) override { return Value(); }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Value(); }
  bool string(string_t& /*value*/) override { return Value(); }
  bool binary(binary_t& /*value*/) override { return Value(); }
  bool start_object(std::size_t /*size*/) override { return Open(Container::Object); }
  bool key(string_t& /*name*/) override {
    // A name comes only inside an object, so the stack is not empty here. The flag stays until
    // Value() clears it.
    _open.back().HasKey = true;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t /*size*/) override { return Open(Container::Array); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string& lastToken,
                   const nlohmann::detail::exception& /*error*/) override {
    // At the end of the text the parser counts one sign past it: for `{` the position is 2 against
    // a size of 1. The token is then left empty, and the fault is put just behind the text, at
    // column 2.
    const std::string token = position > _text.size() ? "" : Offending(lastToken);
    const std::size_t end = std::min(position, _text.size());
    // The position is the end of the token, so its start lies the token's length before: in `{"a":
    // 1,}` that is 9 - 1 = 8, or column 9. The inner min keeps the unsigned difference from
    // wrapping round.
    const std::size_t start = end - std::min(end, token.size());
    const std::string_view before = _text.substr(0, start);
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const std::string found = token.empty() ? "the text ends"
                                            : fmt::format("{}{} stands", token.substr(0, LongestQuote),
                                                          token.size() > LongestQuote ? "…" : "");
    _fault =
        fmt::format("at line {}, column {}, {} where {} was expected", std::ranges::count(before, '\n') + 1,
                    start - lineStart + 1, found, Expected(PreviousSign(before)));
    return false;
  }

  const std::optional<std::string>& Fault() const { return _fault; }

 private:
  enum class Container { Object, Array };
  struct Open {
    Container Kind;
    bool HasValue = false;  // Since the last comma.
    bool HasKey = false;
  };

  bool Open(Container kind) {
    _open.push_back({kind});
    return true;
  }
  bool Close() {
    _open.pop_back();
    // A closed container counts as a value of the one around it, or completes the text when it was
    // the outermost.
    return Value();
  }
  bool Value() {
    if (_open.empty()) {
      _isComplete = true;
    } else {
      _open.back().HasValue = true;
      _open.back().HasKey = false;
    }
    return true;
  }

  // The parser's last token runs on over the commas and colons after a number or a name: its end is what it
  // stopped at.
  static std::string Offending(const std::string& lastToken) {
    if (lastToken.empty()) return lastToken;
    if (std::string_view("{}[],:").find(lastToken.back()) != std::string_view::npos)
      return {lastToken.back()};
    // A whole string is kept, as it may hold spaces and commas of its own.
    if (lastToken.size() > 1 && lastToken.starts_with('"') && lastToken.ends_with('"')) return lastToken;
    const std::size_t separator = lastToken.find_last_of(" \t\r\n,:");
    return separator == std::string::npos ? lastToken : lastToken.substr(separator + 1);
  }

  static char PreviousSign(std::string_view before) {
    const std::size_t last = before.find_last_not_of(" \t\r\n");
    return last == std::string_view::npos ? '\0' : before[last];
  }

  std::string Expected(char previous) const {
    // Only the wording asks for an object: a text such as `[]` parses and yields no fault.
    if (_open.empty()) return _isComplete ? "nothing more" : "a JSON object in braces";
    // `struct` is needed, as the method Open hides the type of the same name.
    const struct Open& open = _open.back();
    const char closing = open.Kind == Container::Object ? '}' : ']';
    const bool afterComma = previous == ',';
    if (open.Kind == Container::Object && open.HasKey)
      return previous == ':' ? "a value" : "a colon after the name";
    if (open.HasValue && !afterComma) return fmt::format("a comma or {}", closing);
    const std::string item = open.Kind == Container::Object ? "a name in double quotes" : "a value";
    // A container may close while it is empty, but not after a comma: `[` expects "a value or ]",
    // `[1, ` expects "a value".
    return afterComma ? item : fmt::format("{} or {}", item, closing);
  }

  std::string_view _text;
  std::vector<struct Open> _open;
  bool _isComplete = false;
  std::optional<std::string> _fault;
};

}  // namespace

std::optional<std::string> DescribeJsonFault(std::string_view text) {
  FaultFinder finder(text);
  // Strict, so that anything after the first value is a fault too, as in `{} {}`.
  json::sax_parse(text, &finder, nlohmann::detail::input_format_t::json, /*strict=*/true,
                  /*ignore_comments=*/true);
  return finder.Fault();
}

}  // namespace plumbay
