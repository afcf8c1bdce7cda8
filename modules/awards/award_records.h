// The player's awards as the module keeps them, the two records through which other modules claim awards and
// report progress, and the records of module versions before 2.0.0, which are still read to migrate them.
//
// Stored awards are shared and compared by identity: the screen and the feature modules hold the very record
// that the store changes. Lists that may be absent are optional, because the stored form reads an empty list
// back as an absent one and start-up tells the two apart.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "engine/base/ordered_map.h"
#include "engine/base/type_table.h"

namespace plumbay::awards {

enum class AwardType : int32_t { None, Challenge, Event };
constexpr auto NamesOf(AwardType) { return NamesInOrder<AwardType>("None", "Challenge", "Event"); }

// Only Locked and Accepted are set by the module; the others belong to the stored vocabulary.
enum class AwardState : int32_t { None, Hidden, Locked, Wait, Accepted };
constexpr auto NamesOf(AwardState) {
  return NamesInOrder<AwardState>("None", "Hidden", "Locked", "Wait", "Accepted");
}

enum class AwardEventType : int32_t { None, LiveOps, Tournaments, Stickerbooks };
constexpr auto NamesOf(AwardEventType) {
  return NamesInOrder<AwardEventType>("None", "LiveOps", "Tournaments", "Stickerbooks");
}
enum class AwardEventState : int32_t { None, ComingSoon, Now, Collected };
enum class AwardFrameType : int32_t { None, Bronze, Silver, Gold, Wooden };
constexpr auto NamesOf(AwardFrameType) {
  return NamesInOrder<AwardFrameType>("None", "Bronze", "Silver", "Gold", "Wooden");
}

enum class AwardsTabType : int32_t { None, Challenges, Events };
constexpr auto NamesOf(AwardsTabType) { return NamesInOrder<AwardsTabType>("None", "Challenges", "Events"); }

// Bit flags.
enum class ActiveOptions : int32_t { None = 0, Challenges = 1, Events = 2 };
constexpr auto NamesOf(ActiveOptions) { return NamesInOrder<ActiveOptions>("None", "Challenges", "Events"); }
constexpr ActiveOptions operator|(ActiveOptions a, ActiveOptions b) {
  return static_cast<ActiveOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(ActiveOptions options, ActiveOptions flag) {
  return (static_cast<int32_t>(options) & static_cast<int32_t>(flag)) != 0;
}

// The names are the award kinds of the catalogue and of the servers' lists.
enum class AwardBackendType { liveops, tournaments, dc };
constexpr auto NamesOf(AwardBackendType) {
  return NamesInOrder<AwardBackendType>("liveops", "tournaments", "dc");
}

enum class AwardResourceType { Thumbnail, Fullscreen };
enum class AwardsSoundPlacements { click };

// "dc" is a challenge award; every other kind, known or not, an event award.
AwardType GetAwardType(std::string_view remoteType);

class AbstractAwardModel {
 public:
  virtual ~AbstractAwardModel() = default;

  uint32_t AwardId() const { return AwardIdField; }
  void SetAwardId(uint32_t id) { AwardIdField = id; }
  AwardType Type() const { return static_cast<AwardType>(AwardTypeField); }
  void SetType(AwardType type) { AwardTypeField = static_cast<int32_t>(type); }
  AwardState State() const { return static_cast<AwardState>(AwardStateField); }
  void SetState(AwardState state) { AwardStateField = static_cast<int32_t>(state); }
  // Seconds; see ToUnixTime.
  uint64_t ReceivedTimestamp() const { return ReceivedTimestampField; }
  void SetReceivedTimestamp(uint64_t seconds) { ReceivedTimestampField = seconds; }
  bool IsWatched() const { return IsWatchedField; }
  void SetIsWatched(bool watched) { IsWatchedField = watched; }
  bool IsSyncRequired() const { return IsSyncRequiredField; }
  void SetIsSyncRequired(bool required) { IsSyncRequiredField = required; }

  uint32_t AwardIdField = 0;
  int32_t AwardTypeField = 0;
  int32_t AwardStateField = 0;
  uint64_t ReceivedTimestampField = 0;
  bool IsWatchedField = false;
  bool IsSyncRequiredField = false;  // Until a post reply names the award.
};

class AwardChallengeModel : public AbstractAwardModel {
 public:
  int32_t RequiredValue = 0;  // Days.
  int32_t CurrentValue = 0;
};

class AwardEventModel : public AbstractAwardModel {};

using ChallengeAwards = std::vector<std::shared_ptr<AwardChallengeModel>>;
using EventAwards = std::vector<std::shared_ptr<AwardEventModel>>;

struct AwardsDataModel {
  ActiveOptions Options() const { return static_cast<ActiveOptions>(OptionsField); }
  void SetOptions(ActiveOptions options) { OptionsField = static_cast<int32_t>(options); }

  std::string VersionStr;
  int32_t OptionsField = 0;
  bool IsChallengesMigrated = false;  // Kept from the legacy record; nothing reads them.
  bool IsEventsMigrated = false;
  bool IsDataMigratedFromLegacy = false;
  bool IsDataMigratedToAwardsApi = false;
  int32_t TotalUnwatched = 0;  // The last count, not a live one.
  std::optional<ChallengeAwards> ChallengeModels;
  std::optional<EventAwards> EventModels;
};

// The exchange blob of the obtained awards: award id to received seconds, in the order of the stored awards.
struct AwardsSyncData {
  using Times = OrderedMap<uint32_t, uint64_t>;

  std::optional<Times> ChallengeAwardsDict;
  std::optional<Times> EventAwardsDict;
};

class ClaimAwardModel {
 public:
  ClaimAwardModel(uint32_t id, AwardType type, bool isSyncRequired, uint64_t receivedTime, bool isWatched);
  ClaimAwardModel(uint32_t id, AwardType type, bool isSyncRequired, DateTime receivedTime,
                  bool isWatched = false);
  // Stamped with the local time now.
  ClaimAwardModel(uint32_t id, AwardType type, bool isSyncRequired);

  uint32_t AwardId() const { return _awardId; }
  AwardType Type() const { return _type; }
  bool IsSyncRequired() const { return _isSyncRequired; }
  uint64_t ReceivedTime() const { return _receivedTime; }
  bool IsWatched() const { return _isWatched; }

 private:
  uint32_t _awardId;
  AwardType _type;
  bool _isSyncRequired;
  uint64_t _receivedTime;
  bool _isWatched;
};

struct ChallengeAwardValueModel {
  uint32_t AwardId = 0;
  int32_t CurrentValue = 0;
  int32_t RequiredValue = 0;
};

// The JSON record of versions before 2.0.0, under the data provider's key "AwardsManager.Data".
struct LegacyAward {
  std::string id;  // For a challenge award, its month as MMYY.
  AwardType award_type = AwardType::None;
  AwardState state = AwardState::None;
  int64_t received_timestamp = 0;  // The digits of yyyyMMddHHmmss.
  bool is_watched = false;
  uint32_t award_id = 0;  // 0 until the server has named it.
  bool is_migrated = false;
};

struct AwardChallenge : LegacyAward {
  static void Describe(TypeBuilder<AwardChallenge>& type);

  int32_t RequiredValue = 0;
  int32_t CurrentValue = 0;
  int32_t Month = 0;
  int32_t Year = 0;
};

struct AwardEvent : LegacyAward {
  static void Describe(TypeBuilder<AwardEvent>& type);

  bool IsPostcard = false;
  int64_t StartDateLong = 0;
  int64_t EndDateLong = 0;
  int32_t EventId = 0;
  AwardFrameType FrameType = AwardFrameType::None;
  AwardEventState EventState = AwardEventState::None;
  AwardEventType EventType = AwardEventType::None;
};

struct AwardsManagerData {
  static void Describe(TypeBuilder<AwardsManagerData>& type);

  std::string VersionStr;
  std::vector<AwardChallenge> MedalsChallenges;
  std::vector<AwardEvent> MedalsEvents;
  ActiveOptions Options = ActiveOptions::None;
  bool IsChallengesMigrated = false;
  bool IsEventsMigrated = false;
  int32_t TotalUnwatched = 0;
  bool IsMigratedTo200 = false;
};

// Whole seconds from 1970 of the clock reading as it stands, with no zone conversion: the module stamps its
// own awards with local wall-clock seconds, and keeps the server's as they came.
uint64_t ToUnixTime(DateTime dateTime);
// 1970 itself for a value beyond the calendar.
DateTime ToDateTimeFromUnix(uint64_t seconds);
int32_t GetTime1s(DateTime start);
uint64_t NowSeconds();

}  // namespace plumbay::awards
