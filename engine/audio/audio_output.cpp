/*
 * Plays clips through OpenAL, either on the speakers or on a loopback device that mixes into
 * memory. Output holds the chosen target and the device, which it opens when a voice is first
 * asked for. Each Voice owns one source and one buffer and shares ownership of the device, so the
 * number of owners tells whether any voice is left. At the end of a frame Output collects the
 * recording and, after two seconds without voices, lets the device rest.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/openal_library.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/frame_time.h"

namespace plumbay {

class AudioDevice {
 public:
  // Takes the device over. Null if it is, or if it cannot be used.
  static std::shared_ptr<AudioDevice> Adopt(const OpenAlLibrary& al, ALCdevice* device,
                                            const ALCint* attributes) {
    if (!device) return nullptr;
    auto adopted = std::make_shared<AudioDevice>(al);
    // Owned before the context is attempted, so that the device is closed again if a later step
    // fails.
    adopted->_device.reset(device);
    adopted->_context.reset(al.CreateContext(device, attributes));
    return adopted->_context && al.MakeContextCurrent(adopted->_context.get()) ? adopted : nullptr;
  }

  explicit AudioDevice(const OpenAlLibrary& al) : Al(al), _device(nullptr, {&al}), _context(nullptr, {&al}) {}

  ALCdevice* Handle() const { return _device.get(); }
  bool IsConnected() const {
    // Starts as true, so a query that writes no answer does not count as unplugged.
    ALCint connected = ALC_TRUE;
    Al.GetIntegerv(Handle(), ALC_CONNECTED, 1, &connected);
    return connected;
  }

  const OpenAlLibrary& Al;

 private:
  struct Close {
    const OpenAlLibrary* al;
    void operator()(ALCdevice* device) const { al->CloseDevice(device); }
    void operator()(ALCcontext* context) const {
      // OpenAL does not destroy a context that is current, so it is released first.
      if (al->GetCurrentContext() == context) al->MakeContextCurrent(nullptr);
      al->DestroyContext(context);
    }
  };

  // Members are destroyed in reverse order: the context has to go before its device, which OpenAL
  // will not close while a context remains.
  std::unique_ptr<ALCdevice, Close> _device;
  std::unique_ptr<ALCcontext, Close> _context;
};

namespace {

// Long enough for the sound server to play out what it has been given.
constexpr double SilenceBeforeRestSeconds = 2;

class Output : public Tracked {
 public:
  enum class Target { Nowhere, Speakers, Recording };

  Output() { FrameLoop::On(Phase::End).Add(this, &Output::EndFrame); }

  std::shared_ptr<AudioDevice> Wake() {
    // Headphones may have been unplugged since the last sound.
    if (_device && !HasVoices() && !_device->IsConnected()) _device.reset();
    if (!_device) Open();
    if (!_device) return nullptr;
    // Only a device for the speakers is ever paused, so only that one is resumed; a recording
    // rests simply by not being rendered.
    if (!std::exchange(isMixing, true) && target == Target::Speakers) {
      _device->Al.DeviceResumeSOFT(_device->Handle());
    }
    _lastSound = Time::RealNow();
    return _device;
  }

  Target target = Target::Nowhere;
  bool isMixing = false;
  std::vector<float> recording;

 private:
  // Output holds one share and each voice another, so two voices make a count of three. Without a
  // device the count is zero.
  bool HasVoices() const { return _device.use_count() > 1; }

  // A failure sets the target to Nowhere, so the warning is logged once and later sounds return at
  // the top, until a target is chosen again.
  void Open() {
    if (target == Target::Nowhere) return;
    const OpenAlLibrary* al = OpenAl();
    if (al && target == Target::Speakers) {
      _device = AudioDevice::Adopt(*al, al->OpenDevice(nullptr), nullptr);
    } else if (al) {
      // Pairs of name and value, ended by a zero. A loopback device renders in exactly this
      // format, so it must match the mono floats that Record makes room for.
      const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_MONO_SOFT,  //
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,  //
                               ALC_FREQUENCY,
                               AudioOutput::RecordingRate,
                               0};
      _device = AudioDevice::Adopt(*al, al->LoopbackOpenDeviceSOFT(nullptr), format);
    }
    if (_device) return;
    Log::Warning("There is no sound device; the game runs silent.");
    target = Target::Nowhere;
    // A lost device may have been mixing until now. EndFrame and Record use _device without a null
    // check while this is set.
    isMixing = false;
  }

  void EndFrame() {
    if (target == Target::Recording) Record(Time::RealDelta());
    // Renewed while any voice exists, so the two seconds count from the first frame without one.
    if (HasVoices()) _lastSound = Time::RealNow();
    if (!isMixing || Time::RealNow() - _lastSound < SilenceBeforeRestSeconds) return;
    isMixing = false;
    if (target == Target::Speakers) _device->Al.DevicePauseSOFT(_device->Handle());
  }

  void Record(float seconds) {
    // A frame of 1/60 second takes 800 samples.
    const auto count = static_cast<int>(std::lround(seconds * AudioOutput::RecordingRate));
    const size_t start = recording.size();
    // The new samples start as zeros, so frames in which the device rests are recorded as silence
    // and the recording keeps time.
    recording.resize(start + count);
    if (isMixing && count > 0) _device->Al.RenderSamplesSOFT(_device->Handle(), &recording[start], count);
  }

  std::shared_ptr<AudioDevice> _device;
  double _lastSound = 0;
};

}  // namespace

Voice::Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip) : _device(std::move(device)) {
  const OpenAlLibrary& al = _device->Al;
  al.GenBuffers(1, &_buffer);
  // A clip loaded from a file has its samples read out here if they were not before. OpenAL copies
  // them into the buffer, so the voice does not need the clip afterwards.
  al.BufferData(_buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.Samples().data(),
                static_cast<ALsizei>(clip.Samples().size() * sizeof(int16_t)), clip.SampleRate());
  al.GenSources(1, &_source);
  al.Sourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer));
}

Voice::~Voice() {
  // The source goes first, because OpenAL refuses to delete a buffer that a source still uses. The
  // device is still open, as _device is released only after this body.
  _device->Al.DeleteSources(1, &_source);
  _device->Al.DeleteBuffers(1, &_buffer);
}

void Voice::Set(float volume, float pitch, bool loop) {
  _device->Al.Sourcef(_source, AL_GAIN, volume);
  _device->Al.Sourcef(_source, AL_PITCH, pitch);
  _device->Al.Sourcei(_source, AL_LOOPING, loop);
}

void Voice::Start(double offsetSeconds) {
  _device->Al.Sourcef(_source, AL_SEC_OFFSET, static_cast<float>(offsetSeconds));
  _device->Al.SourcePlay(_source);
}

bool Voice::IsPlaying() const {
  ALint state = AL_STOPPED;
  _device->Al.GetSourcei(_source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void AudioOutput::UseSpeakers() { Global<Output>().target = Output::Target::Speakers; }
void AudioOutput::UseRecording() { Global<Output>().target = Output::Target::Recording; }
std::vector<float> AudioOutput::TakeRecording() { return std::exchange(Global<Output>().recording, {}); }
bool AudioOutput::IsMixing() { return Global<Output>().isMixing; }

std::unique_ptr<Voice> AudioOutput::NewVoice(const AudioClip& clip) {
  std::shared_ptr<AudioDevice> device = Global<Output>().Wake();
  return device ? std::make_unique<Voice>(std::move(device), clip) : nullptr;
}

}  // namespace plumbay
