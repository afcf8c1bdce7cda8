/*
 * Sends the awards requests through VNetwork and turns the answers into callbacks. One address
 * serves and takes the user's own awards, the other serves the catalogue and the migration; each
 * has a gate made of a flag and an error code, which every call tests before sending. Claimed
 * awards wait in a queue, and the end of one post starts the next. A catalogue request remembers
 * its language, so that a change made while it is under way can be compared once it ends.
 * UserAwardsManager feeds the queue from stored awards.
 */
#include "modules/awards/awards_backend.h"

#include "engine/platform/application.h"
#include "modules/awards/awards_analytics.h"
#include "modules/awards/awards_constants.h"
#include "modules/awards/awards_data_manager.h"
#include "modules/localization/localization_controller.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay::awards {
namespace {

constexpr std::string_view NotSet = "not_set";
constexpr int RequestPriority = 0;

// Both ends count: 500 and 599 close a gate, 499 and 600 do not.
bool IsServerError(int64_t code) { return code >= 500 && code <= 599; }

// Builds a failure locally, for a request that was never sent or a reply that could not be read.
// There is no real address to give, so Url holds the NotSet text. Such a result goes straight to
// the caller and does not pass through Reported.
VNetworkRequestFailedResult Refused(VNetworkRequestFailedReason reason, int64_t code) {
  return {.Url = std::string(NotSet), .ResponseCode = code, .Reason = reason};
}

const Bytes& Body(const VNetworkRequestSucceedResult& result) {
  // Static, because the function returns a reference: the empty body must outlive the call when a
  // result has no download handler.
  static const Bytes none;
  return result.DownloadHandler ? result.DownloadHandler->Data() : none;
}

// An empty body is never handed to the reader.
template <class Model>
std::shared_ptr<Model> ReadBody(const VNetworkRequestSucceedResult& result) {
  // Stays null when the body is empty. Callers test the pointer, not the response code, to learn
  // whether there is a reply to use.
  std::shared_ptr<Model> model;
  if (!Body(result).empty()) AwardsSystemSerializer::TryDeserialize(Body(result), model);
  return model;
}

// A request that failed on its way to the server or back, under the name of the call that sent it. Being
// offline is no fault of anyone's.
std::function<void(const VNetworkRequestFailedResult&)> Reported(
    std::string_view source, std::function<void(const VNetworkRequestFailedResult&)> onFailed) {
  // The source is kept as a view and read only when the request fails, so callers must pass text
  // that lives that long, such as the string literals used below. The caller's onFailed runs in
  // either case; a missing network only skips the report.
  return [source, onFailed = std::move(onFailed)](const VNetworkRequestFailedResult& result) {
    if (result.Reason != VNetworkRequestFailedReason::NoInternet) {
      Analytics::SendGameHandledException(source, GameHandledException::download_error, result.Url,
                                          result.Error.empty() ? "Request failed" : result.Error);
    }
    if (onFailed) onFailed(result);
  };
}

}  // namespace

AwardsRequests::AwardsRequests(std::string serverUrl, Service<IMirelAppController> appController)
    : _serverUrl(std::move(serverUrl)), _appController(std::move(appController)) {}

HttpHeaders AwardsRequests::GetHeaders(std::string_view etag) const {
  HttpHeaders headers{{"Content-Type", "application/octet-stream"}};
  // Fetched before any header is set, because two headers depend on it. If the call throws, both
  // the id header and the user agent are left out, while the other id is still sent.
  std::optional<std::string> vaid;
  try {
    vaid = _appController->Vaid();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): before the native side knows it.
    // The request goes without it.
  }
  if (vaid) headers.Set(std::string(VaidHeader), *vaid);
  headers.Set(std::string(VuidHeader), _appController->Vuid());
  // With the id "abc" and version "2.5" this gives "abc/2.5".
  if (vaid) headers.Set(std::string(UserAgentHeader), *vaid + "/" + Application::Version());
  if (!etag.empty()) headers.Set(std::string(IfNoneMatchHeader), std::string(etag));
  return headers;
}

// The app controller is copied into both request builders rather than moved, since each of them
// needs it to build its headers.
AwardsBackendController::AwardsBackendController(Service<VNetwork> network,
                                                 Service<LocalizationControllerBase> localization,
                                                 std::shared_ptr<AwardsDataManager> dataManager,
                                                 Service<IMirelAppController> appController,
                                                 Service<IMirelAbController> abController,
                                                 std::shared_ptr<IJsonProvider> jsonProvider,
                                                 const AwardsEndpoints& endpoints)
    : _network(std::move(network)),
      _localization(std::move(localization)),
      _dataManager(std::move(dataManager)),
      _abController(std::move(abController)),
      _jsonProvider(std::move(jsonProvider)),
      _upRequests(endpoints.UpServerUrl, appController),
      _awardsRequests(endpoints.AwardsServerUrl, appController) {
  // Without localization there is nothing to subscribe to, and LanguageCode then gives an empty
  // string throughout.
  if (_localization) _localization->OnLanguageChange.Add(this, &AwardsBackendController::OnLanguageChange);
}

// Settings common to all four calls. The body is collected in a buffer by default, which ReadBody
// needs; GetAwardMetas swaps that for a handler of its caller's.
VNetworkRequestModel AwardsBackendController::Request(const std::string& url, HttpHeaders headers,
                                                      Bytes body) {
  return {.Url = url,
          .DownloadHandlerProvider = VNetworkDownloadHandlerProviders::BufferHandlerProvider(),
          .Priority = RequestPriority,
          .Headers = std::move(headers),
          .Data = std::move(body),
          .TimeOutSeconds = AwardsRequests::RequestTimeoutSeconds,
          .FirstByteDownloadedTimeOutSeconds = AwardsRequests::FirstByteTimeoutSeconds,
          .DownloadedBytesChangedTimeoutSeconds = AwardsRequests::StallTimeoutSeconds,
          .InternetCheck = true};
}

void AwardsBackendController::GetUserAwards(
    std::function<void(const std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>&)> onSuccess,
    std::function<void(const VNetworkRequestFailedResult&)> onFailed, std::function<void()> notModified) {
  // Behind a closed gate the caller is answered at once, inside this call, with the code that
  // closed it.
  if (!RequestsIsAllowedToUp) {
    if (onFailed) onFailed(Refused(VNetworkRequestFailedReason::ResponseCode, ErrorCodeToUp));
    return;
  }
  HttpHeaders headers = _upRequests.GetHeaders();
  // The mark is the timestamp of the last readable reply. A mark of 1700000000 goes out as that
  // number in the header; with zero or less the header is left out.
  if (const int64_t mark = _dataManager->GetUserAwardsRequestTimestamp(); mark > 0) {
    headers.Set(std::string(FromHeader), std::to_string(mark));
  }
  VNetworkRequestModel model = Request(_upRequests.ServerUrl(), std::move(headers), {});
  model.OnFailed = Reported("GetUserAwards", onFailed);
  model.OnSuccess = [this, onSuccess, onFailed, notModified](const VNetworkRequestSucceedResult& result) {
    // Tested before the body is read: an unchanged answer leaves the mark as it is and calls
    // neither onSuccess nor onFailed.
    if (result.ResponseCode == NotModified) {
      if (notModified) notModified();
      return;
    }
    if (IsServerError(result.ResponseCode) && RequestsIsAllowedToUp) {
      ErrorCodeToUp = result.ResponseCode;
      RequestsIsAllowedToUp = false;
    }
    // The new mark is stored before the callback runs, so a further request made from inside
    // onSuccess already starts from it.
    if (const auto reply = ReadBody<UserAwardsResponseModel>(result)) {
      _dataManager->SetUserAwardsRequestTimestamp(reply->timestamp);
      if (onSuccess) onSuccess(reply->Awards());
    } else if (onFailed) {
      onFailed(Refused(VNetworkRequestFailedReason::Undefined, -1));
    }
  };
  _network->Get(std::move(model));
}

void AwardsBackendController::PostUserClaimedAwards(
    std::vector<std::shared_ptr<UserClaimedAwardModel>> userAwards,
    std::function<void(const ClaimedAwards&)> onSuccess) {
  // Behind a closed gate the awards are not queued and onSuccess is not called. The stored awards
  // are untouched, since the list holds only copies of their ids and times.
  if (!RequestsIsAllowedToUp) return;
  _requestsList.push_back({std::move(userAwards), std::move(onSuccess)});
  OnReadyToPostUserAwardsRequest();
}

void AwardsBackendController::OnReadyToPostUserAwardsRequest() {
  // Called both when an entry is added and when a post ends, so it has to be harmless at any
  // moment. The entry leaves the queue before it is sent; a failed post is therefore not repeated
  // from here.
  if (_isPostInFlight || _requestsList.empty() || !RequestsIsAllowedToUp) return;
  UserProfilePostRequestData entry = std::move(_requestsList.front());
  _requestsList.pop_front();
  PostUserClaimedAwardsInternal(std::move(entry));
}

void AwardsBackendController::PostUserClaimedAwardsInternal(UserProfilePostRequestData entry) {
  _isPostInFlight = true;
  UserClaimedAwardsModel body;
  body.awards = std::move(entry.UserAwards);
  VNetworkRequestModel model =
      Request(_upRequests.ServerUrl(), _upRequests.GetHeaders(), AwardsSystemSerializer::Serialize(body));
  // The callback runs while the in-flight flag is still set. A post asked for from inside it only
  // joins the queue, and the last call here sends it. An unreadable reply skips the callback but
  // still frees the queue.
  model.OnSuccess = [this, onSuccess = entry.OnSuccess](const VNetworkRequestSucceedResult& result) {
    // The status is not looked at: a readable body names the accepted awards.
    if (const auto reply = ReadBody<UserClaimedAwardsModel>(result); reply && onSuccess)
      onSuccess(reply->Awards());
    _isPostInFlight = false;
    OnReadyToPostUserAwardsRequest();
  };
  model.OnFailed = Reported("PostUserClaimedAwards", [this](const VNetworkRequestFailedResult&) {
    // The awards keep their sync mark and go out with a later post.
    _isPostInFlight = false;
    OnReadyToPostUserAwardsRequest();
  });
  _network->Post(std::move(model));
}

void AwardsBackendController::CloseAwardsGate(int64_t code) {
  // Only the first server error is recorded, as the flag is already down for later ones. Refused
  // calls therefore keep reporting the code that closed the gate.
  if (IsServerError(code) && RequestsIsAllowedToAwards) {
    ErrorCodeToAwards = code;
    RequestsIsAllowedToAwards = false;
  }
}

void AwardsBackendController::GetAwardMetas(
    std::string_view etag, std::shared_ptr<DownloadHandler> downloadHandler,
    std::function<void(const VNetworkRequestSucceedResult&)> onSuccess,
    std::function<void(const VNetworkRequestFailedResult&)> onFailed) {
  if (!RequestsIsAllowedToAwards) {
    if (onFailed) onFailed(Refused(VNetworkRequestFailedReason::ResponseCode, ErrorCodeToAwards));
    return;
  }
  // Set only after the gate test, because a refused call never reaches the code that clears it.
  _isCatalogInFlight = true;
  HttpHeaders headers = _awardsRequests.GetHeaders(etag);
  // Kept as it was at sending, for OnLanguageChange to compare with the language of a later
  // moment.
  _catalogLanguage = LanguageCode();
  headers.Set(std::string(LanguageHeader), _catalogLanguage);
  AwardsCatalogRequestModel body;
  try {
    body.ab = _abController->ActualGroups();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): before the A/B service is ready.
    // The catalogue is asked for without groups.
  }
  VNetworkRequestModel model = Request(_awardsRequests.ServerUrl() + std::string(AwardMetaCall),
                                       std::move(headers), AwardsSystemSerializer::Serialize(body));
  // The caller supplies the handler that receives the catalogue, so the default buffer provider is
  // taken out.
  model.DownloadHandlerProvider = nullptr;
  model.DownloadHandler = std::move(downloadHandler);
  // Runs before the caller's callback. If that callback starts another catalogue request, the flag
  // it sets must not be cleared afterwards by this one.
  const auto finish = [this](int64_t code) {
    CloseAwardsGate(code);
    _isCatalogInFlight = false;
  };
  model.OnSuccess = [this, finish, onSuccess](const VNetworkRequestSucceedResult& result) {
    finish(result.ResponseCode);
    if (onSuccess) onSuccess(result);
    if (_isCatalogCheckQueued) OnLanguageChange();
  };
  model.OnFailed =
      Reported("GetAwardMetas", [this, finish, onFailed](const VNetworkRequestFailedResult& result) {
        finish(result.ResponseCode);
        if (onFailed) onFailed(result);
        if (_isCatalogCheckQueued) OnLanguageChange();
      });
  _network->Post(std::move(model));
}

// The failure callback carries no detail, so a closed gate, a failed request and an unreadable
// reply all look the same to the caller. A server error may arrive through either callback, hence
// the gate check in both.
void AwardsBackendController::Migrate(
    std::vector<std::string> legacyAwardIds,
    std::function<void(const std::vector<std::shared_ptr<AwardsMigrationResponseAwardModel>>&)> onSuccess,
    std::function<void()> onFailed) {
  if (!RequestsIsAllowedToAwards) {
    if (onFailed) onFailed();
    return;
  }
  AwardsMigrationRequestModel body;
  body.legacy_awards_ids = std::move(legacyAwardIds);
  VNetworkRequestModel model = Request(_awardsRequests.ServerUrl() + std::string(MigrateCall),
                                       _awardsRequests.GetHeaders(), AwardsSystemSerializer::Serialize(body));
  model.OnSuccess = [this, onSuccess, onFailed](const VNetworkRequestSucceedResult& result) {
    CloseAwardsGate(result.ResponseCode);
    if (const auto reply = ReadBody<AwardsMigrationResponseModel>(result)) {
      if (onSuccess) onSuccess(reply->Awards());
    } else if (onFailed) {
      onFailed();
    }
  };
  model.OnFailed = Reported("Migrate", [this, onFailed](const VNetworkRequestFailedResult& result) {
    CloseAwardsGate(result.ResponseCode);
    if (onFailed) onFailed();
  });
  _network->Post(std::move(model));
}

std::string AwardsBackendController::LanguageCode() const {
  return _localization ? _localization->GetActualFileCode() : std::string();
}

// A change during a request is put off until it ends. If the catalogue went out for "en" and the
// language is now "de", the event fires then; if the user is back at "en" by that time, nothing
// happens. Before the first request the remembered language is empty, so any non-empty code fires
// the event.
void AwardsBackendController::OnLanguageChange() {
  if (!_isCatalogInFlight || _isCatalogCheckQueued) {
    if (LanguageCode() != _catalogLanguage) OnNeedUpdateCatalog();
  } else {
    _isCatalogCheckQueued = true;
  }
}

void UserAwardsManager::OnUserClaimedAward(
    const std::shared_ptr<AbstractAwardModel>& award,
    std::function<void(const AwardsBackendController::ClaimedAwards&)> onSuccess) {
  if (award->IsSyncRequired()) OnUserClaimedAwards({award}, std::move(onSuccess));
}

void UserAwardsManager::OnUserClaimedAwards(
    const std::vector<std::shared_ptr<AbstractAwardModel>>& awards,
    std::function<void(const AwardsBackendController::ClaimedAwards&)> onSuccess) {
  // Only the id and the received time go into the post. When no award needs a sync nothing is sent
  // and onSuccess is not called.
  std::vector<std::shared_ptr<UserClaimedAwardModel>> claimed;
  for (const auto& award : awards) {
    if (award->IsSyncRequired()) {
      claimed.push_back(std::make_shared<UserClaimedAwardModel>(
          UserClaimedAwardModel{award->AwardId(), award->ReceivedTimestamp()}));
    }
  }
  if (!claimed.empty()) _backend->PostUserClaimedAwards(std::move(claimed), std::move(onSuccess));
}

}  // namespace plumbay::awards
