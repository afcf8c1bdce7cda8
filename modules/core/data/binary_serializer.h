// Any value to bytes and back, without a schema: the bytes name the value's type and hold its JSON.
#pragma once

#include <optional>
#include <stdexcept>

#include "modules/core/data/stored_value.h"

namespace plumbay {

// The bytes are sound, but hold another type than the one asked for.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace ObjectStream {

enum class OnFailure { Log, StaySilent };

// Nothing when the value cannot be written.
std::optional<Bytes> Write(const StoredValue& value, OnFailure onFailure);
// False when the bytes are damaged. Throws InvalidCastError.
bool Read(ByteSpan bytes, const ValueSlot& slot, OnFailure onFailure);

}  // namespace ObjectStream

class IBinarySerializer {
 public:
  virtual ~IBinarySerializer() = default;

  template <class T>
  std::optional<Bytes> Serialize(const T& data) const {
    return Write(StoredValue(&data));
  }

  template <class T>
  T Deserialize(const std::optional<Bytes>& bytes, T defaultValue = {}) const {
    return detail::ReadOr(std::move(defaultValue),
                          [&](const ValueSlot& slot) { return bytes && Read(*bytes, slot); });
  }

 protected:
  virtual std::optional<Bytes> Write(const StoredValue& value) const = 0;
  virtual bool Read(const Bytes& bytes, const ValueSlot& slot) const = 0;
};

// Texts and byte arrays stand for themselves. Failures give nothing, or the default, without a message.
class BinarySerializer : public IBinarySerializer {
 protected:
  std::optional<Bytes> Write(const StoredValue& value) const override;
  bool Read(const Bytes& bytes, const ValueSlot& slot) const override;
};

}  // namespace plumbay
