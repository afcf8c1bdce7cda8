/*
 * Describes the configuration's types to the reader, checks event entries, turns their textual
 * conditions into numeric targets, and compares or updates entries by their updated_at stamps.
 * Validate belongs before the use of an event: it fills in missing conditions and rejects values
 * that GetConditionsMeta would silently read as unset. Both of them take the parsed list from
 * GetConditions, which builds it once. Comparison and update share one idea of a changed pack: a
 * different stamp, or a pack present on one side only.
 */
#include "modules/liveops/config/live_ops_config.h"

#include <algorithm>

#include "engine/base/format.h"
#include "modules/liveops/utils/live_ops_values.h"

namespace plumbay {

void LiveOpsConfigEntry::Describe(TypeBuilder<LiveOpsConfigEntry>& type) {
  type.Field("id", &LiveOpsConfigEntry::id).Field("updated_at", &LiveOpsConfigEntry::updated_at);
}

void LiveOpsConfigResource::Describe(TypeBuilder<LiveOpsConfigResource>& type) {
  // The base brings in id and updated_at, on which GetPackIds and SameVersion rely.
  type.Base<LiveOpsConfigEntry>()
      .Field("url", &LiveOpsConfigResource::url)
      .Field("size", &LiveOpsConfigResource::size);
}

void LiveOpsCustomAwardItemMeta::Describe(TypeBuilder<LiveOpsCustomAwardItemMeta>& type) {
  type.Field("external_id", &LiveOpsCustomAwardItemMeta::external_id)
      .Field("value", &LiveOpsCustomAwardItemMeta::value);
}

void LiveOpsCustomAwardMeta::Describe(TypeBuilder<LiveOpsCustomAwardMeta>& type) {
  type.Base<LiveOpsConfigEntry>().Field("awards", &LiveOpsCustomAwardMeta::awards);
}

void LiveOpsEventConfig::Describe(TypeBuilder<LiveOpsEventConfig>& type) {
  type.Base<LiveOpsConfigEntry>()
      .Field("local_prefix", &LiveOpsEventConfig::local_prefix)
      .Field("analytics_id", &LiveOpsEventConfig::analytics_id)
      .Field("start_event", &LiveOpsEventConfig::start_event)
      .Field("duration", &LiveOpsEventConfig::duration)
      .Field("duration_min", &LiveOpsEventConfig::duration_min)
      .Field("is_preview", &LiveOpsEventConfig::is_preview)
      .Field("is_universal", &LiveOpsEventConfig::is_universal)
      .Field("conditions", &LiveOpsEventConfig::conditions)
      .Field("seasonal_type", &LiveOpsEventConfig::seasonal_type)
      .Field("custom_awards", &LiveOpsEventConfig::custom_awards)
      .Field("level_pack", &LiveOpsEventConfig::level_pack)
      .Field("resource_pack", &LiveOpsEventConfig::resource_pack)
      .Field("localization", &LiveOpsEventConfig::localization)
      .Field("banner_pack", &LiveOpsEventConfig::banner_pack);
}

void LiveOpsConfig::Describe(TypeBuilder<LiveOpsConfig>& type) {
  type.Field("content", &LiveOpsConfig::content);
}

// Any other type, even one the enum knows, makes Validate reject the event.
bool ValidateLiveOpsEventType(LiveOpsEventType type) {
  return type == LiveOpsEventType::map || type == LiveOpsEventType::postcard;
}

// Returns the name of the first field that fails, or nothing for a valid event. It is not const
// because it may fill in `conditions`.
std::optional<std::string> LiveOpsEventConfig::Validate() {
  if (id == 0) return "id";
  // A duration of 60 with a minimum of 90 fails; a duration equal to the minimum passes.
  if (duration <= 0 || duration < duration_min) return "duration";
  if (!ValidateLiveOpsEventType(seasonal_type)) return "seasonal_type";
  if (analytics_id.empty()) return "analytics_id";
  if (local_prefix.empty()) return "local_prefix";
  // Three packs are required. banner_pack is not checked, so a valid event may lack it.
  if (!resource_pack) return "resource_pack";
  if (!localization) return "localization";
  if (!level_pack) return "level_pack";
  if (!custom_awards) return "custom_awards";
  // Missing conditions are no error: the event simply has no restrictions.
  if (!conditions) conditions.emplace();
  // Needs its own check, since IsConvertible accepts any text for a start date.
  if (!IsValidStartDate()) return "start_date";
  // A number or flag that cannot be read would otherwise surface only when the targets are built.
  const std::vector<LiveOpsCondition>& parsed = GetConditions();
  if (!std::ranges::all_of(parsed, &LiveOpsCondition::IsConvertible)) return "conditions";
  return std::nullopt;
}

// No conditions or no "start_date" key is valid; a key that is present must hold a readable date.
bool LiveOpsEventConfig::IsValidStartDate() const {
  if (!conditions) return true;
  for (const auto& [key, value] : *conditions) {
    if (key == "start_date") return LiveOpsValues::ReadStartDate(value).has_value();
  }
  return true;
}

// Nothing is returned both for a missing date and for an unreadable one; IsValidStartDate tells
// the two apart.
std::optional<DateTime> LiveOpsEventConfig::GetStartDate() const {
  if (!conditions) return std::nullopt;
  for (const auto& [key, value] : *conditions) {
    if (key == "start_date") return LiveOpsValues::ReadStartDate(value);
  }
  return std::nullopt;
}

const std::vector<LiveOpsCondition>& LiveOpsEventConfig::GetConditions() const {
  // Parsed on the first call and kept. Changes to `conditions` after that do not show in the list,
  // so they have to be made earlier, as Validate does when it fills in the empty default.
  if (!_conditions) {
    auto parsed = std::make_shared<std::vector<LiveOpsCondition>>();
    if (conditions) {
      for (const auto& [key, value] : *conditions) parsed->emplace_back(key, value);
    }
    _conditions = std::move(parsed);
  }
  return *_conditions;
}

LiveopsEventConditionsMeta LiveOpsEventConfig::GetConditionsMeta() const {
  LiveopsEventConditionsMeta meta;
  for (const LiveOpsCondition& condition : GetConditions()) {
    const std::string& value = condition.Value();
    // An empty or unreadable value leaves its target unset; an entry with an unreadable one never passed
    // Validate, so this only spares callers that skipped it.
    const std::int32_t number = ParseNumber<std::int32_t>(value).value_or(0);
    switch (condition.ConditionType()) {
      case LiveOpsConditionType::None:
        break;
      case LiveOpsConditionType::max_days_after_install:
        meta.max_days_after_install = number;
        break;
      case LiveOpsConditionType::max_sessions_after_install:
        meta.max_sessions_after_install = number;
        break;
      case LiveOpsConditionType::start_date:
        // Copied as text; LiveopsEventConditionsMeta::GetStartDate parses it when asked.
        meta.start_date = value;
        break;
      case LiveOpsConditionType::days_since_install:
        meta.days_since_install = number;
        break;
      case LiveOpsConditionType::sessions_since_install:
        meta.sessions_since_install = number;
        break;
      case LiveOpsConditionType::levels_need:
        meta.levels_need = number;
        break;
      case LiveOpsConditionType::after_completing_tutorial:
        meta.after_completing_tutorial = ParseBool(value).value_or(false);
        break;
    }
  }
  return meta;
}

// Absent packs are skipped, so a position in the result does not tell the type; each id carries
// its own. An event that passed Validate gives three or four ids.
std::vector<PackId> LiveOpsEventConfig::GetPackIds() const {
  std::vector<PackId> ids;
  const auto add = [&](const std::optional<LiveOpsConfigResource>& pack, LiveOpsResourceType type) {
    if (pack) ids.push_back({type, pack->id});
  };
  add(banner_pack, LiveOpsResourceType::Banner);
  add(resource_pack, LiveOpsResourceType::ResourcePack);
  add(level_pack, LiveOpsResourceType::LevelsPack);
  add(localization, LiveOpsResourceType::Localization);
  return ids;
}

namespace {

// Points into the pack itself, so the result is good only while that pack exists and is not
// replaced.
const std::string* VersionOf(const std::optional<LiveOpsConfigResource>& pack) {
  return pack ? &pack->updated_at : nullptr;
}

bool SameVersion(const std::optional<LiveOpsConfigResource>& a,
                 const std::optional<LiveOpsConfigResource>& b) {
  const std::string* first = VersionOf(a);
  const std::string* second = VersionOf(b);
  // Two present packs compare by stamp. Otherwise at least one pointer is null, and they are equal
  // only if both are: absent and absent match, absent and "v1" do not.
  return first && second ? *first == *second : first == second;
}

}  // namespace

// Takes over the stamp and the changed packs only. Duration, conditions, awards and the other
// fields keep their present values, and a null argument changes nothing.
void LiveOpsEventConfig::Update(const LiveOpsEventConfig* newVersion) {
  if (!newVersion) return;
  updated_at = newVersion->updated_at;
  for (auto member : {&LiveOpsEventConfig::banner_pack, &LiveOpsEventConfig::resource_pack,
                      &LiveOpsEventConfig::level_pack, &LiveOpsEventConfig::localization}) {
    // A pack missing from the new version is removed here too. One with an equal stamp stays as it
    // is, even if its address or size differs.
    if (!SameVersion(this->*member, newVersion->*member)) this->*member = newVersion->*member;
  }
}

// Two nulls are equal, one null is not. The ids are not compared, so callers must pass two states
// of the same entry.
bool LiveOpsConfig::Equals(const LiveOpsConfigEntry* entry1, const LiveOpsConfigEntry* entry2) {
  if (!entry1 || !entry2) return entry1 == entry2;
  return entry1->updated_at == entry2->updated_at;
}

// A null configuration and one whose content is null count as the same nothing; an empty list
// differs from both.
bool LiveOpsConfig::Equals(const LiveOpsConfig* config1, const LiveOpsConfig* config2) {
  const bool first = config1 && config1->content;
  const bool second = config2 && config2->content;
  if (!first) return !second;
  // Entries are looked up from the first side only, so the size check is what notices an event
  // added to the second.
  if (!second || config1->content->size() != config2->content->size()) return false;
  for (const auto& entry : *config1->content) {
    if (!entry) continue;
    // Matching goes by id, so order is irrelevant: events 1, 2 equal events 2, 1 if their stamps
    // agree.
    const auto other = std::ranges::find_if(
        *config2->content, [&](const auto& candidate) { return candidate && candidate->id == entry->id; });
    if (other == config2->content->end() || (*other)->updated_at != entry->updated_at) return false;
    // Packs are compared as well, because a pack's stamp can differ while the event's own is
    // unchanged.
    for (auto member : {&LiveOpsEventConfig::banner_pack, &LiveOpsEventConfig::resource_pack,
                        &LiveOpsEventConfig::localization, &LiveOpsEventConfig::level_pack}) {
      if (!SameVersion((*entry).*member, (**other).*member)) return false;
    }
  }
  return true;
}

}  // namespace plumbay
