// JSON without the weight of its library: only a source that takes a Json apart by hand includes
// <nlohmann/json.hpp>. Typed values go through the reader and writer here, and the codecs of type_table.h.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plumbay {

class Object;

// Members keep the order they were written in.
using Json = nlohmann::ordered_json;

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Allows comments. Throws JsonError, also for nesting deep enough to endanger the stack. Takes time in
// proportion to the length of the text, however many members an object has.
Json ParseJson(std::string_view text);

// Sets each member of the object `from` in the object `into`: where the name stands, or at the end. As
// Json::update, but in time linear in both sizes.
void MergeJsonObject(Json& into, Json from);

// Turns the references in a template into objects.
class ReferenceResolver {
 public:
  // Says whether an object is of the class that the field wants.
  using Accepts = bool (*)(Object&);

  virtual ~ReferenceResolver() = default;

  // Throws JsonError when there is no such thing.
  virtual Object& Resolve(const std::string& reference, Accepts accepts) const = 0;
  // For lazy references: checks that the asset exists, and returns what will load it (or give null).
  virtual std::function<Object*()> ResolveLater(const std::string& reference, Accepts accepts) const = 0;
};

// One value of a document. Asking for the wrong kind throws JsonError.
class JsonReader {
 public:
  // With a resolver the document is a template: references work and unknown fields are errors.
  explicit JsonReader(const Json& json, const ReferenceResolver* resolver = nullptr)
      : _json(&json), _resolver(resolver) {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  double Number() const;
  const std::string& String() const;

  std::size_t Size() const;
  JsonReader At(std::size_t index) const;
  // Reads an array of exactly that many numbers.
  void Floats(float* values, std::size_t count) const;

  void ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const;

  bool IsTemplate() const { return _resolver != nullptr; }
  const ReferenceResolver& Resolver() const;
  const Json& Raw() const { return *_json; }

 private:
  void Expect(bool condition, std::string_view what) const;

  const Json* _json;
  const ReferenceResolver* _resolver;
};

// A place for one value in a document; null until written.
class JsonWriter {
 public:
  explicit JsonWriter(Json& json) : _json(&json) {}

  void Bool(bool value) const;
  void Integer(std::int64_t value) const;
  void Number(double value) const;
  // Written with the fewest digits that give the same float back.
  void Float(float value) const;
  void String(std::string_view value) const;
  void Floats(const float* values, std::size_t count) const;

  void BeginArray() const;
  JsonWriter Append() const;
  void BeginObject() const;
  JsonWriter Member(std::string_view name) const;

 private:
  Json* _json;
};

void ReadJsonText(std::string_view text, const std::function<void(const JsonReader&)>& read);
std::string WriteJsonText(const std::function<void(const JsonWriter&)>& write);

}  // namespace plumbay
