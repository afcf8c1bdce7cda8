/*
 * Builds the awards services, brings older data up to date and then exchanges awards with the
 * server. Init wires everything in dependency order and ends in DataActualizedConfirmed, at once
 * when the migration is already complete or later through its event. From there SyncAwards waits
 * for a user id and requests the server's awards; the reply is merged into the local record, and
 * local awards still marked for sync are posted. Successful posts clear those marks. Callbacks
 * that use the manager hold a Ref to it and test it first, since a reply can arrive after the
 * manager is gone.
 */
#include "modules/awards/awards_manager.h"

#include "engine/base/format.h"
#include "engine/base/global.h"
#include "engine/base/type_table.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_logs.h"
#include "modules/awards/awards_meta_manager.h"
#include "modules/awards/awards_migrator.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/zocs/content_provider.h"

namespace plumbay::awards {
namespace {

constexpr double UserIdPollSeconds = 1;

Ref<AwardsManager>& LatestManager() { return Global<Ref<AwardsManager>>(); }

}  // namespace

// The quoted names are the keys in the configuration, so a member can be renamed without touching
// its key.
void AwardsEndpoints::Describe(TypeBuilder<AwardsEndpoints>& type) {
  type.Field("upServerUrl", &AwardsEndpoints::UpServerUrl)
      .Field("awardsServerUrl", &AwardsEndpoints::AwardsServerUrl);
}

void AwardsManagerSettings::Describe(TypeBuilder<AwardsManagerSettings>& type) {
  type.OptionalField("options", &AwardsManagerSettings::Options)
      .OptionalField("enabledSwipes", &AwardsManagerSettings::EnabledSwipes)
      .OptionalField("showProgressOnZero", &AwardsManagerSettings::ShowProgressOnZero)
      .OptionalField("showNewAwardsBadges", &AwardsManagerSettings::ShowNewAwardsBadges)
      .Field("servers", &AwardsManagerSettings::Servers);
}

// Each new manager takes over the shared slot, so Instance gives the one constructed last, even
// before its Init.
AwardsManager::AwardsManager() { LatestManager() = Ref<AwardsManager>(this); }

AwardsManager::~AwardsManager() {
  // The host object survives scene loads, so nothing else here would remove it. It is null when
  // Init never ran.
  if (_routineHost) _routineHost->Owner().Destroy();
}

Ref<AwardsManager> AwardsManager::Instance() { return LatestManager(); }

void AwardsManager::Init(AwardsManagerSetup setup, AwardsManagerSettings settings) {
  _setup = std::move(setup);
  _settings = settings;
  _zocs = std::make_shared<ZOCSContentProvider>(_setup.MirelAppController, _setup.Network,
                                                FileDataType::OpsContent, std::string(PackageShortName),
                                                UnpackLimits::PictureBundle);
  _dataManager = std::make_shared<AwardsDataManager>(_setup.DataProvider, _setup.JsonProvider);
  // Data is null until this call, and the services built below share this data manager.
  _dataManager->Initialize();
  _backend = std::make_shared<AwardsBackendController>(
      _setup.Network, _setup.LocalizationController, _dataManager, _setup.MirelAppController,
      _setup.AbController, _setup.JsonProvider, _settings.Servers);
  _metaManager = std::make_shared<awards::AwardsMetaManager>(_backend, _dataManager, _setup.DataProvider,
                                                             _setup.JsonProvider);
  // Subscribed before Initialize, so an update raised during that call is passed on too.
  _metaManager->OnUpdated.Add(this, [this](bool success) { OnCatalogUpdated(success); });
  _metaManager->Initialize();
  _userAwardsManager = std::make_shared<awards::UserAwardsManager>(_backend);
  _migrator =
      std::make_shared<AwardsMigrator>(_dataManager, _backend, Ref<AwardsManager>(this), _setup.JsonProvider);

  // The host must exist before the migration steps, because DataActualizedConfirmed starts the
  // sync routine on it.
  const Ref<SceneObject> host = SceneObject::Create(std::string(TypeName<AwardsRoutineManager>()));
  host->KeepAcrossScenes();
  _routineHost = host->AddComponent<AwardsRoutineManager>();

  // The legacy record is written only when this step returns true.
  if (_migrator->ActualizeFor160(_settings)) _dataManager->SaveLegacy();
  // Subscribed before the migration starts, so that its completion finds a listener.
  _migrator->OnMigrationCompleted.Add(this, &AwardsManager::HandleMigrationCompleted);
  _migrator->ActualizeFor200();
  if (_migrator->MigrationCompleted) {
    // No migrated awards wait to be posted on this path, so it goes straight to the sync.
    DataActualizedConfirmed(false);
  } else {
    _dataActualized = false;
  }
  // When the migration was already complete, OnDataActualized has fired before this point, so its
  // listeners still see IsInitialized as false and run ahead of those of OnInitialized.
  _isInitialized = true;
  OnInitialized();
}

void AwardsManager::Clear() { _dataManager->Clear(); }

void AwardsManager::HandleMigrationCompleted(bool anyAwardMigrated) {
  DataActualizedConfirmed(anyAwardMigrated);
}

// Marks the data as ready, tells the listeners and starts the exchange with the server. Without
// migrated awards the sync begins at once; with them, those marked for sync are posted first and
// the sync follows from the success callback.
void AwardsManager::DataActualizedConfirmed(bool anyAwardMigrated) {
  // Removed first, so a later completion event does not start a second exchange.
  _migrator->OnMigrationCompleted.Remove(this, &AwardsManager::HandleMigrationCompleted);
  _dataActualized = true;
  OnDataActualized();
  OnAwardsCountChanged();
  if (!anyAwardMigrated) {
    _routines.StartOn(*_routineHost, SyncAwards());
    return;
  }
  std::vector<std::shared_ptr<AbstractAwardModel>> syncRequired;
  // Both lists can be dereferenced because the data manager's Initialize creates any that are
  // missing.
  for (const auto& award : *_dataManager->Data->ChallengeModels) {
    if (award->IsSyncRequired()) syncRequired.push_back(award);
  }
  for (const auto& award : *_dataManager->Data->EventModels) {
    if (award->IsSyncRequired()) syncRequired.push_back(award);
  }
  // Nothing to post means no sync in this run, as it always was.
  if (syncRequired.empty()) return;
  const Ref<AwardsManager> self(this);
  _userAwardsManager->OnUserClaimedAwards(syncRequired,
                                          [self](const AwardsBackendController::ClaimedAwards& accepted) {
                                            if (!self) return;
                                            // The marks are cleared before the sync starts, so
                                            // awards just accepted are not posted again by it.
                                            self->OnSuccessPostUserClaimedAwards(accepted);
                                            self->_routines.StartOn(*self->_routineHost, self->SyncAwards());
                                          });
}

// The id may still be empty early in a run, which is why SyncAwards polls this. While it stays
// empty, no request is made.
bool AwardsManager::HasUserId() const {
  return _setup.MirelAppController && !_setup.MirelAppController->Vuid().empty();
}

// The manager's routine scope stops this when the manager goes.
Routine AwardsManager::SyncAwards() {
  while (!HasUserId()) co_await RealSeconds(UserIdPollSeconds);
  RequestUserAwards();
}

// One of three things follows: the awards are merged, the failure is logged, or nothing changed on
// the server and only local awards are posted. The failure handler is static and needs no manager.
void AwardsManager::RequestUserAwards() {
  const Ref<AwardsManager> self(this);
  _backend->GetUserAwards(
      [self](const auto& awards) {
        if (self) self->OnUserAwardsReceived(awards);
      },
      &AwardsManager::OnGetUserAwardsFailed,
      [self] {
        if (self) self->OnAwardsNotModified();
      });
}

// No retry within this run.
void AwardsManager::OnGetUserAwardsFailed(const VNetworkRequestFailedResult& result) {
  if (Logs::IsLog()) {
    Logs::LogW(Logs::SubTag::Sync,
               Format("user awards failed: {0} {1}", static_cast<int>(result.Reason), result.ResponseCode));
  }
}

void AwardsManager::OnUserAwardsReceived(
    const std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>& awards) {
  // A snapshot of shared records taken before the merge. Marks set on known awards during the
  // merge show through it, but awards claimed during the merge are not in it.
  const LocalAwards local = _dataManager->GetLocalAwardsAsDictionary();
  // The server's awards by id, in its order; a repeated id replaces the earlier entry and fails nothing.
  RemoteAwards remote;
  for (const auto& award : awards) {
    if (award) remote.Set(award->id, award);
  }
  // Listeners are told before the file is written, and neither happens when the merge changed
  // nothing.
  if (SyncRemoteAwardsToLocal(remote, local)) {
    OnAwardsCountChanged();
    _dataManager->Save();
  }
  SyncLocalAwardsToRemote(local);
}

bool AwardsManager::SyncRemoteAwardsToLocal(const RemoteAwards& remote, const LocalAwards& local) {
  bool changed = false;
  for (const auto& [id, award] : remote) {
    const AwardType type = GetAwardType(award->type);
    const bool known = local.Contains(id);
    // An unknown award is claimed as already watched and not marked for sync, with the server's
    // time. This comes before the challenge step, which looks the record up by id and runs for
    // known awards as well.
    if (!known) changed |= ClaimAwardInternal(award->id, type, false, award->obtained_at, true) != nullptr;
    // A challenge award learnt from the server ends 1 of 1, stamped now and posted back.
    if (type == AwardType::Challenge)
      changed |= SetChallengeAwardValuesInternal(FindChallenge(award->id), 1, 1, true);
  }
  return changed;
}

// Posts the awards still marked for sync, in map order, and makes no request when there are none.
void AwardsManager::SyncLocalAwardsToRemote(const LocalAwards& local) {
  std::vector<std::shared_ptr<AbstractAwardModel>> syncRequired;
  for (const auto& [id, award] : local) {
    if (award->IsSyncRequired()) syncRequired.push_back(award);
  }
  if (!syncRequired.empty()) _userAwardsManager->OnUserClaimedAwards(syncRequired, OnSuccessPost());
}

void AwardsManager::OnAwardsNotModified() {
  SyncLocalAwardsToRemote(_dataManager->GetLocalAwardsAsDictionary());
}

// Unlike the callback used after a migration, this one does not start another sync, so a post does
// not lead to a new request.
std::function<void(const AwardsBackendController::ClaimedAwards&)> AwardsManager::OnSuccessPost() {
  const Ref<AwardsManager> self(this);
  return [self](const AwardsBackendController::ClaimedAwards& accepted) {
    if (self) self->OnSuccessPostUserClaimedAwards(accepted);
  };
}

void AwardsManager::OnSuccessPostUserClaimedAwards(const AwardsBackendController::ClaimedAwards& accepted) {
  // Read again at the time of the reply, since the awards may have changed while the post was
  // under way.
  const LocalAwards local = _dataManager->GetLocalAwardsAsDictionary();
  bool cleared = false;
  for (const auto& award : accepted) {
    const auto* found = award ? local.Find(award->id) : nullptr;
    // Null entries and ids not held locally are ignored. Awards the server did not accept keep
    // their mark and are offered again at a later sync.
    if (!found) continue;
    (*found)->SetIsSyncRequired(false);
    cleared = true;
  }
  // One save covers all cleared marks; without it they would be posted again after a restart.
  if (cleared) _dataManager->Save();
}

void AwardsManager::UpdateAwardsCatalog() {
  // Does nothing once a catalogue is held, so repeated calls are harmless. Needs Init to have run.
  if (!_metaManager->AwardsCatalog()) _metaManager->UpdateAwardsCatalog();
}

bool AwardsManager::IsCatalogDownloaded() const {
  // Can be asked before Init, when there is no meta manager yet, and is then false.
  return _metaManager && !_metaManager->CachedAwards().empty();
}

}  // namespace plumbay::awards
