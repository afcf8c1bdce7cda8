// What a caller asks of VNetwork, and the two ways it can end.
#pragma once

#include "engine/net/http_headers.h"
#include "engine/net/http_request.h"
#include "modules/networkclient/download_handler.h"

namespace plumbay {

struct VNetworkRequestSucceedResult {
  std::string Url;
  HttpHeaders ResponseHeaders;
  int64_t ResponseCode = 0;
  int RetriesDone = 0;
  float LastAttemptSeconds = 0;
  std::shared_ptr<plumbay::DownloadHandler> DownloadHandler;
};

enum class VNetworkRequestFailedReason {
  Undefined,
  DownloadHandlerDisposed,
  TimeOut,
  NoInternet,
  ResponseCode,
  MaxRetryAttemptsAchieved,
};

struct VNetworkRequestFailedResult {
  std::string Url;
  int64_t ResponseCode = -1;  // Only for the reason ResponseCode.
  VNetworkRequestFailedReason Reason = VNetworkRequestFailedReason::Undefined;
  // What the last attempt met, for a report: the exchange's error, or how the server went quiet.
  std::string Error;
};

struct VNetworkRequestModel {
  std::string Url;
  // Give one of the two: a fresh handler for each attempt, or one for them all, which the queue never
  // disposes.
  plumbay::DownloadHandlerProvider DownloadHandlerProvider;
  std::shared_ptr<plumbay::DownloadHandler> DownloadHandler;
  int Priority = 0;  // Larger goes first.
  HttpHeaders Headers;
  Bytes Data;
  // Game time for all attempts together, from the first one's start; 0 is no limit.
  float TimeOutSeconds = 0;
  // Game time that an attempt waits for the answer's first byte, and then for each further one, before it is
  // given up and the request tried again, as a failed attempt is; 0 is no limit. With a server that accepts
  // and then sends nothing, only these end a request that has no time-out.
  float FirstByteDownloadedTimeOutSeconds = 0;
  float DownloadedBytesChangedTimeoutSeconds = 0;
  // Of each attempt's answer; a longer one fails that attempt.
  uint64_t MaxBodyBytes = BodyLimits::Json;
  std::function<void(const VNetworkRequestSucceedResult&)> OnSuccess;
  std::function<void(const VNetworkRequestFailedResult&)> OnFailed;
  // Refuses the request at once when there is no network.
  bool InternetCheck = false;
  // Disposes a provider's handler once OnSuccess has returned.
  bool DisposeDownloadHandlerAfterSuccess = false;
};

}  // namespace plumbay
