/*
 * Claims an award for each achievement that has a readable id and a medal, then hands the host a
 * matching record through the callback given to Initialize. Apart from that, it asks the awards
 * service to cache trophy thumbnails while a tournament runs. Award ids arrive as text, so both
 * paths go through ParseAwardId and skip what it rejects.
 */
#include "modules/tournaments/controllers/awards_controller.h"

#include <charconv>

#include "modules/tournaments/model/tournament_event.h"

namespace plumbay {

std::optional<uint32_t> ParseAwardId(std::string_view text) {
  const std::string digits(text);
  uint32_t id = 0;
  const char* end = digits.data() + digits.size();
  const auto [last, error] = std::from_chars(digits.data(), end, id);
  // from_chars stops at the first character that is no digit, so "12a" fails on the end check,
  // while "4294967296" fails with a range error.
  if (text.empty() || error != std::errc() || last != end) return std::nullopt;
  return id;
}

ClaimAwardModel TournamentsHelper::GetClaimAwardModel(uint32_t resourceId) {
  return {resourceId, AwardType::Event, true};
}

AwardEvent TournamentsHelper::CreateAward(const AchievementInfo& achievement, uint32_t resourceId) {
  AwardEvent award;
  award.id = achievement.id;
  award.award_type = AwardType::Event;
  award.state = AwardState::Accepted;
  if (const auto& date = achievement.claimed_date) {
    // Packs the date into decimal digits, year first: 5 March 2024, 14:07:09 becomes
    // 20240305140709, so later dates compare greater.
    award.received_timestamp = int64_t{date->Year()} * 10'000'000'000 + int64_t{date->Month()} * 100'000'000 +
                               int64_t{date->Day()} * 1'000'000 + date->Hour() * 10'000 +
                               date->Minute() * 100 + date->Second();
  }
  award.award_id = resourceId;
  award.IsPostcard = false;
  award.EventState = AwardEventState::Collected;
  award.EventType = AwardEventType::Tournaments;
  return award;
}

void TournamentsAwardsController::ApplyAchievements(const std::vector<AchievementInfo>* achievements) {
  if (!achievements) return;
  for (const AchievementInfo& achievement : *achievements) {
    const std::optional<uint32_t> id = ParseAwardId(achievement.award_id);
    if (!id || achievement.medal == TrophyType::None) continue;
    // The claim goes first, so the host hears of an award only after the service was asked for it.
    _awards->ClaimAward(TournamentsHelper::GetClaimAwardModel(*id));
    if (_rewardApplied) _rewardApplied(TournamentsHelper::CreateAward(achievement, *id));
  }
}

void TournamentsAwardsController::TryLoadTrophyAssets(const TournamentResponse* response,
                                                      const TournamentEvent* current) {
  if (!response || !response->info || !response->info->trophies || response->info->trophies->empty()) return;
  // A silent tournament, or one without a positive local score, fetches no pictures.
  if (!current || current->Silent() || current->LocalTotalScore() <= 0) return;
  for (const auto& trophy : *response->info->trophies) {
    if (!trophy || !trophy->award) continue;
    const std::optional<uint32_t> id = ParseAwardId(*trophy->award);
    // 0 parses as a number but is not fetched here.
    if (id && *id != 0) _awards->CacheSprite(*id, AwardResourceType::Thumbnail);
  }
}

void TournamentsAwardsController::LoadMedalSprite(uint32_t medalId, AwardResourceType type,
                                                  IAwardsService::SpriteCallback done) {
  // The failure callback is empty, so a caller hears nothing when the picture can't be had.
  _awards->ProvideSprite(medalId, type, std::move(done), {});
}

void TournamentsAwardsController::UnloadMedalSprite(const Ref<Sprite>& sprite) {
  _awards->ReleaseSprite(sprite);
}

}  // namespace plumbay
