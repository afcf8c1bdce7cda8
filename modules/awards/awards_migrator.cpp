/*
 * Brings stored legacy awards up to date in two steps and keeps the progress of legacy challenges.
 * ActualizeFor160 works on the records alone, while ActualizeFor200 may send legacy ids to the
 * server, after which OnMigrated writes the numeric ids back and has the awards converted. Event
 * awards appended later reset the migrated flags and run the second step again. MigrationCompleted
 * and OnMigrationCompleted link these paths, so a new run can wait for an open one.
 */
#include "modules/awards/awards_migrator.h"

#include "engine/base/format.h"
#include "modules/awards/awards_analytics.h"
#include "modules/awards/awards_backend.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_logs.h"
#include "modules/awards/awards_manager.h"
#include "modules/core/application/application_utils.h"
#include "modules/core/time/v_time.h"

namespace plumbay::awards {
namespace {

// 1 when `version` is older than `than`, 0 when equal, -1 when newer.
int Compare(std::string_view version, std::string_view than) {
  return ApplicationUtils::CompareVersions(version, than);
}
// Compare answers from the other side: a newer version gives -1 and an equal one 0, hence "at most
// 0".
bool IsAtLeast(std::string_view version, std::string_view than) { return Compare(version, than) <= 0; }

void ReportMigration(MigrationExceptionMessage message, Analytics::OptionalText object = std::nullopt) {
  if (Logs::IsLog())
    Logs::LogW(Logs::SubTag::Migration, Format("{0} {1}", NameOf(message), object.value_or("")));
  Analytics::SendGameHandledException(MigrationGameHandledException, GameHandledException::invalid_value,
                                      object, NameOf(message));
}

}  // namespace

AwardsMigrator::AwardsMigrator(std::shared_ptr<AwardsDataManager> dataManager,
                               std::shared_ptr<AwardsBackendController> backend, Ref<AwardsManager> manager,
                               std::shared_ptr<IJsonProvider> jsonProvider)
    : _dataManager(std::move(dataManager)),
      _backend(std::move(backend)),
      _manager(std::move(manager)),
      _jsonProvider(std::move(jsonProvider)) {}

// The current record decides whenever it exists, even if its version is empty; the legacy record
// is asked only in its absence. "0.0" makes data without a version count as old.
std::string AwardsMigrator::GetDataVersion() const {
  const std::string& version =
      _dataManager->Data ? _dataManager->Data->VersionStr : _dataManager->LegacyData().VersionStr;
  return version.empty() ? "0.0" : version;
}

// Needs _dataManager->Data to be loaded. The new version is set in memory only, and the result
// tells the caller that there is something to save.
bool AwardsMigrator::ActualizeFor160(const AwardsManagerSettings& settings) {
  bool changed = false;
  if (const std::string version = GetDataVersion(); Compare(version, Version160) > 0) {
    MigrateChallengesTo_1_6_0();
    _dataManager->Data->VersionStr = Version160;
    changed = true;
  }
  // None counts as not chosen yet and is filled from the settings, whatever the data's version.
  if (_dataManager->Data->Options() == ActiveOptions::None) {
    _dataManager->Data->SetOptions(settings.Options);
    return true;
  }
  return changed;
}

void AwardsMigrator::MigrateChallengesTo_1_6_0() {
  for (AwardChallenge& award : _dataManager->LegacyData().MedalsChallenges) {
    award.id = GetChallengeId(award.Month, award.Year);
  }
}

// Two digits for the month and two for the year: March 2021 gives "0321". The same id is used for
// migrated and for newly made challenges, so both must come from here.
std::string AwardsMigrator::GetChallengeId(int month, int year) {
  return Format("{0:00}{1:00}", month, year % 100);
}

// The values point into the legacy record itself, so the numeric id that OnMigrated writes through
// them lands in the stored award.
AwardsMigrator::LegacyIds AwardsMigrator::GetLegacyAwardsIdsAsList() {
  LegacyIds ids;
  const auto add = [&](LegacyAward& award) {
    // Takes accepted awards that have a legacy id but no numeric one. Awards answered in an
    // earlier run are therefore not sent again.
    if (award.id.empty() || award.award_id != 0 || award.state != AwardState::Accepted) return;
    ids.Set(award.id, &award);
  };
  AwardsManagerData& legacy = _dataManager->LegacyData();
  for (AwardChallenge& award : legacy.MedalsChallenges) add(award);
  for (AwardEvent& award : legacy.MedalsEvents) add(award);
  return ids;
}

void AwardsMigrator::ActualizeFor200() {
  const std::string dataVersion = GetDataVersion();
  const bool wasAtLeast200 = IsAtLeast(dataVersion, Version200);
  // The version alone doesn't settle it: appended event awards lower the flag while the version
  // stays, and the step must then run again.
  if (wasAtLeast200 && _dataManager->Data->IsDataMigratedToAwardsApi) {
    MigrationCompleted = true;
    return;
  }
  LegacyIds legacy = GetLegacyAwardsIdsAsList();
  // With nothing to ask the server, both records are stamped and saved at once. Here, as in the
  // early return above, MigrationCompleted is set without raising the event.
  if (legacy.empty()) {
    _dataManager->LegacyData().VersionStr = ActualVersion;
    _dataManager->Data->VersionStr = ActualVersion;
    _dataManager->Data->IsDataMigratedToAwardsApi = true;
    _dataManager->SaveLegacy();
    _dataManager->Save();
    MigrationCompleted = true;
    return;
  }
  std::vector<std::string> ids;
  for (const auto& [id, award] : legacy) ids.push_back(id);
  const Ref<AwardsMigrator> self(this);
  // The answer may arrive after this object is gone, so both callbacks test self first. If the
  // request fails, data that was already at 2.0.0 counts as completed and older data does not.
  _backend->Migrate(
      std::move(ids),
      [self, legacy, wasAtLeast200](const auto& awards) {
        if (self) self->OnMigrated(legacy, wasAtLeast200, awards);
      },
      [self, wasAtLeast200] {
        // Unconfirmed until the next start, which tries again.
        if (self) self->MigrationCompleted = wasAtLeast200;
      });
}

void AwardsMigrator::OnMigrated(
    const LegacyIds& legacy, bool /*wasAtLeast200*/,
    const std::vector<std::shared_ptr<AwardsMigrationResponseAwardModel>>& awards) {
  // A wrong count is only reported; the awards that did arrive are still matched. For three ids
  // sent, none back is no_awards, two is missing_awards and four is excess_awards.
  if (awards.size() != legacy.size()) {
    ReportMigration(awards.empty()                  ? MigrationExceptionMessage::no_awards
                    : awards.size() < legacy.size() ? MigrationExceptionMessage::missing_awards
                                                    : MigrationExceptionMessage::excess_awards);
  }
  int matched = 0;
  for (const auto& award : awards) {
    // Find gives a pointer to the map's value, which is itself a pointer to the award, hence the
    // two levels.
    LegacyAward* const* found = legacy.Find(award->legacy_award_id);
    if (!found) {
      ReportMigration(MigrationExceptionMessage::unknown_award, award->legacy_award_id);
      continue;
    }
    (*found)->award_id = award->award_id;
    ++matched;
  }
  // Saved before the conversion, so the numeric ids are kept even when the conversion reports
  // failure.
  if (matched > 0) _dataManager->SaveLegacy();
  if (matched > 0 && _dataManager->MigrateAwardsToNewModelsFor200()) {
    _dataManager->Save();
    MigrationCompleted = true;
    _dataManager->LegacyData().VersionStr = ActualVersion;
    _dataManager->Data->VersionStr = ActualVersion;
    OnMigrationCompleted(true);
    return;
  }
  // Completed means that the attempt is over, not that it worked; the event's argument carries the
  // result. The flag is set first, so listeners already see it. Neither version is stamped here.
  MigrationCompleted = true;
  OnMigrationCompleted(false);
}

bool AwardsMigrator::ChallengeAwardProgressChangedForCustomChallengeAwards(int year, int month,
                                                                           int progress) {
  const int days = DateTime::DaysInMonth(year, month);
  // Caps the progress at the month's length: 31 reported for April becomes 30.
  progress = std::min(progress, days);
  auto& challenges = _dataManager->LegacyData().MedalsChallenges;
  const auto found = std::ranges::find_if(
      challenges, [&](const AwardChallenge& award) { return award.Year == year && award.Month == month; });
  const auto now = static_cast<int64_t>(NowSeconds());
  if (found != challenges.end()) {
    if (progress == found->CurrentValue) return false;
    found->CurrentValue = progress;
    // Only an exact match accepts the award. Any other value locks it again and clears the watched
    // mark, so an accepted challenge reopens when its progress falls.
    if (progress == found->RequiredValue) {
      found->state = AwardState::Accepted;
      found->received_timestamp = now;
    } else {
      found->state = AwardState::Locked;
      found->is_watched = false;
    }
  } else {
    // The first report for a month makes its record, even at progress 0. For April, 12 gives 12 of
    // 30, locked, with time 0; 30 gives an accepted award received now.
    AwardChallenge award;
    award.id = GetChallengeId(month, year);
    award.Month = month;
    award.Year = year;
    award.award_type = AwardType::Challenge;
    award.RequiredValue = days;
    award.CurrentValue = progress;
    award.state = progress == days ? AwardState::Accepted : AwardState::Locked;
    award.received_timestamp = progress == days ? now : 0;
    challenges.push_back(std::move(award));
  }
  if (_manager) _manager->CheckUnwatched(false);
  // True means that the legacy record changed; it has not been saved here.
  return true;
}

// Lowers both flags once per batch. The caller's variable also records that at least one event was
// appended.
bool AwardsMigrator::ClearApiMigration(bool& cleared) {
  if (!cleared) {
    _dataManager->LegacyData().IsMigratedTo200 = false;
    _dataManager->Data->IsDataMigratedToAwardsApi = false;
    cleared = true;
  }
  return true;
}

void AwardsMigrator::MigrateSyncEventAwardsData(
    const std::vector<std::pair<std::string, int64_t>>& receivedTimes) {
  std::vector<AwardEvent> events;
  for (const auto& [id, time] : receivedTimes) {
    AwardEvent event;
    event.id = id;
    event.award_type = AwardType::Event;
    event.state = AwardState::Accepted;
    event.received_timestamp = time;
    events.push_back(std::move(event));
  }
  MigrateSyncEventAwardsData(std::move(events));
}

void AwardsMigrator::MigrateSyncEventAwardsData(std::vector<AwardEvent> events) {
  auto& stored = _dataManager->LegacyData().MedalsEvents;
  bool cleared = false;
  for (AwardEvent& event : events) {
    // Checked against the list that this loop extends, so an id repeated within the batch is
    // dropped as well.
    if (event.id.empty() ||
        std::ranges::any_of(stored, [&](const AwardEvent& known) { return known.id == event.id; })) {
      continue;
    }
    ClearApiMigration(cleared);
    event.is_watched = true;
    event.is_migrated = false;
    stored.push_back(std::move(event));
  }
  // A batch that brought nothing new causes no save and no further migration.
  if (cleared) AfterSyncAppend();
}

void AwardsMigrator::AfterSyncAppend() {
  _dataManager->Save();
  _dataManager->SaveLegacy();
  if (MigrationCompleted) {
    ActualizeFor200();
    return;
  }
  auto owner = std::make_shared<Tracked>();
  // Runs once. It unsubscribes before starting the step, since that step may raise the same event
  // and would otherwise call this listener again.
  OnMigrationCompleted.Add(owner.get(), [this, owner](bool) {
    OnMigrationCompleted.RemoveAll(owner.get());
    ActualizeFor200();
  });
}

}  // namespace plumbay::awards
