// A sound, whole in memory. Loaded from WAV files of 16-bit samples, mono or stereo.
#pragma once

#include <cstdint>
#include <variant>

#include "engine/assets/asset.h"
#include "engine/base/files.h"
#include "engine/base/mapped_file.h"

namespace plumbay {

class AudioClip : public Asset {
 public:
  // Stereo samples alternate, the left first. Throws if the numbers make no sense.
  AudioClip(std::vector<int16_t> samples, int channels, int sampleRate);
  // Throws if the file is damaged or in another format. The samples are read out of it when first asked for:
  // the game loads its clips with its first scene, which the splash waits for, and plays them much later. A
  // mapped file takes memory only for the pages read until then.
  static std::unique_ptr<AudioClip> FromWav(std::variant<Bytes, MappedFile> file);
  Bytes ToWav() const;

  const std::vector<int16_t>& Samples() const;
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  double Length() const { return static_cast<double>(_sampleCount) / _channels / _sampleRate; }  // Seconds.

 private:
  AudioClip(std::variant<Bytes, MappedFile> file, size_t samplesAt, size_t sampleCount, int channels,
            int sampleRate);

  mutable std::vector<int16_t> _samples;
  mutable std::variant<Bytes, MappedFile> _file;  // Until the samples are read out of it.
  size_t _samplesAt = 0;
  size_t _sampleCount;
  int _channels;
  int _sampleRate;
};

}  // namespace plumbay
