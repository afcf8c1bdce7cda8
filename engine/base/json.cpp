#include "engine/base/json.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace plumbay {
namespace {

constexpr int MaxNesting = 128;

}  // namespace

Json ParseJson(std::string_view text) {
  const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
    if (depth > MaxNesting) throw JsonError("nested too deeply");
    return true;
  };
  try {
    return Json::parse(text, limitNesting, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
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
  Expect(_json->is_number_integer(), "a whole number");
  const auto value = _json->get<std::int64_t>();
  const bool wrapped = _json->is_number_unsigned() && value < 0;
  if (wrapped || value < min || value > max)
    throw JsonError(fmt::format("{} is out of range", _json->dump()));
  return value;
}

double JsonReader::Number() const {
  Expect(IsNumber(), "a number");
  return _json->get<double>();
}

const std::string& JsonReader::String() const {
  Expect(IsString(), "a text");
  return _json->get_ref<const std::string&>();
}

std::size_t JsonReader::Size() const {
  Expect(IsArray(), "a list");
  return _json->size();
}

JsonReader JsonReader::At(std::size_t index) const {
  Expect(index < Size(), "a longer list");
  return JsonReader((*_json)[index], _resolver);
}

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

void JsonWriter::BeginArray() const { *_json = Json::array(); }
JsonWriter JsonWriter::Append() const { return JsonWriter(_json->emplace_back()); }
void JsonWriter::BeginObject() const { *_json = Json::object(); }
JsonWriter JsonWriter::Member(std::string_view name) const { return JsonWriter((*_json)[std::string(name)]); }

void ReadJsonText(std::string_view text, const std::function<void(const JsonReader&)>& read) {
  const Json json = ParseJson(text);
  read(JsonReader(json));
}

std::string WriteJsonText(const std::function<void(const JsonWriter&)>& write) {
  Json json;
  write(JsonWriter(json));
  return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace plumbay
