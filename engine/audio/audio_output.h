// Where sound goes: nowhere, until the host chooses. Sources keep their timing whether or not they are heard.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace plumbay {

class AudioDevice;

// One clip on its way to the device. Destroying it cuts it off.
class Voice {
 public:
  Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Set(float volume, float pitch, bool loop);
  void Start(double offsetSeconds);
  bool IsPlaying() const;

 private:
  std::shared_ptr<AudioDevice> _device;
  unsigned _source = 0;
  unsigned _buffer = 0;
};

namespace AudioOutput {

inline constexpr int RecordingRate = 48000;

// The device is opened for the first audible sound and rests between sounds, so silence costs nothing.
// If there is none, one line is logged and the game runs silent.
void UseSpeakers();
// Mixes into memory instead, in mono and in step with the frames.
void UseRecording();
// What has been mixed since the last call.
std::vector<float> TakeRecording();
// Whether a device is at work.
bool IsMixing();

// For AudioSource. Null when there is nothing to play on.
std::unique_ptr<Voice> NewVoice(const AudioClip& clip);

}  // namespace AudioOutput

}  // namespace plumbay
