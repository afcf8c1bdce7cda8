// Watches an exchange for a server that goes quiet, for callers that look once a frame: no first byte of the
// answer within one limit (the server has timed out), or no new byte within the other (the download has
// stalled, as the client sees it). Seconds of game time; a limit of 0 is none. With only the second limit, a
// server that never answers runs into it; with only the first, nothing is watched after the first byte.
#pragma once

#include <cstdint>

namespace plumbay {

class StallWatch {
 public:
  enum class Verdict { Fine, NoFirstByte, Stalled };

  StallWatch(float firstByteSeconds, float stallSeconds, double now)
      : _firstByteSeconds(firstByteSeconds), _stallSeconds(stallSeconds), _since(now) {}

  // Nothing is left to watch: no limit applies, or none any more.
  bool IsOver() const { return _stallSeconds <= 0 && (_firstByteSeconds <= 0 || _bytes > 0); }

  // With the bytes of the answer received so far.
  Verdict Check(uint64_t receivedBytes, double now);

 private:
  float _firstByteSeconds;
  float _stallSeconds;
  uint64_t _bytes = 0;
  double _since;  // When the bytes last grew, or the exchange began.
};

}  // namespace plumbay
