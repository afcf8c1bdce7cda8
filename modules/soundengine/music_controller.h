// Plays one playlist at a time, without end. When switches overlap, the latest request wins.
#pragma once

#include "modules/soundengine/mixer_controller.h"
#include "modules/soundengine/playlist_playback.h"

namespace plumbay {

enum class SwitchPlaylistsTransitionType { Instant, Crossfade, FadeInFadeOut };

class BaseMusicController : public virtual Tracked {
 public:
  BaseMusicController(Ref<BaseMixerController> mixer, bool mute) : _mixer(std::move(mixer)), _mute(mute) {}

  void UpdateMute(bool mute);
  // Every clip of the playlist fades in, not just the first. An instant switch has no fades.
  void PlayPlaylist(const MusicPlaylist& playlist,
                    SwitchPlaylistsTransitionType transition = SwitchPlaylistsTransitionType::Instant,
                    float fadeInDurationSeconds = 0, float fadeOutDurationSeconds = 0);
  // Also ends what is fading out, and drops a playlist that waits for it.
  void StopCurrentMusicPlaylist();

 private:
  struct Request : Tracked {
    Request(const MusicPlaylist& playlist, float fadeIn)
        : id(playlist.Id), clips(playlist), fadeInSeconds(fadeIn) {}

    std::string id;
    PlaylistPlayback clips;
    float fadeInSeconds;
  };

  void Start(std::unique_ptr<Request> request);
  void PlayNextClip();
  void FadeOutCurrentMusicPlaylist(float seconds);
  void StartPendingIfSilent();

  Ref<BaseMixerController> _mixer;
  bool _mute;
  std::unique_ptr<Request> _current;
  std::unique_ptr<Request> _pending;
  std::vector<std::string> _fadingIds;
};

}  // namespace plumbay
