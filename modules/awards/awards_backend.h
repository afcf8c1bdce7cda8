// The two servers of the awards: the user-profile server, which keeps the awards each user has obtained
// (GET and POST at its address), and the awards server, with the catalogue ("awards") and the conversion of
// old ids ("migrate") below its base. Bodies are containers (wire_models.h) sent as octet streams through
// the request queue, with no time-out: an attempt at a server that sends nothing or stops sending is given
// up, and the queue's retries take over. A 5xx answer closes that server's gate for the rest of the run. A
// request that fails on its way, other than for want of a network, is told as "game_handled_exception".
// Claimed awards go out one post at a time. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/base/event.h"
#include "modules/awards/award_records.h"
#include "modules/awards/wire_models.h"
#include "modules/core/context/service.h"
#include "modules/networkclient/v_network.h"

namespace plumbay {
class IMirelAppController;
class IMirelAbController;
class LocalizationControllerBase;
class IJsonProvider;
}  // namespace plumbay

namespace plumbay::awards {

class AwardsDataManager;

// The user-profile server's address ends in "/api/v1/awards", the awards server's base in "/api/v1/".
struct AwardsEndpoints {
  static void Describe(TypeBuilder<AwardsEndpoints>& type);

  std::string UpServerUrl;
  std::string AwardsServerUrl;
};

class AwardsRequests {
 public:
  static constexpr float RequestTimeoutSeconds = 0;  // None.
  // With no time-out, these end an attempt at a server that sends nothing, or stops sending, so that the
  // queue tries again; as patient as the asset service's requests.
  static constexpr float FirstByteTimeoutSeconds = 5;
  static constexpr float StallTimeoutSeconds = 10;

  AwardsRequests(std::string serverUrl, Service<IMirelAppController> appController);

  const std::string& ServerUrl() const { return _serverUrl; }
  // In this order: content type, the two ids, the user agent and "If-None-Match" for a non-empty etag.
  HttpHeaders GetHeaders(std::string_view etag = {}) const;

 private:
  std::string _serverUrl;
  Service<IMirelAppController> _appController;
};

class AwardsBackendController : public virtual Tracked {
 public:
  using ClaimedAwards = std::vector<std::shared_ptr<UserClaimedAwardModel>>;

  AwardsBackendController(Service<VNetwork> network, Service<LocalizationControllerBase> localization,
                          std::shared_ptr<AwardsDataManager> dataManager,
                          Service<IMirelAppController> appController,
                          Service<IMirelAbController> abController,
                          std::shared_ptr<IJsonProvider> jsonProvider, const AwardsEndpoints& endpoints);

  void GetUserAwards(
      std::function<void(const std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>&)> onSuccess,
      std::function<void(const VNetworkRequestFailedResult&)> onFailed, std::function<void()> notModified);
  void PostUserClaimedAwards(std::vector<std::shared_ptr<UserClaimedAwardModel>> userAwards,
                             std::function<void(const ClaimedAwards&)> onSuccess);
  void GetAwardMetas(std::string_view etag, std::shared_ptr<DownloadHandler> downloadHandler,
                     std::function<void(const VNetworkRequestSucceedResult&)> onSuccess,
                     std::function<void(const VNetworkRequestFailedResult&)> onFailed);
  void Migrate(
      std::vector<std::string> legacyAwardIds,
      std::function<void(const std::vector<std::shared_ptr<AwardsMigrationResponseAwardModel>>&)> onSuccess,
      std::function<void()> onFailed);

  // A new language while no catalogue is on its way, or after one that went out in another language.
  Event<> OnNeedUpdateCatalog;

  bool RequestsIsAllowedToUp = true;
  int64_t ErrorCodeToUp = 0;
  bool RequestsIsAllowedToAwards = true;
  int64_t ErrorCodeToAwards = 0;

 private:
  struct UserProfilePostRequestData {
    std::vector<std::shared_ptr<UserClaimedAwardModel>> UserAwards;
    std::function<void(const ClaimedAwards&)> OnSuccess;
  };

  VNetworkRequestModel Request(const std::string& url, HttpHeaders headers, Bytes body);
  void OnReadyToPostUserAwardsRequest();
  void PostUserClaimedAwardsInternal(UserProfilePostRequestData entry);
  void CloseAwardsGate(int64_t code);
  void OnLanguageChange();
  std::string LanguageCode() const;

  Service<VNetwork> _network;
  Service<LocalizationControllerBase> _localization;
  std::shared_ptr<AwardsDataManager> _dataManager;
  Service<IMirelAbController> _abController;
  std::shared_ptr<IJsonProvider> _jsonProvider;
  AwardsRequests _upRequests;
  AwardsRequests _awardsRequests;
  std::deque<UserProfilePostRequestData> _requestsList;
  bool _isPostInFlight = false;
  bool _isCatalogInFlight = false;
  bool _isCatalogCheckQueued = false;  // Never cleared once set, as the servers' clients always did.
  std::string _catalogLanguage;
};

// Turns stored awards into claimed-award posts; only those that still need a sync go out.
class UserAwardsManager {
 public:
  explicit UserAwardsManager(std::shared_ptr<AwardsBackendController> backend)
      : _backend(std::move(backend)) {}

  void OnUserClaimedAward(const std::shared_ptr<AbstractAwardModel>& award,
                          std::function<void(const AwardsBackendController::ClaimedAwards&)> onSuccess);
  void OnUserClaimedAwards(const std::vector<std::shared_ptr<AbstractAwardModel>>& awards,
                           std::function<void(const AwardsBackendController::ClaimedAwards&)> onSuccess);

 private:
  std::shared_ptr<AwardsBackendController> _backend;
};

}  // namespace plumbay::awards
