#include "game/rules/search/visited_set.h"

#include <algorithm>

namespace plumbay {
namespace {

constexpr size_t InitialSizeBits = 7;
// Quadrupling saves rehashing while the table is small; doubling saves memory once it is not.
constexpr size_t QuadrupleBelowBits = 21;
constexpr size_t SlotsBetweenStopChecks = 1 << 15;

}  // namespace

void VisitedSet::Clear() {
  _sizeBits = InitialSizeBits;
  _slots.assign(size_t{1} << _sizeBits, 0);
  _count = 0;
}

void VisitedSet::Grow(const std::stop_token& stop) {
  _sizeBits += _sizeBits < QuadrupleBelowBits ? 2 : 1;
  const size_t size = size_t{1} << _sizeBits;
  _slots.swap(_outgrown);
  _slots.clear();
  _slots.reserve(size);
  while (_slots.size() < size) {
    if (stop.stop_requested()) return;
    _slots.resize(std::min(size, _slots.size() + SlotsBetweenStopChecks));
  }
  for (size_t i = 0; i < _outgrown.size(); ++i) {
    if (i % SlotsBetweenStopChecks == 0 && stop.stop_requested()) return;
    if (_outgrown[i] != 0) Find(_outgrown[i]) = _outgrown[i];
  }
}

}  // namespace plumbay
