/*
 * Supplies the working parts of the award records: the constructors of a claim, which all end in
 * the one taking seconds, the field tables by which the legacy records are read, and the
 * conversions between DateTime and unsigned seconds. The current time is taken from VTime
 * throughout, so stamps and elapsed times share one clock.
 */
#include "modules/awards/award_records.h"

#include <limits>

#include "modules/core/time/v_time.h"

namespace plumbay::awards {
namespace {

// Adds the fields both legacy records inherit, ahead of their own. It is a template because each
// builder is typed by its record. The texts are keys of the stored record, so renaming one would
// leave old data unread.
template <class Record>
void DescribeLegacyAward(TypeBuilder<Record>& type) {
  type.Field("id", &LegacyAward::id)
      .Field("award_type", &LegacyAward::award_type)
      .Field("state", &LegacyAward::state)
      .Field("received_timestamp", &LegacyAward::received_timestamp)
      .Field("is_watched", &LegacyAward::is_watched)
      .Field("award_id", &LegacyAward::award_id)
      .Field("is_migrated", &LegacyAward::is_migrated);
}

}  // namespace

AwardType GetAwardType(std::string_view remoteType) {
  return remoteType == NameOf(AwardBackendType::dc) ? AwardType::Challenge : AwardType::Event;
}

ClaimAwardModel::ClaimAwardModel(uint32_t id, AwardType type, bool isSyncRequired, uint64_t receivedTime,
                                 bool isWatched)
    : _awardId(id),
      _type(type),
      _isSyncRequired(isSyncRequired),
      _receivedTime(receivedTime),
      _isWatched(isWatched) {}

ClaimAwardModel::ClaimAwardModel(uint32_t id, AwardType type, bool isSyncRequired, DateTime receivedTime,
                                 bool isWatched)
    : ClaimAwardModel(id, type, isSyncRequired, ToUnixTime(receivedTime), isWatched) {}

// Now() is a DateTime, so this picks the constructor above, where the award defaults to unwatched.
ClaimAwardModel::ClaimAwardModel(uint32_t id, AwardType type, bool isSyncRequired)
    : ClaimAwardModel(id, type, isSyncRequired, VTime::Now()) {}

void AwardChallenge::Describe(TypeBuilder<AwardChallenge>& type) {
  DescribeLegacyAward(type);
  type.Field("RequiredValue", &AwardChallenge::RequiredValue)
      .Field("CurrentValue", &AwardChallenge::CurrentValue)
      .Field("Month", &AwardChallenge::Month)
      .Field("Year", &AwardChallenge::Year);
}

void AwardEvent::Describe(TypeBuilder<AwardEvent>& type) {
  DescribeLegacyAward(type);
  type.Field("IsPostcard", &AwardEvent::IsPostcard)
      .Field("StartDateLong", &AwardEvent::StartDateLong)
      .Field("EndDateLong", &AwardEvent::EndDateLong)
      .Field("EventId", &AwardEvent::EventId)
      .Field("FrameType", &AwardEvent::FrameType)
      .Field("EventState", &AwardEvent::EventState)
      .Field("EventType", &AwardEvent::EventType);
}

void AwardsManagerData::Describe(TypeBuilder<AwardsManagerData>& type) {
  type.Field("VersionStr", &AwardsManagerData::VersionStr)
      .Field("MedalsChallenges", &AwardsManagerData::MedalsChallenges)
      .Field("MedalsEvents", &AwardsManagerData::MedalsEvents)
      .Field("Options", &AwardsManagerData::Options)
      .Field("IsChallengesMigrated", &AwardsManagerData::IsChallengesMigrated)
      .Field("IsEventsMigrated", &AwardsManagerData::IsEventsMigrated)
      .Field("TotalUnwatched", &AwardsManagerData::TotalUnwatched)
      .Field("IsMigratedTo200", &AwardsManagerData::IsMigratedTo200);
}

uint64_t ToUnixTime(DateTime dateTime) {
  const int64_t ticks = dateTime.Ticks() - DateTime::UnixEpoch().Ticks();
  // Truncated toward zero; an earlier date wraps, as unsigned seconds do.
  return static_cast<uint64_t>(ticks / TimeSpan::TicksPerSecond);
}

// The limit is tested before multiplying, which could otherwise overflow. It also catches dates
// before 1970 that ToUnixTime wrapped: one second earlier is 2^64 - 1, far beyond the limit, and
// comes back as 1970 itself.
DateTime ToDateTimeFromUnix(uint64_t seconds) {
  const int64_t epoch = DateTime::UnixEpoch().Ticks();
  const auto room = static_cast<uint64_t>((DateTime::MaxTicks - epoch) / TimeSpan::TicksPerSecond);
  if (seconds > room) return DateTime(epoch);
  return DateTime(epoch + static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond);
}

// Whole seconds since `start`, cut toward zero: 2.9 s gives 2. A start later than now gives a
// negative count, so `start` should be a reading of VTime.
int32_t GetTime1s(DateTime start) {
  return static_cast<int32_t>((VTime::Now().Ticks() - start.Ticks()) / TimeSpan::TicksPerSecond);
}

uint64_t NowSeconds() { return ToUnixTime(VTime::Now()); }

}  // namespace plumbay::awards
