// The live-ops configuration as the service sends it: a list of event entries, each naming its packs by id
// and version. Versions are compared as texts ("updated_at") and nothing else, so a change of any other
// member does not count as a new configuration. Absent members keep the defaults; `conditions` keeps the
// server's order, because it decides which checker reports first.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/type_table.h"
#include "modules/liveops/conditions/live_ops_condition.h"
#include "modules/liveops/config/live_ops_enums.h"
#include "modules/liveops/resources/pack_id.h"

namespace plumbay {

struct LiveOpsConfigEntry {
  std::int32_t id = 0;
  std::string updated_at;

  static void Describe(TypeBuilder<LiveOpsConfigEntry>& type);
};

struct LiveOpsConfigResource : LiveOpsConfigEntry {
  std::string url;
  std::int32_t size = 0;  // Bytes; only the free-space check reads it.

  static void Describe(TypeBuilder<LiveOpsConfigResource>& type);
};

struct LiveOpsCustomAwardItemMeta {
  std::uint32_t external_id = 0;  // The award in the awards catalogue.
  std::int32_t value = 0;         // The key by which the sequence's "award" rewards name it.

  static void Describe(TypeBuilder<LiveOpsCustomAwardItemMeta>& type);
};

struct LiveOpsCustomAwardMeta : LiveOpsConfigEntry {
  std::vector<LiveOpsCustomAwardItemMeta> awards;  // Absent reads as empty.

  static void Describe(TypeBuilder<LiveOpsCustomAwardMeta>& type);
};

using LiveOpsConditionsObject = std::vector<std::pair<std::string, std::string>>;

struct LiveOpsEventConfig : LiveOpsConfigEntry {
  std::string local_prefix;
  std::string analytics_id;
  bool start_event = false;
  std::int32_t duration = 0;  // Seconds from the start.
  std::int32_t duration_min =
      0;  // Seconds before the end after which a new player may no longer be offered it.
  bool is_preview = false;
  bool is_universal = false;
  std::optional<LiveOpsConditionsObject> conditions;
  LiveOpsEventType seasonal_type = LiveOpsEventType::map;
  std::optional<LiveOpsCustomAwardMeta> custom_awards;
  std::optional<LiveOpsConfigResource> level_pack;
  std::optional<LiveOpsConfigResource> resource_pack;
  std::optional<LiveOpsConfigResource> localization;
  std::optional<LiveOpsConfigResource> banner_pack;  // Without it the banner comes from the resource pack.

  static void Describe(TypeBuilder<LiveOpsEventConfig>& type);

  // Nothing when the entry can become an event, else the first offending member. Fills an absent
  // `conditions` with an empty object.
  std::optional<std::string> Validate();
  bool IsValid(std::optional<std::string>& error) {
    error = Validate();
    return !error;
  }
  bool IsValidStartDate() const;
  std::optional<DateTime> GetStartDate() const;
  // One per member of `conditions`, in its order; parsed once.
  const std::vector<LiveOpsCondition>& GetConditions() const;
  LiveopsEventConditionsMeta GetConditionsMeta() const;
  std::vector<PackId> GetPackIds() const;
  // Takes the newer version stamp and the packs whose versions changed; keeps the event's own settings.
  void Update(const LiveOpsEventConfig* newVersion);

 private:
  mutable std::shared_ptr<const std::vector<LiveOpsCondition>> _conditions;
};

struct LiveOpsConfig {
  // Null when the document said so; a new document has an empty list. A null entry stays null here.
  std::optional<std::vector<std::shared_ptr<LiveOpsEventConfig>>> content =
      std::vector<std::shared_ptr<LiveOpsEventConfig>>{};

  static void Describe(TypeBuilder<LiveOpsConfig>& type);

  // Same ids with the same versions of the entries and of their packs, in any order.
  static bool Equals(const LiveOpsConfig* config1, const LiveOpsConfig* config2);
  static bool Equals(const LiveOpsConfigEntry* entry1, const LiveOpsConfigEntry* entry2);
};

bool ValidateLiveOpsEventType(LiveOpsEventType type);

}  // namespace plumbay
