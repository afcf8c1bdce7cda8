// The way in to the sound engine: sounds and playlists by id, and named reasons to be silent. An id that no
// settings know plays nothing, and its completion is not called.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "modules/soundengine/sound_settings.h"

namespace plumbay::PlaybackController {

void AddSettings(const Ref<SoundEngineSettings>& settings);
void RemoveSettings(const Ref<SoundEngineSettings>& settings);

// A `repeatTime` of 0 loops until the sound is stopped; any other plays it once.
void PlaySound(std::string_view id, float firstPlayDelaySeconds = 0, uint32_t repeatTime = 1,
               Action onPlaySoundFinished = {});
void StopLastSound(std::string_view id);
void StopAllSounds(std::string_view id);
// Music plays on.
void StopAllSounds();
// Those waiting for their start count too.
int GetPlayingSounds(std::string_view id);

void PlayPlaylist(std::string_view id);
void StopCurrentMusicPlaylist();

// A category is muted while at least one reason is held. Holding one twice is holding it once.
bool SoundMute();
void AddSoundMuteReason(std::string_view reason);
void RemoveSoundMuteReason(std::string_view reason);
Event<bool>& OnSoundMuteChanged();

bool MusicMute();
void AddMusicMuteReason(std::string_view reason);
void RemoveMusicMuteReason(std::string_view reason);
Event<bool>& OnMusicMuteChanged();

}  // namespace plumbay::PlaybackController
