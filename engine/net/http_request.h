// One HTTP exchange, carried out on the network thread and answered on the main one. Certificates are
// verified, and only http and https addresses are fetched or followed: any other fails without touching the
// network. A redirection is followed within the address's origin (scheme, host and port) as it was asked; to
// another origin only a GET or a HEAD goes on, and without any of the request's own headers, which carry the
// player's ids. A redirection back to an address already asked ends the exchange as a loop.
//
//   _request = std::make_unique<HttpRequest>(HttpOptions{.Url = url, .TimeoutSeconds = 30}, [this] {
//   OnDone(); });
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/files.h"
#include "engine/net/http_headers.h"

namespace plumbay {

enum class HttpMethod { Get, Post, Put, Delete, Head };

// How much of an answer's body each kind of request takes. Past its bound a request fails with TooLargeError,
// so that no server can make the game hold more than this of one answer.
namespace BodyLimits {
// A service's JSON answer; the largest catalogue is a few kilobytes.
inline constexpr uint64_t Json = uint64_t{4} << 20;
// A downloaded pack or bundle, whose catalogues give no size; those that ship are all under a megabyte.
inline constexpr uint64_t Pack = uint64_t{16} << 20;
}  // namespace BodyLimits

struct HttpOptions {
  HttpMethod Method = HttpMethod::Get;
  std::string Url;
  HttpHeaders Headers;
  Bytes Body;
  // For the whole exchange, by Clock::SteadySeconds; 0 is none.
  int TimeoutSeconds = 0;
  // Of the answer's body, in memory or in the file. An announced length past it ends the exchange at once.
  uint64_t MaxBodyBytes = BodyLimits::Json;
  // Where the answer's body goes instead of memory. The file is removed unless the request succeeds.
  std::filesystem::path DownloadPath;
  // Lets Url be a path or a file:// address, which is read into memory before the constructor returns. Not
  // for addresses that came from a server.
  bool AllowLocalFile = false;
  // A PEM file of the certificate authorities to trust instead of the system's. Empty for the system's.
  std::filesystem::path TrustedAuthorities;
};

struct HttpResponse {
  int64_t Code = 0;  // 0 when no answer came.
  HttpHeaders Headers;
  Bytes Body;
  std::string Error;  // Empty after a whole answer with a status below 400.
  bool IsNetworkError = false;

  bool Succeeded() const { return Error.empty(); }
  std::string Text() const { return std::string(AsText(Body)); }
};

class HttpTransfer;

class HttpRequest : public virtual Tracked {
 public:
  static constexpr std::string_view TimeoutError = "Request timeout";
  static constexpr std::string_view AbortedError = "Request aborted";
  static constexpr std::string_view TooLargeError = "Answer too large";
  static constexpr std::string_view HeadersTooLargeError = "Answer's headers too large";
  static constexpr std::string_view RedirectLoopError = "Redirect loop";
  static constexpr std::string_view TooManyRedirectsError = "Too many redirects";
  static constexpr std::string_view ForeignRedirectError = "Redirected to another host";

  // The server's answer sends the request round in circles, or where it must not go: asking again gets the
  // same.
  static bool IsRedirectFailure(const HttpResponse& response) {
    return response.Error == RedirectLoopError || response.Error == TooManyRedirectsError ||
           response.Error == ForeignRedirectError;
  }

  // Sends it. `onDone` runs in a later frame, unless the request is aborted first, and may destroy it.
  explicit HttpRequest(HttpOptions options, Action onDone = {});
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest() override { Abort(); }

  void Abort();

  const std::string& Url() const { return _url; }
  bool IsDone() const { return _isDone; }
  // Empty until the request is done.
  HttpResponse& Response() { return _response; }
  const HttpResponse& Response() const { return _response; }

  // Of the answer's body.
  uint64_t DownloadedBytes() const;
  // From 0 to 1. When the length is not announced it still rises, ever more slowly.
  float DownloadProgress() const;
  float UploadProgress() const;

 private:
  void Finish(HttpResponse response);
  void Notify();

  std::string _url;
  Action _onDone;
  std::shared_ptr<HttpTransfer> _transfer;
  HttpResponse _response;
  bool _isDone = false;
};

namespace Http {

// Whether any exchange is under way: a virtual clock should then not outrun the real one.
bool IsBusy();

}  // namespace Http

}  // namespace plumbay
