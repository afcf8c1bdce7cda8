/*
 * Feeds an award window a line of numbers and checks that it claims them all together, and only
 * after the last picture request has been answered. The fake awards service holds each answer back
 * as a callable, so the test decides when a picture counts as answered.
 */
#include "modules/tournaments/debug/vdm_window.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers each picture request a frame later, by hand.
struct SlowAwards : IAwardsService {
  void ClaimAward(const ClaimAwardModel&) override {}
  bool ClaimAwards(const std::vector<ClaimAwardModel>& models, bool save) override {
    for (const auto& model : models) claimed.push_back(model.AwardId());
    saved = save;
    return true;
  }
  void ProvideSprite(uint32_t id, AwardResourceType, SpriteCallback done,
                     std::function<void()> failed) override {
    // An odd id would be answered with a null sprite, an even one with a failure; 12, 0, 34 and 0
    // are all even, so the claim here has to go ahead on failures alone.
    answers.push_back(id % 2 ? std::function<void()>([done] { done(nullptr); }) : failed);
  }
  void ReleaseSprite(const Ref<Sprite>&) override {}
  void CacheSprite(uint32_t, AwardResourceType) override {}
  std::vector<std::function<void()>> answers;
  std::vector<uint32_t> claimed;
  bool saved = false;
};

class TournamentsDebugWindow : public EngineTest {};

TEST_F(TournamentsDebugWindow, ClaimsOnceEveryPictureAnswered) {
  const auto awards = std::make_shared<SlowAwards>();
  TournamentAwardGrants window;
  window.SetData(awards);
  window.SetAward("12  34 x");
  ASSERT_EQ(awards->answers.size(), 4u);
  // Runs answers 0 to 2 of the four and leaves the last one open.
  for (size_t i = 0; i + 1 < awards->answers.size(); ++i) awards->answers[i]();
  RunFrames(3);
  EXPECT_THAT(awards->claimed, IsEmpty());
  awards->answers.back()();
  RunFrames(2);
  // Two spaces in a row, and a word, each stand for award 0.
  EXPECT_THAT(awards->claimed, ElementsAre(12u, 0u, 34u, 0u));
  EXPECT_TRUE(awards->saved);
}

}  // namespace
}  // namespace plumbay
