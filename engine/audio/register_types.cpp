/*
 * Registers the audio types and the loader that turns .wav assets into clips.
 */
#include "engine/audio/register_types.h"

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_source.h"

namespace plumbay {

void RegisterAudioTypes() {
  RegisterTypes<AudioClip, AudioSource>();
  RegisterAssetLoader(
      ".wav",
      [](AssetFile file) {
        // The file is moved in, because the clip keeps it until its samples are needed.
        if (file.mapped) return AudioClip::FromWav(std::move(*file.mapped));
        return AudioClip::FromWav(std::move(file.bytes));
      },
      LoaderKeeps::File);
}

}  // namespace plumbay
