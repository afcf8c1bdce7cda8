/*
 * Picks by score, player, mode or level what the rules call for: the segment that weights the
 * dealt stacks, the smart stack stage, the target and the colour order.
 */
#include "game/rules/settings/game_settings.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/rules/constants.h"

namespace plumbay {

const SegmentSettings& GameSettings::GetSegment(int scores, PlayerType playerType,
                                                PlayerModeType mode) const {
  const auto& playerSegments =
      mode == PlayerModeType::Multiplayer ? SegmentsPlayerMulti : SegmentsPlayerSingle;
  // The bot has one list for both modes.
  const auto& segments = playerType == PlayerType::Opponent ? SegmentsBot : playerSegments;
  // Without this check, back() below would be called on an empty vector.
  if (segments.empty()) throw std::out_of_range("The game settings have no score segments");
  const auto found =
      std::ranges::find_if(segments, [&](const SegmentSettings& each) { return each.ScoresCap >= scores; });
  return found != segments.end() ? *found : segments.back();
}

SmartStackSegmentSettings SmartStackSegmentSettings::ForTarget(int targetScore) {
  const float helpEnds =
      static_cast<float>(targetScore) * Constants::SmartStacks::EasyStacksProgressThreshold;
  return {.Stage1Cap = static_cast<int>(helpEnds), .Stage2Cap = std::numeric_limits<int>::max()};
}

SmartStackStage SmartStackSegmentSettings::GetStageByScore(int score) const {
  // Stage caps are exclusive, unlike ScoresCap: with a Stage1Cap of 70, a score of 69 is stage 1
  // and 70 is stage 2.
  if (score < Stage1Cap) return SmartStackStage::Stage1;
  return score < Stage2Cap ? SmartStackStage::Stage2 : SmartStackStage::Stage3;
}

int LevelConfig::GetTarget(PlayerModeType mode) const {
  return mode == PlayerModeType::Multiplayer ? TargetMulti : TargetSingle;
}

LevelColors LevelConfig::GetColors() const {
  LevelColors colors;
  // Number i becomes the colour at place i, so PackDefaultOrder's packing gives tile types 0 to 9
  // in order.
  std::ranges::transform(BitPacking::UnpackNumbers(ColorsOrder), colors.begin(),
                         [](int number) { return static_cast<TileType>(number); });
  return colors;
}

}  // namespace plumbay
