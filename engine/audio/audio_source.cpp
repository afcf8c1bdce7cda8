#include "engine/audio/audio_source.h"

#include "engine/scene/frame_time.h"

namespace plumbay {

void AudioSource::SetClip(Ref<AudioClip> clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioSource::Play(float delaySeconds) {
  Stop();
  _isPlaying = IsActiveAndEnabled();
  _isDelayed = delaySeconds > 0;
  _position = 0;
  _positionTime = Time::RealNow() + std::max(delaySeconds, 0.0f);
  UpdateVoice();
}

void AudioSource::Stop() {
  _isPlaying = false;
  _voice.reset();
}

void AudioSource::OnUpdate() {
  const double now = Time::RealNow();
  if (!_isPlaying || now < _positionTime) return;
  // A delay ends between two frames; skipping what lies before this one would clip the attack.
  if (!std::exchange(_isDelayed, false)) _position += (now - _positionTime) * _pitch;
  _positionTime = now;
  if (HasEnded()) Stop();
  UpdateVoice();
}

// The device has the last word, because it runs a little behind the frames.
bool AudioSource::HasEnded() const {
  if (_voice && !_loops) return !_voice->IsPlaying();
  return !_clip || (!_loops && _position >= _clip->Length());
}

void AudioSource::UpdateVoice() {
  const bool hasBegun = _isPlaying && !_isDelayed && _clip && _clip->Length() > 0;
  if (!hasBegun || _isMuted || _volume == 0) {
    _voice.reset();
  } else if (_voice) {
    _voice->Set(_volume, _pitch, _loops);
  } else if (!HasEnded()) {
    _voice = AudioOutput::NewVoice(*_clip);
    if (!_voice) return;
    _voice->Set(_volume, _pitch, _loops);
    _voice->Start(std::fmod(_position, _clip->Length()));
  }
}

}  // namespace plumbay
