// Remote configuration: values by key, each with the caller's default. Start-up waits for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/json.h"
#include "modules/core/context/initialize.h"

namespace plumbay {

template <class T>
struct Codec;

// A service was asked before the native side had answered.
class MirelInitializationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A configuration is a few hundred values, some kilobytes of text. One past this bound is no configuration
// of ours, and is refused whole: it would cost start-up time and memory at every launch, on every device.
inline constexpr std::size_t MaxConfigurationBytes = std::size_t{1} << 20;

// Consoles send plain values in whatever form was typed, so 12, 12.0 and "12" all read as twelve. Each throws
// JsonError for a value that cannot be converted.
void ReadConfigValue(const JsonReader& in, bool& value);
void ReadConfigValue(const JsonReader& in, int& value);
void ReadConfigValue(const JsonReader& in, std::int64_t& value);
void ReadConfigValue(const JsonReader& in, float& value);
void ReadConfigValue(const JsonReader& in, double& value);
void ReadConfigValue(const JsonReader& in, std::string& value);

// Records and lists; the caller includes type_table.h.
template <class T>
void ReadConfigValue(const JsonReader& in, T& value) {
  Codec<T>::Read(in, value);
}

class IConfigController : public virtual IVInitialize {
 public:
  // Nothing for a missing key, or for a value that is no T, which is reported. Look-ups throw
  // MirelInitializationException until the first ConfigUpdated.
  template <class T>
  std::optional<T> TryGetValue(std::string_view key) const {
    T value{};
    if (!ReadValue(key, [&](const JsonReader& in) { ReadConfigValue(in, value); })) return std::nullopt;
    return value;
  }

  template <class T>
  T GetConfigValue(std::string_view key, T defaultValue) const {
    return TryGetValue<T>(key).value_or(std::move(defaultValue));
  }
  std::string GetConfigValue(std::string_view key, const char* defaultValue) const {
    return GetConfigValue<std::string>(key, defaultValue);
  }

  Event<> ConfigUpdated;

 protected:
  virtual bool ReadValue(std::string_view key, const std::function<void(const JsonReader&)>& read) const = 0;
};

}  // namespace plumbay
