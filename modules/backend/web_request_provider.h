// The modules' HTTP client: one callback per request, on the main thread, unless the request is aborted. It
// never retries; its callers do.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http_request.h"

namespace plumbay {

using RequestType = HttpMethod;

// The caller's handle. Progress runs from 0 to 1, and is 0 again once the request is over.
class WebRequest {
 public:
  WebRequest(int64_t id, Ref<HttpRequest> request) : _id(id), _url(request->Url()), _engineRequest(request) {}

  int64_t Id() const { return _id; }
  const std::string& Url() const { return _url; }
  float DownloadProgress() const { return _engineRequest ? _engineRequest->DownloadProgress() : 0; }
  float UploadProgress() const { return _engineRequest ? _engineRequest->UploadProgress() : 0; }

 private:
  int64_t _id;
  std::string _url;
  Ref<HttpRequest> _engineRequest;
};

struct WebRequestResponse {
  // Added to the headers of an exchange that failed by itself rather than by a watchdog.
  static constexpr std::string_view ResponseCodeHeader = "responseCode";

  bool Success = false;
  HttpHeaders Headers;
  plumbay::Bytes Bytes;
  bool ClientTimedOut = false;
  bool ServerTimedOut = false;
  int64_t Code = -1;
  std::string Error;
  std::optional<WebRequest> Request;  // Absent if it never started.

  std::string GetText() const { return std::string(AsText(Bytes)); }
  std::string GetHeader(std::string_view key) const { return Headers.Find(key).value_or(""); }
};

struct WebRequestOptions {
  // In game time; 0 is no limit. Missing the first is a server time-out, the second a client time-out.
  float FirstByteDownloadedTimeOutSeconds = 0;
  float DownloadedBytesChangedTimeoutSeconds = 0;
  // For the request's body; the provider's default when absent.
  std::optional<bool> UseGzipCompression;
  // Otherwise the request goes out without its incorrect headers.
  bool AbortOnIncorrectHeader = true;
  // Of the answer's body, also once unpacked; a longer one fails.
  uint64_t MaxBodyBytes = BodyLimits::Json;
};

class IWebRequestProvider {
 public:
  using Callback = std::function<void(const WebRequestResponse&)>;
  // Absent when the request did not start; its callback has then been called already.
  using Handle = std::optional<WebRequest>;

  virtual ~IWebRequestProvider() = default;

  // `timeOut` is in whole seconds, for the whole exchange; 0 is none.
  Handle Get(const std::string& url, int timeOut, const HttpHeaders& headers, Callback callback,
             const WebRequestOptions& options = {}) {
    return Request({RequestType::Get, url, headers, {}, timeOut}, std::move(callback), options);
  }
  Handle Head(const std::string& url, int timeOut, const HttpHeaders& headers, Callback callback,
              const WebRequestOptions& options = {}) {
    return Request({RequestType::Head, url, headers, {}, timeOut}, std::move(callback), options);
  }
  Handle Delete(const std::string& url, int timeOut, const HttpHeaders& headers, Callback callback,
                const WebRequestOptions& options = {}) {
    return Request({RequestType::Delete, url, headers, {}, timeOut}, std::move(callback), options);
  }
  // Absent data is never compressed; empty data is.
  Handle Post(const std::string& url, int timeOut, const HttpHeaders& headers, std::optional<Bytes> data,
              Callback callback, const WebRequestOptions& options = {}) {
    return Request({RequestType::Post, url, headers, std::move(data), timeOut}, std::move(callback), options);
  }
  Handle Put(const std::string& url, int timeOut, const HttpHeaders& headers, std::optional<Bytes> data,
             Callback callback, const WebRequestOptions& options = {}) {
    return Request({RequestType::Put, url, headers, std::move(data), timeOut}, std::move(callback), options);
  }

  // No callback follows.
  virtual void Abort(int64_t requestId) = 0;
  virtual void AbortAll() = 0;

 protected:
  struct Exchange {
    RequestType Type;
    std::string Url;
    HttpHeaders Headers;
    std::optional<Bytes> Data;
    int TimeOut;
  };

  virtual Handle Request(Exchange exchange, Callback callback, const WebRequestOptions& options) = 0;
};

}  // namespace plumbay
