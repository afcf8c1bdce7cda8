#include "modules/core/data/stored_value.h"

namespace plumbay {

std::string ToRecordText(const StoredValue& value, const IJsonProvider& json) {
  if (value.Type.IsSimpleType()) return value.Type.WriteText(value.Address);
  return json.Write([&](const JsonWriter& out) { value.Type.WriteJson(value.Address, out); });
}

void FromRecordText(std::string_view text, const ValueSlot& slot, const IJsonProvider& json) {
  if (!slot.Type.IsSimpleType()) {
    json.Read(text, [&](const JsonReader& in) { slot.Type.ReadJson(in, slot.Address); });
  } else if (!slot.Type.ReadText(text, slot.Address)) {
    // Without the text, which may have been deciphered.
    throw FormatError(Format("The stored text is not a valid {0}", slot.Type.Name));
  }
}

}  // namespace plumbay
