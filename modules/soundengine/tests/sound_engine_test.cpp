/*
 * Drives the mixer, the music controller and the PlaybackController functions through time and
 * checks what can be heard. Tests tell clips apart by volume, so the list from Heard() shows what
 * is sounding, while _completions counts finished callbacks. Earlier tests use the fixture's own
 * mixer and music objects, later ones go through settings and free functions, and the last
 * measures recorded output of the shipped assets.
 */
#include "engine/assets/assets.h"
#include "modules/soundengine/music_controller.h"
#include "modules/soundengine/playback_controller.h"
#include "modules/soundengine/register_types.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using namespace testing;
using namespace PlaybackController;
using enum SwitchPlaylistsTransitionType;

class SoundEngineTest : public EngineTest {
 protected:
  // Half a second long, and known by its volume.
  AudioClipModel Clip(float volume = 1) { return {.Clip = &_clip, .VolumeFactor = volume}; }
  MusicPlaylist Playlist(std::string id, float volume) {
    return {.Id = std::move(id), .AudioClipModels = {Clip(volume)}};
  }
  Action Count() {
    return [this] { ++_completions; };
  }

  static std::vector<float> Heard() {
    std::vector<float> volumes;
    for (const Ref<AudioSource>& source : Scene::FindComponents<AudioSource>()) {
      if (source->IsPlaying() && !source->IsMuted()) volumes.push_back(source->Volume());
    }
    return volumes;
  }

  // 4000 mono samples at 8000 a second last 0.5 s, and the waits in the tests are built on that.
  // Clip() hands out this member's address, so it is declared before the mixer and destroyed after
  // it.
  AudioClip _clip{std::vector<int16_t>(4000, 1000), 1, 8000};
  Ref<BaseMixerController> _mixer = SceneObject::Create("Mixer")->AddComponent<BaseMixerController>();
  BaseMusicController _music{_mixer, false};
  int _completions = 0;
};

TEST_F(SoundEngineTest, ADelayedSoundCountsAtOnceAndCompletesAfterItsClip) {
  _mixer->Play("a", Clip(), {.FirstPlayDelaySeconds = 1, .OnPlaySoundFinished = Count()});
  // The clip starts at 1 s and ends at 1.5 s, so the checks at 1.45 s and 1.55 s fall on either
  // side of its end.
  RunFor(1.45);
  EXPECT_EQ(_mixer->GetPlayingSounds("a"), 1);
  EXPECT_EQ(_completions, 0);
  RunFor(0.1);
  EXPECT_EQ(_mixer->GetPlayingSounds("a"), 0);
  EXPECT_EQ(_completions, 1);
}

TEST_F(SoundEngineTest, FiveSoundsAtOnceLeaveFiveReusableSources) {
  for (int burst = 0; burst < 2; ++burst) {
    for (int i = 0; i < 5; ++i) _mixer->Play("a", Clip());
    EXPECT_THAT(Heard(), SizeIs(5));
    RunFor(1);
  }
  EXPECT_THAT(Scene::FindComponents<AudioSource>(), SizeIs(5));
}

TEST_F(SoundEngineTest, TheRoutinesOfAStoppedSoundLeaveItsSourceAlone) {
  _mixer->Play("a", Clip(), {.OnPlaySoundFinished = Count(), .FadeInDurationSeconds = 1});
  RunFor(0.1);
  // The 0.2 s fade-out has just begun when StopLast ends the sound, so the 0.7 clip can take over
  // its source while the old sound's fades and completion would still be due. The 0.4 s wait
  // reaches the old clip's end but not the new one's.
  _mixer->StopAll("a", 0.2f, {});
  _mixer->StopLast("a");
  _mixer->Play("a", Clip(0.7f));
  RunFor(0.4);
  EXPECT_THAT(Heard(), ElementsAre(0.7f));
  RunFor(1);
  EXPECT_EQ(_completions, 0);

  // A source that had been pooled twice would be lent to both.
  _mixer->Play("b", Clip(0.1f));
  _mixer->Play("c", Clip(0.2f));
  EXPECT_THAT(Heard(), UnorderedElementsAre(0.1f, 0.2f));
}

TEST_F(SoundEngineTest, LoopsPlayUntilTheyAreStoppedOrFadedOut) {
  for (const float volume : {0.4f, 0.8f, 1.0f}) _mixer->Play("a", Clip(volume), {.RepeatTime = 0});
  RunFor(2);
  _mixer->StopLast("a");
  // StopLast has taken the 1.0 loop, so 0.4 and 0.8 fade over one second and stand at 0.2 and 0.4
  // halfway. Count runs once for each of them.
  _mixer->StopAll("a", 1, Count());
  RunFor(0.5);
  EXPECT_THAT(Heard(), ElementsAre(FloatNear(0.2f, 0.02f), FloatNear(0.4f, 0.02f)));
  RunFor(0.6);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(_completions, 2);
}

TEST_F(SoundEngineTest, PlaylistsRepeatInOrderOrWithEveryClipMoved) {
  const auto firstFive = [this](const MusicPlaylist& playlist) {
    std::vector<float> volumes;
    _music.PlayPlaylist(playlist);
    RunFor(0.2);
    for (int i = 0; i < 5; ++i, RunFor(0.5)) volumes.push_back(Heard().at(0));
    return volumes;
  };
  EXPECT_THAT(firstFive({.Id = "m", .AudioClipModels = {Clip(0.1f), Clip(0.2f), Clip(0.3f)}}),
              ElementsAre(0.1f, 0.2f, 0.3f, 0.1f, 0.2f));
  // Two clips have a single order in which both have moved, so each round swaps them: 0.2 0.1,
  // then 0.1 0.2, then 0.2 again.
  EXPECT_THAT(firstFive({.Id = "m", .ShuffleClips = true, .AudioClipModels = {Clip(0.1f), Clip(0.2f)}}),
              ElementsAre(0.2f, 0.1f, 0.1f, 0.2f, 0.2f));
  _music.PlayPlaylist({.Id = "empty"});
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SoundEngineTest, TheLatestPlaylistRequestWins) {
  _music.PlayPlaylist(Playlist("a", 0.1f), FadeInFadeOut, 0, 5);
  EXPECT_THAT(Heard(), ElementsAre(0.1f)) << "with nothing to fade out, there is nothing to wait for";

  _music.PlayPlaylist(Playlist("b", 0.2f), FadeInFadeOut, 0, 0.3f);
  RunFor(0.1);
  // "b" is still waiting for "a" to fade when "c" takes its place, so "b" is never heard. "a" is
  // 0.1 s into a 0.3 s fade, hence below 0.1.
  _music.PlayPlaylist(Playlist("c", 0.3f), FadeInFadeOut, 0, 0.3f);
  EXPECT_THAT(Heard(), ElementsAre(Lt(0.1f)));
  RunFor(0.3);
  EXPECT_THAT(Heard(), ElementsAre(0.3f));

  // The clip ends long before its fade would.
  _music.PlayPlaylist(Playlist("d", 0.4f), FadeInFadeOut, 0, 5);
  RunFor(0.6);
  EXPECT_THAT(Heard(), ElementsAre(0.4f));

  _music.PlayPlaylist(Playlist("e", 0.5f), FadeInFadeOut, 0, 0.2f);
  _music.PlayPlaylist(Playlist("f", 0.6f), Crossfade, 0, 0.2f);
  EXPECT_THAT(Heard(), SizeIs(2));
  RunFor(2);
  EXPECT_THAT(Heard(), ElementsAre(0.6f));
}

TEST_F(SoundEngineTest, TheHighestPriorityDefinesASoundAndItsLimit) {
  SoundEngineSettings usual, special;
  usual.SoundsModels = {{"a", 1.5f, {Clip(0.1f)}}, {"silent"}};
  special.SoundsModels = {{"a", 0, {Clip(0.9f)}}};
  special.Priority = 200;
  AddSettings(&special);
  AddSettings(&usual);
  PlaySound("a");
  RemoveSettings(&special);
  // The sound already started from special plays on at 0.9. Of these four requests one is heard:
  // the second "a" is held back by the limit in usual, "silent" has no clips and "unknown" has no
  // entry. The refused ones never run Count.
  for (const char* id : {"a", "a", "silent", "unknown"}) PlaySound(id, 0, 1, Count());
  EXPECT_THAT(Heard(), ElementsAre(0.9f, 0.1f));
  RunFor(1);
  EXPECT_EQ(_completions, 1);
}

TEST_F(SoundEngineTest, SoundsAreMutedAndStoppedApartFromMusic) {
  SoundEngineSettings settings;
  settings.SoundsModels = {{"a", 0, {Clip(0.1f)}}};
  settings.Playlists = {Playlist("m", 0.9f)};
  AddSettings(&settings);
  std::vector<bool> changes;
  const Connection listening = OnSoundMuteChanged().Connect([&](bool mute) { changes.push_back(mute); });
  PlayPlaylist("m");
  PlaySound("a");

  // Reasons act as a set: one removal clears the doubled "setting", and "advert" alone keeps
  // sounds muted. A sound started while muted still plays, so unmuting reveals two sounds beside
  // the music.
  for (const char* reason : {"setting", "setting", "advert"}) AddSoundMuteReason(reason);
  PlaySound("a");
  for (const char* reason : {"setting", "never held"}) RemoveSoundMuteReason(reason);
  EXPECT_THAT(Heard(), ElementsAre(0.9f));
  RemoveSoundMuteReason("advert");
  EXPECT_THAT(Heard(), SizeIs(3));
  EXPECT_THAT(changes, ElementsAre(true, false));

  StopAllSounds();
  EXPECT_THAT(Heard(), ElementsAre(0.9f));
  AddMusicMuteReason("setting");
  RunFor(1.2);
  EXPECT_THAT(Heard(), IsEmpty());
}

float Loudest(const std::vector<float>& mix) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

TEST_F(SoundEngineTest, EveryShippedSoundIsHeardAndNoneClipsEvenOverTheWin) {
  RegisterSoundEngineTypes();
  AudioOutput::UseRecording();
  AddSettings(Assets::Load<SoundEngineSettings>("settings/sounds"));
  for (const char* id : {"ButtonClick", "Win", "rate_us_click"}) {
    PlaySound(id);
    ASSERT_TRUE(RunUntil([id] { return GetPlayingSounds(id) == 0; }, 4));
    EXPECT_THAT(Loudest(AudioOutput::TakeRecording()), AllOf(Gt(0.1f), Lt(0.7f))) << id;
  }

  // Buttons on the win screen are tapped while the fanfare plays, as fast as the clicks may pile up.
  const Ref<AudioClip> win = Assets::Load<AudioClip>("sounds/win");
  const auto loudestAt =
      std::ranges::max_element(win->Samples(), {}, [](int16_t sample) { return std::abs(sample); });
  PlaySound("Win");
  // The loudest sample's index over the sample rate is its time in the clip: 22050 at 44100 a
  // second is 0.5 s. The cast keeps the fraction, and one frame less starts the clicks just before
  // the peak.
  RunFor(static_cast<double>(loudestAt - win->Samples().begin()) / win->SampleRate() - FrameSeconds);
  for (int i = 0; i < 3; ++i) PlaySound("ButtonClick");
  ASSERT_TRUE(RunUntil([] { return GetPlayingSounds("Win") == 0; }, 4));
  EXPECT_LT(Loudest(AudioOutput::TakeRecording()), 1.0f);
}

}  // namespace
}  // namespace plumbay
