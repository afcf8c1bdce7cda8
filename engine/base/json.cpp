/*
 * Turns JSON text into a document and back, and gives typed, checked access to its values.
 * ParseJson lets the library's parser call a DocumentBuilder, which puts each value straight into
 * its place in the tree. JsonReader and JsonWriter are light handles on one value of such a tree:
 * they point into it, so the document must outlive them. Wrong types and ranges are thrown as
 * JsonError, and ForEachMember adds the member's name on the way out.
 */
#include "engine/base/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plumbay {
namespace {

// Bounds the depth for code that walks a document by recursion, one call within another for each
// level.
constexpr int MaxNesting = 128;

// Finds the members of one object by hashing their names. The library's ordered object searches them one by
// one, which made an object of n members cost n² comparisons to read. Small objects, which templates hold by
// the thousand, are searched one by one all the same, and need no index.
class MemberIndex {
 public:
  // Once the index is built, members may be added only through it, and none removed, or the stored
  // positions no longer fit.
  explicit MemberIndex(Json& object) : _members(&object.get_ref<Json::object_t&>()) {}

  // Where the name stands, or a null value added at the end.
  Json& operator[](std::string name) {
    if (Json* member = Find(name)) return *member;
    auto& added = _members->emplace_back(std::move(name), nullptr);
    // The name has been moved into the member, so the hash is taken from there. While the index is
    // empty nothing is entered: Find builds it whole once eight members are there.
    if (!_byHash.empty()) _byHash.emplace(Hash(added.first), _members->size() - 1);
    return added.second;
  }

 private:
  static constexpr std::size_t SearchedOneByOne = 8;

  static std::size_t Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

  // By position: the object's own [] takes a name.
  auto& At(std::size_t position) { return *(_members->begin() + static_cast<std::ptrdiff_t>(position)); }

  Json* Find(const std::string& name) {
    if (_members->size() < SearchedOneByOne) {
      for (auto& [key, value] : *_members) {
        if (key == name) return &value;
      }
      return nullptr;
    }
    if (_byHash.empty()) {
      for (std::size_t i = 0; i < _members->size(); ++i) _byHash.emplace(Hash(At(i).first), i);
    }
    // Different names can share a hash, so each candidate's name is still compared.
    const auto [first, last] = _byHash.equal_range(Hash(name));
    for (auto candidate = first; candidate != last; ++candidate) {
      auto& [key, value] = At(candidate->second);
      if (key == name) return &value;
    }
    return nullptr;
  }

  Json::object_t* _members;
  // Positions stay right when a growing object moves its members in memory; pointers would not.
  std::unordered_multimap<std::size_t, std::size_t> _byHash;  // Positions in _members.
};

// Builds a document as the parser reads it. A repeated name keeps its first place and takes the last value,
// as the library's own reader does.
class DocumentBuilder {
 public:
  Json& Document() { return _document; }

  // The parser calls these by name, and true tells it to go on. Failures leave by a throw instead.
  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Put(value); }
  bool string(std::string& value) { return Put(std::move(value)); }
  // JSON text holds no binary values, but the library's interface demands the method.
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

  bool start_object(std::size_t /*count*/) { return Open(Json::object()); }
  bool start_array(std::size_t /*count*/) { return Open(Json::array()); }
  bool key(std::string& name) {
    // The member exists as null from here on, and the value that the parser reports next replaces
    // it. For a repeated name this is the earlier member, whose old value is overwritten.
    _member = &(*_open.back().members)[std::move(name)];
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  [[noreturn]] bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                                const nlohmann::detail::exception& error) {
    throw JsonError(error.what());
  }

 private:
  struct Container {
    explicit Container(Json& json) : json(&json) {
      if (json.is_object()) members.emplace(json);
    }
    Json* json;
    std::optional<MemberIndex> members;  // Of an object.
  };

  // The open containers stay where they are: nothing is added to one while a member of it is open.
  Json& Place(Json value) {
    // With no container open, the value is the document itself.
    if (_open.empty()) return _document = std::move(value);
    Json& container = *_open.back().json;
    if (container.is_array()) return container.emplace_back(std::move(value));
    return *_member = std::move(value);
  }

  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Json container) {
    // Tested before the new container is added, so the outermost one is not counted: 128 may be
    // nested within it.
    if (_open.size() > MaxNesting) throw JsonError("nested too deeply");
    _open.emplace_back(Place(std::move(container)));
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  Json _document;
  std::vector<Container> _open;
  Json* _member = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text) {
  DocumentBuilder builder;
  try {
    // Strict refuses anything but blanks and comments after the value.
    Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
  // Document answers a reference, so without the move the whole tree would be copied.
  return std::move(builder.Document());
}

// Merges the top level only: {"a":{"x":1},"b":2} with {"a":{"y":3}} gives {"a":{"y":3},"b":2}.
// Replaced members keep their place and new ones go to the end.
void MergeJsonObject(Json& into, Json from) {
  if (!into.is_object() || !from.is_object()) throw JsonError("only objects can be merged");
  MemberIndex members(into);
  for (auto& [name, value] : from.get_ref<Json::object_t&>()) members[name] = std::move(value);
}

bool JsonReader::IsNull() const { return _json->is_null(); }
bool JsonReader::IsNumber() const { return _json->is_number(); }
bool JsonReader::IsString() const { return _json->is_string(); }
bool JsonReader::IsArray() const { return _json->is_array(); }
bool JsonReader::IsObject() const { return _json->is_object(); }

bool JsonReader::Bool() const {
  Expect(_json->is_boolean(), "true or false");
  return _json->get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
  // A number written with a fraction or an exponent is refused even when it is whole, as 3.0 is.
  Expect(_json->is_number_integer(), "a whole number");
  const auto value = _json->get<std::int64_t>();
  // An unsigned value above the signed range turns negative when converted: 9223372036854775808
  // becomes the lowest int64_t, which would pass when `min` is that low.
  const bool wrapped = _json->is_number_unsigned() && value < 0;
  if (wrapped || value < min || value > max)
    throw JsonError(fmt::format("{} is out of range", _json->dump()));
  return value;
}

double JsonReader::Number() const {
  Expect(IsNumber(), "a number");
  return _json->get<double>();
}

// The reference points into the document and lives no longer than the value there.
const std::string& JsonReader::String() const {
  Expect(IsString(), "a text");
  return _json->get_ref<const std::string&>();
}

std::size_t JsonReader::Size() const {
  Expect(IsArray(), "a list");
  return _json->size();
}

JsonReader JsonReader::At(std::size_t index) const {
  // Size has its own check, so a value that is no list is reported as such before the index
  // counts.
  Expect(index < Size(), "a longer list");
  return JsonReader((*_json)[index], _resolver);
}

// The length must match exactly. If an element is no number, those before it have already been
// written to `values`.
void JsonReader::Floats(float* values, std::size_t count) const {
  if (!IsArray() || Size() != count) throw JsonError(fmt::format("expected a list of {} numbers", count));
  for (std::size_t i = 0; i < count; ++i) values[i] = static_cast<float>(At(i).Number());
}

void JsonReader::ForEachMember(
    const std::function<void(const std::string&, const JsonReader&)>& visit) const {
  Expect(IsObject(), "an object");
  for (const auto& [name, value] : _json->get_ref<const Json::object_t&>()) {
    try {
      visit(name, JsonReader(value, _resolver));
    } catch (const JsonError& error) {
      // Nested calls each put their name in front, so the message reads as a path, such as "size:
      // width: expected a number, found string".
      throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
  }
}

const ReferenceResolver& JsonReader::Resolver() const {
  if (!_resolver) throw JsonError("references are only possible in templates and assets");
  return *_resolver;
}

void JsonReader::Expect(bool condition, std::string_view what) const {
  if (!condition) throw JsonError(fmt::format("expected {}, found {}", what, _json->type_name()));
}

void JsonWriter::Bool(bool value) const { *_json = value; }
void JsonWriter::Integer(std::int64_t value) const { *_json = value; }
void JsonWriter::Number(double value) const { *_json = value; }
void JsonWriter::String(std::string_view value) const { *_json = value; }

// Widening 0.1f directly would write 0.10000000149011612. Its shortest digits, read as a double,
// write 0.1 and still give the same float when read back.
void JsonWriter::Float(float value) const {
  const std::string digits = fmt::format("{}", value);
  double shortest = value;
  std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
  Number(shortest);
}

void JsonWriter::Floats(const float* values, std::size_t count) const {
  BeginArray();
  for (std::size_t i = 0; i < count; ++i) Append().Float(values[i]);
}

// Sets an empty list at once; without it, a list with no elements would be written as null.
void JsonWriter::BeginArray() const { *_json = Json::array(); }
// Growing the list can move its elements, so finish with one element's writer before appending the
// next. The same holds for Member and new names.
JsonWriter JsonWriter::Append() const { return JsonWriter(_json->emplace_back()); }
void JsonWriter::BeginObject() const { *_json = Json::object(); }
JsonWriter JsonWriter::Member(std::string_view name) const { return JsonWriter((*_json)[std::string(name)]); }

// The document lives only during the call, so `read` must keep no reader and no reference from
// String.
void ReadJsonText(std::string_view text, const std::function<void(const JsonReader&)>& read) {
  const Json json = ParseJson(text);
  read(JsonReader(json));
}

std::string WriteJsonText(const std::function<void(const JsonWriter&)>& write) {
  Json json;
  write(JsonWriter(json));
  // One line, with characters beyond ASCII kept as they are. Invalid UTF-8 is replaced rather than
  // thrown on, and a NaN or an infinity becomes null.
  return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace plumbay
