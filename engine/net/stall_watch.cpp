/*
 * Judges a server's silence by how long the byte count has stayed the same.
 */
#include "engine/net/stall_watch.h"

namespace plumbay {

StallWatch::Verdict StallWatch::Check(uint64_t receivedBytes, double now) {
  if (receivedBytes != _bytes) {
    _bytes = receivedBytes;
    _since = now;
    return Verdict::Fine;
  }
  const double quiet = now - _since;
  // While no byte has come, a set first limit hides the stall limit.
  if (_bytes == 0 && _firstByteSeconds > 0)
    return quiet >= _firstByteSeconds ? Verdict::NoFirstByte : Verdict::Fine;
  return _stallSeconds > 0 && quiet >= _stallSeconds ? Verdict::Stalled : Verdict::Fine;
}

}  // namespace plumbay
