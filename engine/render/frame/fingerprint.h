// Fingerprints and revisions let two frames be compared without keeping what they were made of.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace plumbay {

class Fingerprint {
 public:
  Fingerprint& Add(uint64_t value) {
    constexpr uint64_t OddMultiplier = 0x9e3779b97f4a7c15;
    _value = (_value ^ value) * OddMultiplier;
    _value ^= _value >> 32;
    return *this;
  }

  // The values must have no padding.
  template <class T>
  Fingerprint& AddBytes(const T* values, size_t count = 1) {
    return Add(std::hash<std::string_view>()({reinterpret_cast<const char*>(values), count * sizeof(T)}));
  }

  uint64_t Value() const { return _value; }

 private:
  uint64_t _value = 1;
};

// Never repeats, not even after the globals are reset, because a window outlives that.
inline uint64_t NextRevision() {
  static std::atomic<uint64_t> last;
  return ++last;
}

}  // namespace plumbay
