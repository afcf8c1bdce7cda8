#include "modules/awards/awards_manager.h"

#include "engine/base/global.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/awards/awards_meta_manager.h"
#include "modules/awards/awards_migrator.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/zocs/content_provider.h"

namespace plumbay::awards {
namespace {

constexpr double UserIdPollSeconds = 1;

Ref<AwardsManager>& LatestManager() { return Global<Ref<AwardsManager>>(); }

}  // namespace

AwardsManager::AwardsManager() { LatestManager() = Ref<AwardsManager>(this); }

AwardsManager::~AwardsManager() {
  if (_routineHost) _routineHost->Owner().Destroy();
}

Ref<AwardsManager> AwardsManager::Instance() { return LatestManager(); }

void AwardsManager::Init(AwardsManagerSetup setup, AwardsManagerSettings settings) {
  _setup = std::move(setup);
  _settings = settings;
  _zocs = std::make_shared<ZOCSContentProvider>(_setup.MirelAppController, _setup.Network,
                                                FileDataType::OpsContent, std::string(PackageShortName));
  _dataManager = std::make_shared<AwardsDataManager>(_setup.DataProvider, _setup.JsonProvider);
  _dataManager->Initialize();
  _backend = std::make_shared<AwardsBackendController>(
      _setup.Network, _setup.LocalizationController, _dataManager, _setup.MirelAppController,
      _setup.AbController, _setup.JsonProvider, _setup.Endpoints);
  _metaManager = std::make_shared<awards::AwardsMetaManager>(_backend, _dataManager, _setup.DataProvider,
                                                             _setup.JsonProvider);
  _metaManager->OnUpdated.Add(this, [this](bool success) { OnCatalogUpdated(success); });
  _metaManager->Initialize();
  _userAwardsManager = std::make_shared<awards::UserAwardsManager>(_backend);
  _migrator =
      std::make_shared<AwardsMigrator>(_dataManager, _backend, Ref<AwardsManager>(this), _setup.JsonProvider);

  const Ref<SceneObject> host = SceneObject::Create(std::string(TypeName<AwardsRoutineManager>()));
  host->KeepAcrossScenes();
  _routineHost = host->AddComponent<AwardsRoutineManager>();

  if (_migrator->ActualizeFor160(_settings)) _dataManager->SaveLegacy();
  _migrator->OnMigrationCompleted.Add(this, &AwardsManager::HandleMigrationCompleted);
  _migrator->ActualizeFor200();
  if (_migrator->MigrationCompleted) {
    DataActualizedConfirmed(false);
  } else {
    _dataActualized = false;
  }
  _isInitialized = true;
  OnInitialized();
}

void AwardsManager::Clear() { _dataManager->Clear(); }

void AwardsManager::HandleMigrationCompleted(bool anyAwardMigrated) {
  DataActualizedConfirmed(anyAwardMigrated);
}

void AwardsManager::DataActualizedConfirmed(bool anyAwardMigrated) {
  _migrator->OnMigrationCompleted.Remove(this, &AwardsManager::HandleMigrationCompleted);
  _dataActualized = true;
  OnDataActualized();
  OnAwardsCountChanged();
  if (!anyAwardMigrated) {
    _routineHost->StartRoutine(SyncAwards(Ref<AwardsManager>(this)));
    return;
  }
  std::vector<std::shared_ptr<AbstractAwardModel>> syncRequired;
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
                                            self->OnSuccessPostUserClaimedAwards(accepted);
                                            self->_routineHost->StartRoutine(SyncAwards(self));
                                          });
}

bool AwardsManager::HasUserId() const {
  return _setup.MirelAppController && !_setup.MirelAppController->Vuid().empty();
}

Routine AwardsManager::SyncAwards(Ref<AwardsManager> manager) {
  while (manager && !manager->HasUserId()) co_await RealSeconds(UserIdPollSeconds);
  if (manager) manager->RequestUserAwards();
}

void AwardsManager::RequestUserAwards() {
  const Ref<AwardsManager> self(this);
  _backend->GetUserAwards(
      [self](const auto& awards) {
        if (self) self->OnUserAwardsReceived(awards);
      },
      [](const VNetworkRequestFailedResult&) {
        // No retry within this run.
      },
      [self] {
        if (self) self->OnAwardsNotModified();
      });
}

std::vector<std::shared_ptr<AbstractAwardModel>> AwardsManager::LocalAwardsInOrder() const {
  std::vector<std::shared_ptr<AbstractAwardModel>> awards;
  const auto add = [&](const auto& list) {
    if (!list) return;
    for (const auto& award : *list) {
      if (award->AwardId() == 0) continue;
      // A later award of an id replaces the earlier one in its place.
      const auto same = std::ranges::find(awards, award->AwardId(), &AbstractAwardModel::AwardId);
      if (same != awards.end()) {
        *same = award;
      } else {
        awards.push_back(award);
      }
    }
  };
  add(_dataManager->Data->ChallengeModels);
  add(_dataManager->Data->EventModels);
  return awards;
}

void AwardsManager::OnUserAwardsReceived(
    const std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>& awards) {
  const std::vector<std::shared_ptr<AbstractAwardModel>> local = LocalAwardsInOrder();
  // The server's awards by id, in its order; a repeated id replaces the earlier entry and fails nothing.
  std::vector<std::shared_ptr<UserAwardsResponseAwardModel>> remote;
  for (const auto& award : awards) {
    if (!award) continue;
    const auto same = std::ranges::find(remote, award->id, &UserAwardsResponseAwardModel::id);
    if (same != remote.end()) {
      *same = award;
    } else {
      remote.push_back(award);
    }
  }
  if (SyncRemoteAwardsToLocal(remote, local)) {
    OnAwardsCountChanged();
    _dataManager->Save();
  }
  SyncLocalAwardsToRemote(local);
}

bool AwardsManager::SyncRemoteAwardsToLocal(
    const std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>& remote,
    const std::vector<std::shared_ptr<AbstractAwardModel>>& local) {
  bool changed = false;
  for (const auto& award : remote) {
    const AwardType type = GetAwardType(award->type);
    const bool known = std::ranges::find(local, award->id, &AbstractAwardModel::AwardId) != local.end();
    if (!known) changed |= ClaimAwardInternal(award->id, type, false, award->obtained_at, true) != nullptr;
    // A challenge award learnt from the server ends 1 of 1, stamped now and posted back.
    if (type == AwardType::Challenge)
      changed |= SetChallengeAwardValuesInternal(FindChallenge(award->id), 1, 1, true);
  }
  return changed;
}

void AwardsManager::SyncLocalAwardsToRemote(const std::vector<std::shared_ptr<AbstractAwardModel>>& local) {
  std::vector<std::shared_ptr<AbstractAwardModel>> syncRequired;
  std::ranges::copy_if(local, std::back_inserter(syncRequired), &AbstractAwardModel::IsSyncRequired);
  if (!syncRequired.empty()) _userAwardsManager->OnUserClaimedAwards(syncRequired, OnSuccessPost());
}

void AwardsManager::OnAwardsNotModified() { SyncLocalAwardsToRemote(LocalAwardsInOrder()); }

std::function<void(const AwardsBackendController::ClaimedAwards&)> AwardsManager::OnSuccessPost() {
  const Ref<AwardsManager> self(this);
  return [self](const AwardsBackendController::ClaimedAwards& accepted) {
    if (self) self->OnSuccessPostUserClaimedAwards(accepted);
  };
}

void AwardsManager::OnSuccessPostUserClaimedAwards(const AwardsBackendController::ClaimedAwards& accepted) {
  const auto local = LocalAwardsInOrder();
  bool cleared = false;
  for (const auto& award : accepted) {
    if (!award) continue;
    const auto found = std::ranges::find(local, award->id, &AbstractAwardModel::AwardId);
    if (found == local.end()) continue;
    (*found)->SetIsSyncRequired(false);
    cleared = true;
  }
  if (cleared) _dataManager->Save();
}

void AwardsManager::UpdateAwardsCatalog() {
  if (!_metaManager->AwardsCatalog()) _metaManager->UpdateAwardsCatalog();
}

bool AwardsManager::IsCatalogDownloaded() const {
  return _metaManager && !_metaManager->CachedAwards().empty();
}

}  // namespace plumbay::awards
