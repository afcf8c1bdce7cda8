// Plays one clip at a time, in real time. It keeps its own place in the clip and takes a voice of the device
// only while it can be heard, so it starts and ends alike when muted, and without any device.
#pragma once

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace plumbay {

class AudioSource : public Component {
 public:
  const Ref<AudioClip>& Clip() const { return _clip; }
  // Stops what is playing.
  void SetClip(Ref<AudioClip> clip);
  void SetLoop(bool loop) { Set(_loops, loop); }
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch) { Set(_pitch, std::max(pitch, MinPitch)); }
  float Volume() const { return _volume; }
  void SetVolume(float volume) { Set(_volume, Clamp01(volume)); }
  bool IsMuted() const { return _isMuted; }
  void SetMute(bool mute) { Set(_isMuted, mute); }

  // From the start of the clip.
  void Play(float delaySeconds = 0);
  void Stop();
  // Also during the delay.
  bool IsPlaying() const { return _isPlaying; }

 private:
  static constexpr float MinPitch = 0.01f;

  void OnUpdate() override;
  void OnDisabled() override { Stop(); }

  template <class T>
  void Set(T& field, T value) {
    field = value;
    UpdateVoice();
  }
  bool HasEnded() const;
  void UpdateVoice();

  Ref<AudioClip> _clip;
  bool _loops = false;
  float _pitch = 1;
  float _volume = 1;
  bool _isMuted = false;

  bool _isPlaying = false;
  bool _isDelayed = false;
  double _position = 0;      // Seconds into the clip.
  double _positionTime = 0;  // The real time at which it is there; in the future during the delay.
  std::unique_ptr<Voice> _voice;
};

}  // namespace plumbay
