// Turns a finished tournament's achievements into claimed awards, tells the host of each, and warms up the
// trophy pictures of a running tournament in which the player has scored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "modules/tournaments/controllers/awards_service.h"
#include "modules/tournaments/model/leaderboard_data.h"

namespace plumbay {

class TournamentEvent;

// A decimal number that fits 32 unsigned bits: no sign, no blanks, no overflow.
std::optional<uint32_t> ParseAwardId(std::string_view text);

namespace TournamentsHelper {

ClaimAwardModel GetClaimAwardModel(uint32_t resourceId);
AwardEvent CreateAward(const AchievementInfo& achievement, uint32_t resourceId);

}  // namespace TournamentsHelper

class TournamentsAwardsController {
 public:
  explicit TournamentsAwardsController(std::shared_ptr<IAwardsService> awards) : _awards(std::move(awards)) {}

  void Initialize(std::function<void(const AwardEvent&)> rewardApplied) {
    _rewardApplied = std::move(rewardApplied);
  }
  void ApplyAchievements(const std::vector<AchievementInfo>* achievements);
  void TryLoadTrophyAssets(const TournamentResponse* response, const TournamentEvent* current);
  void LoadMedalSprite(uint32_t medalId, AwardResourceType type, IAwardsService::SpriteCallback done);
  void UnloadMedalSprite(const Ref<Sprite>& sprite);

 private:
  std::shared_ptr<IAwardsService> _awards;
  std::function<void(const AwardEvent&)> _rewardApplied;
};

}  // namespace plumbay
