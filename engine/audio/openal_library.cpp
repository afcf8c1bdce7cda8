/*
 * Gathers the OpenAL functions for devices, buffers and sources into one table of pointers, looked
 * up by name. In the library, device and context functions start with alc and the others with al.
 */
#include "engine/audio/openal_library.h"

#include "engine/base/system_library.h"

namespace plumbay {
namespace {

// One missing name makes the whole table fail, the SOFT extensions included: a library without
// loopback rendering or pausing is not used for plain playback either. Each name must be paired
// with its own field, since the field's type is taken from that function's declaration.
bool Fill(const SystemLibrary& library, OpenAlLibrary& al) {
  return library.Find("alcOpenDevice", al.OpenDevice) &&
         library.Find("alcLoopbackOpenDeviceSOFT", al.LoopbackOpenDeviceSOFT) &&
         library.Find("alcCloseDevice", al.CloseDevice) &&
         library.Find("alcCreateContext", al.CreateContext) &&
         library.Find("alcDestroyContext", al.DestroyContext) &&
         library.Find("alcMakeContextCurrent", al.MakeContextCurrent) &&
         library.Find("alcGetCurrentContext", al.GetCurrentContext) &&
         library.Find("alcGetIntegerv", al.GetIntegerv) &&
         library.Find("alcDevicePauseSOFT", al.DevicePauseSOFT) &&
         library.Find("alcDeviceResumeSOFT", al.DeviceResumeSOFT) &&
         library.Find("alcRenderSamplesSOFT", al.RenderSamplesSOFT) &&
         library.Find("alGenBuffers", al.GenBuffers) && library.Find("alDeleteBuffers", al.DeleteBuffers) &&
         library.Find("alBufferData", al.BufferData) && library.Find("alGenSources", al.GenSources) &&
         library.Find("alDeleteSources", al.DeleteSources) && library.Find("alSourcei", al.Sourcei) &&
         library.Find("alSourcef", al.Sourcef) && library.Find("alSourcePlay", al.SourcePlay) &&
         library.Find("alGetSourcei", al.GetSourcei);
}

}  // namespace

const OpenAlLibrary* OpenAl() { return OpenSystemLibrary<OpenAlLibrary, Fill>(); }

}  // namespace plumbay
