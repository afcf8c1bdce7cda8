/*
 * Turns values into self-describing bytes and back. ObjectStream writes a JSON array of type name
 * and value, and checks the name before it reads the value. BinarySerializer puts a shortcut for
 * texts and byte arrays in front of it. JSON errors end in an empty or false result, while a type
 * mismatch passes through to the caller.
 */
#include "modules/core/data/binary_serializer.h"

#include "engine/base/log.h"

namespace plumbay {
namespace {

// The stream is [type name, value]. Simple values go in as text, which holds every number exactly.
void WriteStream(const StoredValue& value, const JsonWriter& out) {
  out.BeginArray();
  out.Append().String(value.Type.Name);
  // ReadStream tests the same property to choose between text and JSON, so both sides must change
  // together. A simple 7 is stored as the text "7".
  if (value.Type.IsSimpleType()) {
    out.Append().String(value.Type.WriteText(value.Address));
  } else {
    value.Type.WriteJson(value.Address, out.Append());
  }
}

void ReadStream(const JsonReader& in, const ValueSlot& slot) {
  if (in.Size() != 2) throw JsonError("expected a type name and a value");
  const std::string& typeName = in.At(0).String();
  // Compared before the value is touched, so a mismatch leaves the slot as it was. Renaming a type
  // makes its stored streams unreadable.
  if (typeName != slot.Type.Name) {
    throw InvalidCastError(Format("The stored {0} is not a {1}", typeName, slot.Type.Name));
  }
  if (!slot.Type.IsSimpleType()) {
    slot.Type.ReadJson(in.At(1), slot.Address);
  } else if (!slot.Type.ReadText(in.At(1).String(), slot.Address)) {
    throw JsonError(Format("expected a valid {0}", typeName));
  }
}

}  // namespace

std::optional<Bytes> ObjectStream::Write(const StoredValue& value, OnFailure onFailure) {
  try {
    return ToBytes(WriteJsonText([&](const JsonWriter& out) { WriteStream(value, out); }));
  } catch (const JsonError& error) {
    if (onFailure == OnFailure::Log) Log::Error(Format("Failed to serialize. Reason: {0}", error.what()));
    return std::nullopt;
  }
}

bool ObjectStream::Read(ByteSpan bytes, const ValueSlot& slot, OnFailure onFailure) {
  try {
    // Only JsonError is caught below, so the InvalidCastError from ReadStream reaches the caller
    // whatever `onFailure` says.
    ReadJsonText(AsText(bytes), [&](const JsonReader& in) { ReadStream(in, slot); });
    return true;
  } catch (const JsonError& error) {
    if (onFailure == OnFailure::Log) Log::Error(Format("Failed to deserialize. Reason: {0}", error.what()));
    return false;
  }
}

std::optional<Bytes> BinarySerializer::Write(const StoredValue& value) const {
  // These two forms store no type name, so bytes written from a text can be read back as Bytes,
  // and the other way round, without an error.
  if (const auto* raw = value.As<Bytes>()) return *raw;
  if (const auto* text = value.As<std::string>()) return ToBytes(*text);
  return ObjectStream::Write(value, ObjectStream::OnFailure::StaySilent);
}

bool BinarySerializer::Read(const Bytes& bytes, const ValueSlot& slot) const {
  if (auto* raw = slot.As<Bytes>()) {
    *raw = bytes;
  } else if (auto* text = slot.As<std::string>()) {
    *text = AsText(bytes);
  } else {
    return ObjectStream::Read(bytes, slot, ObjectStream::OnFailure::StaySilent);
  }
  return true;
}

}  // namespace plumbay
