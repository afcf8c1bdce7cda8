/*
 * Registers the audio types, then the settings asset that lists sounds and playlists.
 */
#include "modules/soundengine/register_types.h"

#include "engine/audio/register_types.h"
#include "modules/soundengine/sound_settings.h"

namespace plumbay {

void RegisterSoundEngineTypes() {
  RegisterAudioTypes();
  RegisterTypes<SoundEngineSettings>();
}

}  // namespace plumbay
