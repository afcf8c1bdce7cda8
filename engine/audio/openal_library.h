// OpenAL, opened when the first sound is played rather than with the program: it brings some twenty-five
// libraries of its own (the sound servers' clients and the codecs they link), whose loading would otherwise
// hold up the first picture and stay in memory through a start that plays nothing. The fields are named after
// the library's functions, less their prefix. Private to this library.
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace plumbay {

struct OpenAlLibrary {
  // The soname of OpenAL 1.
  static constexpr const char* Soname = "libopenal.so.1";

  decltype(&alcOpenDevice) OpenDevice;
  decltype(&alcLoopbackOpenDeviceSOFT) LoopbackOpenDeviceSOFT;
  decltype(&alcCloseDevice) CloseDevice;
  decltype(&alcCreateContext) CreateContext;
  decltype(&alcDestroyContext) DestroyContext;
  decltype(&alcMakeContextCurrent) MakeContextCurrent;
  decltype(&alcGetCurrentContext) GetCurrentContext;
  decltype(&alcGetIntegerv) GetIntegerv;
  decltype(&alcDevicePauseSOFT) DevicePauseSOFT;
  decltype(&alcDeviceResumeSOFT) DeviceResumeSOFT;
  decltype(&alcRenderSamplesSOFT) RenderSamplesSOFT;
  decltype(&alGenBuffers) GenBuffers;
  decltype(&alDeleteBuffers) DeleteBuffers;
  decltype(&alBufferData) BufferData;
  decltype(&alGenSources) GenSources;
  decltype(&alDeleteSources) DeleteSources;
  decltype(&alSourcei) Sourcei;
  decltype(&alSourcef) Sourcef;
  decltype(&alSourcePlay) SourcePlay;
  decltype(&alGetSourcei) GetSourcei;
};

// Opens the library on the first call, from any thread; null if it or one of its functions is missing.
const OpenAlLibrary* OpenAl();

}  // namespace plumbay
