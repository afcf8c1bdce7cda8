/*
 * Checks the joined awards object around the life of the awards manager: without a manager there
 * is no join, and a join that outlives its manager reports failure.
 */
#include "modules/liveops/event/live_ops_awards.h"

#include <gmock/gmock.h>

#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class LiveOpsAwardsTest : public EngineTest {};

TEST_F(LiveOpsAwardsTest, WithoutAnAwardsManagerNothingIsJoined) {
  EXPECT_EQ(LiveOpsAwards::Create(awards::AwardsManager::Instance()), nullptr);
  EXPECT_EQ(LiveOpsAwards::Create({}), nullptr);
}

TEST_F(LiveOpsAwardsTest, AManagerThatWentAwayFailsEveryPicture) {
  auto manager = std::make_unique<awards::AwardsManager>();
  const std::shared_ptr<ILiveOpsAwards> joined = LiveOpsAwards::Create(awards::AwardsManager::Instance());
  ASSERT_NE(joined, nullptr);
  manager.reset();
  int failed = 0;
  joined->ProvideThumbnail(7, [](const Ref<Sprite>&) { FAIL(); }, [&] { ++failed; });
  joined->CacheThumbnail(7);
  joined->ClaimEventAward(7);
  joined->ReleaseThumbnail({});
  // Of the four calls only the thumbnail request takes a failure callback, hence 1; the others
  // just have to return.
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace plumbay
