/*
 * Checks that the sound controller gives a kind of sound with a clip its own audio source, and
 * that this source plays only while the game reports its sound as on. QuietGame takes the place of
 * the game and carries the switch that the test flips between two PlaySound calls. The sources
 * appear under the host object after Initialize and are found there by name.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "modules/dailychallenge/controller/daily_challenge_app_state_sender.h"
#include "modules/dailychallenge/sounds/daily_challenge_sound_controller.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class QuietGame : public IDailyChallengeAppStateSender {
 public:
  int SessionNumber() const override { return 1; }
  bool IsSound() const override { return Sound; }
  std::string UserLevel() const override { return ""; }
  std::string LevelId() const override { return ""; }
  void RequestLevelStart(DateTime, float, DailyChallengeAnalytics::PlayClickSource, bool) override {}
  void RequestLevelStartError(DateTime, const MirelPopupData&, const IFallbackData&,
                              const Ref<IWindowsManager>&) override {}
  void SetStatusBarState(StatusBarStyle, bool) override {}
  void OnTabBarClick(TabBarButtonType) override {}
  void OnBackEscape() override {}
  void OnMonthProgressChanged(DateTime, int) override {}
  void OnCompletedMonth(DateTime) override {}
  std::vector<TabBarButtonType> GetTabBarButtons() const override { return {}; }
  void CloseProjectUI() override {}
  void ShowLoadingScreen(Action) override {}
  void CloseLoadingScreen() override {}

  // Starts off, so the first PlaySound must stay silent; the second is heard only if the
  // controller asks again at that call.
  bool Sound = false;
};

class DailySounds : public EngineTest {
 protected:
  // Null when no child bears the name, which is how the test sees that a kind got no source.
  Ref<AudioSource> SourceOf(std::string_view name) const {
    for (const Ref<SceneObject>& child : host->Children()) {
      if (child->Name() == name) return child->GetComponent<AudioSource>();
    }
    return nullptr;
  }

  AudioClip clip{std::vector<int16_t>(4800, 1000), 1, 48000};
  std::shared_ptr<QuietGame> game = std::make_shared<QuietGame>();
  Ref<SceneObject> host = SceneObject::Create("DailyChallengeController");
};

TEST_F(DailySounds, SoundsPlayOnlyWithTheGamesSoundOnAndAKindWithoutAClipIsSilent) {
  DailyChallengeSoundSettings settings;
  // Click alone has a clip; CupScreenAnimation is the kind without one.
  settings.Data = {{DailyChallengeSoundType::Click, &clip}};
  DailyChallengeSoundController sounds(game, &settings, host);
  sounds.Initialize();
  ASSERT_TRUE(SourceOf("Click"));
  EXPECT_FALSE(SourceOf("CupScreenAnimation"));

  sounds.PlaySound(DailyChallengeSoundType::Click);
  EXPECT_FALSE(SourceOf("Click")->IsPlaying());
  game->Sound = true;
  sounds.PlaySound(DailyChallengeSoundType::Click);
  EXPECT_TRUE(SourceOf("Click")->IsPlaying());
  // Nothing is asserted after this: the call just has to return although the kind has no source.
  sounds.PlaySound(DailyChallengeSoundType::CupScreenAnimation);
}

}  // namespace
}  // namespace plumbay
