// The level sequence that an event's levels pack carries: levels in play order, grouped into stages by `S`,
// and rewards due at counts of completed levels. The map screen places level i by its index and a level
// completes by its id, so stages must run 0, 1, 2 ... without gaps or going back, and ids must be unique and
// non-empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type_table.h"
#include "modules/liveops/config/live_ops_enums.h"

namespace plumbay {

struct LiveOpsSequenceLevel {
  std::int32_t S = 0;  // Stage, from 0.
  std::int32_t D = 0;  // Difficulty.
  std::string Id;      // The level's entry in the levels pack.

  static void Describe(TypeBuilder<LiveOpsSequenceLevel>& type);
  bool operator==(const LiveOpsSequenceLevel&) const = default;
};

struct LiveOpsSequenceReward {
  static constexpr std::string_view Award = "award";

  std::string type;  // "award", or a reward type's name in any case.
  std::int32_t level = 0;
  std::int32_t value = 0;  // For "award" the custom award's key, else the amount.

  static void Describe(TypeBuilder<LiveOpsSequenceReward>& type);
  bool operator==(const LiveOpsSequenceReward&) const = default;
};

struct LiveOpsSequence {
  // Segment 0's text is stored under this name, segment n's under "{0}_{1}" of it and n.
  static constexpr std::string_view Name = "LiveOpsSequence";

  std::optional<std::vector<LiveOpsSequenceLevel>> Levels;
  std::optional<std::vector<LiveOpsSequenceReward>> Rewards;

  static void Describe(TypeBuilder<LiveOpsSequence>& type);
  static std::string ResourceName(int segment);
};

// Levels and rewards present and non-empty, stages in order without gaps, ids unique and non-empty.
bool ValidateSequenceData(const LiveOpsSequence* sequence);

}  // namespace plumbay
