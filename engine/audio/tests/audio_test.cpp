/*
 * Plays a half-second tone through an audio source and judges it by its timing and by the recorded
 * mix, then writes a small WAV file, reads it back and damages it. The fixture's helpers run
 * frames until a time has passed or the source stops. Tests that listen choose the recording
 * target first.
 */
#include <numbers>

#include "engine/audio/audio_source.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace plumbay {
namespace {

using namespace testing;

constexpr int Rate = AudioOutput::RecordingRate;

// Peaks at 8000 of 32767, about 0.24 of full scale, well above the 0.05 and 0.1 that the tests
// listen for.
AudioClip Tone(double seconds) {
  std::vector<int16_t> samples(static_cast<size_t>(seconds * Rate));
  for (double phase = 0; int16_t& sample : samples) {
    sample = static_cast<int16_t>(8000 * std::sin(phase += 2 * std::numbers::pi * 440 / Rate));
  }
  return {std::move(samples), 1, Rate};
}

class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() { _source->SetClip(&_clip); }

  // Taking the recording also empties it, so a call whose result is ignored discards what was
  // mixed so far.
  static float LoudestOver(double seconds) {
    RunFor(seconds);
    float loudest = 0;
    for (const float sample : AudioOutput::TakeRecording()) loudest = std::max(loudest, std::abs(sample));
    return loudest;
  }

  // Gives up after ten seconds, so a source that does not stop fails the test instead of hanging
  // it.
  double SecondsUntilItEnds() {
    const double start = Time::RealNow();
    while (_source->IsPlaying() && Time::RealNow() < start + 10) RunFrames();
    return Time::RealNow() - start;
  }

  AudioClip _clip = Tone(0.5);
  Ref<AudioSource> _source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, ADelayedClipIsMixedFromItsStartToItsEnd) {
  AudioOutput::UseRecording();
  // Stops game time, to show that playing follows real time.
  Time::SetScale(0);
  _source->Play(1);
  // One second of delay and half a second of tone.
  EXPECT_NEAR(SecondsUntilItEnds(), 1.5, 0.04);

  const std::vector<float> mix = AudioOutput::TakeRecording();
  const auto isHeard = [](float sample) { return std::abs(sample) > 0.05f; };
  const auto first = std::ranges::find_if(mix, isHeard);
  // The base of a reverse iterator lies one past the sample it found, so the difference below is a
  // length.
  const auto last = std::find_if(mix.rbegin(), mix.rend(), isHeard).base();
  EXPECT_NEAR(static_cast<double>(first - mix.begin()) / Rate, 1, 0.02);
  EXPECT_NEAR(static_cast<double>(last - first) / Rate, 0.5, 0.002);
}

TEST_F(AudioSourceTest, PitchSetsTheLengthWithOrWithoutADevice) {
  _source->SetPitch(2);
  _source->Play();
  // No target has been chosen yet, so the end comes from the source's own clock; in the second run
  // the voice decides it.
  EXPECT_NEAR(SecondsUntilItEnds(), 0.25, 0.04);
  AudioOutput::UseRecording();
  _source->Play();
  EXPECT_NEAR(SecondsUntilItEnds(), 0.25, 0.04);
}

TEST_F(AudioSourceTest, TheDeviceWorksOnlyWhileSomethingCanBeHeard) {
  AudioOutput::UseRecording();
  _source->SetLoop(true);
  _source->SetMute(true);
  _source->Play();
  // Longer than two rounds of the clip, so that still playing afterwards shows the loop at work
  // while muted.
  EXPECT_EQ(LoudestOver(1.2), 0);
  EXPECT_TRUE(_source->IsPlaying());
  EXPECT_FALSE(AudioOutput::IsMixing());

  _source->SetMute(false);
  // Outlasts the two seconds before the device rests, so the tone measured next shows that a held
  // voice keeps it awake.
  LoudestOver(3);
  const float full = LoudestOver(0.2);
  EXPECT_GT(full, 0.1f);
  _source->SetVolume(0.5f);
  // Discards the stretch around the change of volume.
  LoudestOver(0.1);
  EXPECT_NEAR(LoudestOver(0.2), full / 2, 0.01f);

  _source->Stop();
  RunFor(3);
  EXPECT_FALSE(AudioOutput::IsMixing());
}

TEST(AudioClip, WavFilesComeBackWholeAndDamagedOnesAreRefused) {
  const Bytes file = AudioClip({1, -2, INT16_MAX, INT16_MIN}, 2, 22050).ToWav();
  Bytes withOddChunk = file;
  // A chunk of one byte with its padding, placed before the format, which moves from offset 12 to
  // 22.
  withOddChunk.insert(withOddChunk.begin() + 12, {'n', 'o', 't', 'e', 1, 0, 0, 0, 'x', 0});
  const TempFolder folder;
  ASSERT_FALSE(WriteFile(folder / "odd.wav", withOddChunk));
  std::optional<MappedFile> mapped = MappedFile::Open(folder / "odd.wav");
  ASSERT_TRUE(mapped);
  for (auto& clip : {AudioClip::FromWav(withOddChunk), AudioClip::FromWav(std::move(*mapped))}) {
    EXPECT_DOUBLE_EQ(clip->Length(), 2.0 / 22050) << "Known before the samples are read out";
    EXPECT_THAT(clip->Samples(), ElementsAre(1, -2, INT16_MAX, INT16_MIN));
  }

  // Tries each shorter length, from an empty file to one that lacks only its last byte.
  for (auto end = file.begin(); end != file.end(); ++end) {
    EXPECT_THROW(AudioClip::FromWav(Bytes(file.begin(), end)), std::runtime_error);
  }
  // The tag, the encoding, the channels, the rate, the sample size and the length of the data.
  for (const size_t offset : {0, 20, 22, 27, 34, 43}) {
    Bytes damaged = file;
    // At 27 this is the top byte of the rate, which turns negative as an int; at 43 it is the top
    // byte of the data length, which then exceeds the file.
    damaged[offset] = 0xFF;
    EXPECT_THROW(AudioClip::FromWav(damaged), std::runtime_error) << offset;
  }
}

}  // namespace
}  // namespace plumbay
