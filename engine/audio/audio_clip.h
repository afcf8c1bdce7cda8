// A sound, whole in memory. Loaded from WAV files of 16-bit samples, mono or stereo.
#pragma once

#include <cstdint>

#include "engine/assets/asset.h"
#include "engine/base/files.h"

namespace plumbay {

class AudioClip : public Asset {
 public:
  // Stereo samples alternate, the left first. Throws if the numbers make no sense.
  AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);
  // Throws if the file is damaged or in another format.
  static std::unique_ptr<AudioClip> FromWav(const Bytes& file);
  Bytes ToWav() const;

  const std::vector<int16_t>& Samples() const { return _samples; }
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  double Length() const {
    return static_cast<double>(_samples.size()) / _channels / _sampleRate;
  }  // Seconds.

 private:
  std::vector<int16_t> _samples;
  int _channels;
  int _sampleRate;
};

}  // namespace plumbay
