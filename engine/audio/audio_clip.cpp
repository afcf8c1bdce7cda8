/*
 * Turns WAV files into 16-bit samples and samples back into WAV files. Loading checks the headers
 * and finds where the samples lie, but leaves them in the file; the first call of Samples copies
 * them out and drops the file. Both constructors apply the same layout check and cut off an
 * incomplete last frame, so the sample count is a multiple of the channels.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <span>

namespace plumbay {
namespace {

using ByteSpan = std::span<const uint8_t>;

constexpr size_t FileHeaderSize = 12;
constexpr size_t ChunkHeaderSize = 8;
constexpr uint32_t FormatSize = 16;
constexpr uint32_t IntegerSamples = 1;
constexpr uint32_t BytesPerSample = 2;
constexpr int MaxSampleRate = 384000;

// NumberAt, HasTag and FindChunk all read through this check, so a file that ends early throws
// here.
ByteSpan Slice(ByteSpan bytes, size_t offset, size_t size) {
  if (offset + size > bytes.size()) throw std::runtime_error("the WAV file is cut short");
  return bytes.subspan(offset, size);
}

// The lowest byte comes first: 0x22, 0x56 gives 0x5622, which is 22050. The result has room for
// four bytes at most.
uint32_t NumberAt(ByteSpan bytes, size_t offset, size_t size) {
  uint32_t number = 0;
  for (int shift = 0; const uint32_t byte : Slice(bytes, offset, size)) {
    number |= byte << std::exchange(shift, shift + 8);
  }
  return number;
}

bool HasTag(ByteSpan bytes, size_t offset, std::string_view tag) {
  return std::ranges::equal(Slice(bytes, offset, tag.size()), tag);
}

// The loop has no end of its own: if the chunk is missing, reading the next header runs past the
// file and throws. A chunk that is found must also fit whole.
ByteSpan FindChunk(ByteSpan file, std::string_view tag) {
  for (size_t offset = FileHeaderSize;;) {
    const size_t size = NumberAt(file, offset + tag.size(), 4);
    if (HasTag(file, offset, tag)) return Slice(file, offset + ChunkHeaderSize, size);
    // A chunk of one byte at offset 12 takes 8 + 1 + 1 bytes, so the next is looked for at 22.
    offset += ChunkHeaderSize + size + size % 2;  // Chunks start at even offsets.
  }
}

// Zero must be refused for both, because Length divides by them. A rate from a file that is too
// large for an int arrives negative and fails here too.
void CheckLayout(int channels, int sampleRate) {
  if (channels != 1 && channels != 2) throw std::runtime_error("a clip has one or two channels");
  if (sampleRate <= 0 || sampleRate > MaxSampleRate) throw std::runtime_error("impossible sample rate");
}

}  // namespace

AudioClip::AudioClip(std::vector<int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {
  // Has to come before the remainder below, which would divide by zero for a clip without
  // channels.
  CheckLayout(channels, sampleRate);
  // Five stereo samples become four, dropping the left one that has no partner.
  _samples.resize(_samples.size() - _samples.size() % channels);
  _sampleCount = _samples.size();
}

AudioClip::AudioClip(std::variant<Bytes, MappedFile> file, size_t samplesAt, size_t sampleCount, int channels,
                     int sampleRate)
    : _file(std::move(file)), _samplesAt(samplesAt), _channels(channels), _sampleRate(sampleRate) {
  CheckLayout(channels, sampleRate);
  _sampleCount = sampleCount - sampleCount % channels;
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::variant<Bytes, MappedFile> source) {
  const ByteSpan file = ViewOf(source);
  if (!HasTag(file, 0, "RIFF") || !HasTag(file, 8, "WAVE")) throw std::runtime_error("not a WAV file");
  const ByteSpan format = FindChunk(file, "fmt ");
  const uint32_t encoding = NumberAt(format, 0, 2), channels = NumberAt(format, 2, 2);
  const uint32_t sampleRate = NumberAt(format, 4, 4), bitsPerSample = NumberAt(format, 14, 2);
  if (encoding != IntegerSamples || bitsPerSample != 8 * BytesPerSample) {
    throw std::runtime_error("only WAV files of 16-bit samples can be played");
  }
  const ByteSpan data = FindChunk(file, "data");
  // Kept as an offset rather than a pointer, so it does not depend on where the bytes are held
  // once the clip owns them.
  const size_t samplesAt = static_cast<size_t>(data.data() - file.data());
  // Until the clip is first played, only its header has been read.
  if (const auto* mapped = std::get_if<MappedFile>(&source)) mapped->ReleasePages();
  // The constructor is private, which keeps std::make_unique from calling it.
  return std::unique_ptr<AudioClip>(new AudioClip(std::move(source), samplesAt, data.size() / BytesPerSample,
                                                  static_cast<int>(channels), static_cast<int>(sampleRate)));
}

const std::vector<int16_t>& AudioClip::Samples() const {
  const ByteSpan file = ViewOf(_file);
  // No file means that the samples were given to the constructor or have been read out already.
  if (file.empty()) return _samples;
  // Little-endian, read without a check per sample: the file's chunks were checked when it loaded.
  const uint8_t* data = file.data() + _samplesAt;
  _samples.resize(_sampleCount);
  for (size_t i = 0; i < _sampleCount; ++i) {
    // The bytes 0xFE, 0xFF combine to 0xFFFE, which the cast turns into -2.
    _samples[i] = static_cast<int16_t>(data[i * BytesPerSample] | data[i * BytesPerSample + 1] << 8);
  }
  // Also marks the samples as read out, so later calls return at the top.
  _file = Bytes();
  return _samples;
}

Bytes AudioClip::ToWav() const {
  Bytes file;
  const auto putText = [&](std::string_view text) {
    for (const char letter : text) file.push_back(letter);
  };
  const auto put = [&](size_t number, size_t size) {
    for (size_t i = 0; i < size; ++i) file.push_back(static_cast<uint8_t>(number >> 8 * i));
  };
  const size_t dataSize = _samples.size() * BytesPerSample;
  const size_t bytesPerFrame = size_t{BytesPerSample} * _channels;

  putText("RIFF");
  // The size leaves out the tag and the size field themselves: four samples are 8 bytes of data,
  // which gives 44 here in a file of 52.
  put(FileHeaderSize + ChunkHeaderSize + FormatSize + dataSize, 4);
  putText("WAVEfmt ");
  put(FormatSize, 4);
  put(IntegerSamples, 2);
  put(_channels, 2);
  put(_sampleRate, 4);
  put(_sampleRate * bytesPerFrame, 4);
  put(bytesPerFrame, 2);
  put(size_t{8} * BytesPerSample, 2);
  putText("data");
  // Samples of two bytes make an even size, so no padding byte has to follow.
  put(dataSize, 4);
  for (const int16_t sample : _samples) put(static_cast<uint16_t>(sample), BytesPerSample);
  return file;
}

}  // namespace plumbay
