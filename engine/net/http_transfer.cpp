/*
 * Carries a request through one curl exchange per address asked. Prepare sets up a handle, curl's
 * callbacks gather headers and body while the network thread drives it, and TakeRedirection then
 * either points the transfer at its next address, for another Prepare, or leaves it to End. End
 * settles the error, drops the file of a failed download and posts the action with which the main
 * thread fetches the response. The main thread may abort at any moment, so the response and the
 * file are touched under the mutex.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/threads.h"

namespace plumbay {
namespace {

// Followed by the system's reason. The path stays out: errors are reported, and it may hold a user's name.
constexpr std::string_view CannotWriteError = "Cannot write the download's file: ";
constexpr long MaxRedirects = 10;
// A 304, or a 302 without a Location, stays below this and counts as a success.
constexpr int FirstErrorStatus = 400;
// A download of unknown length shows as half done after this much.
constexpr double UnknownLengthHalfway = 256 * 1024;

bool IsRedirectStatus(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Scheme, host and port, as curl reads the address; empty when it cannot.
std::string OriginOf(const std::string& url) {
  CURLU* parsed = Curl().url();
  std::string origin;
  bool isRead = parsed && Curl().url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    // The default port is filled in, so an https address without a port and the same one with
    // ":443" both end in "443/" and count as one origin. After a first failure the remaining parts
    // are not read.
    isRead = isRead && Curl().url_get(parsed, part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK;
    if (isRead) origin += ToLower(text) + "/";
    if (text) Curl().free(text);
  }
  if (parsed) Curl().url_cleanup(parsed);
  return isRead ? origin : std::string();
}

}  // namespace

// Runs on the thread that makes the request. The deadline is set once, here, so redirections share
// the time instead of starting it anew; without a limit it is infinite and never reached.
HttpTransfer::HttpTransfer(HttpOptions options, Action onEnded)
    : _options(std::move(options)),
      _deadline(_options.TimeoutSeconds > 0 ? Clock::SteadySeconds() + _options.TimeoutSeconds
                                            : std::numeric_limits<double>::infinity()),
      _onEnded(std::move(onEnded)),
      _url(_options.Url),
      _method(_options.Method),
      _sendsBody(!_options.Body.empty() || _method == HttpMethod::Post || _method == HttpMethod::Put),
      _asked{_options.Url} {
  if (_options.DownloadPath.empty()) return;
  _file.emplace(_options.DownloadPath);
  // What could not be opened was not made here, so RemoveFile must leave whatever is at that path
  // alone.
  _ownsFile = _file->IsOpen();
}

// Waits for a write under way to finish before it removes the file. The network thread ends the
// exchange when it next calls ReasonToStop.
void HttpTransfer::Abort() {
  const std::lock_guard lock(_mutex);
  _aborted = true;
  RemoveFile();
}

HttpResponse HttpTransfer::TakeResponse() {
  const std::lock_guard lock(_mutex);
  // Moved out, so this is good for one call, made from the action that End posts.
  return std::move(_response);
}

CURL* HttpTransfer::Prepare() {
  // Destroys the handle of the exchange before, which must have left the multi handle by now.
  _easy.reset(Curl().easy_init());
  CURL* easy = _easy.get();
  Curl().easy_setopt(easy, CURLOPT_URL, _url.c_str());
  // This is also what stops a GET that is redirected to a file address: TakeRedirection lets a GET
  // go on to any origin.
  Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirections are followed here, one exchange each, since curl would take the request's headers along to
  // any host.
  Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // Curl may otherwise use signals to time out name look-ups, which does not work with several
  // threads.
  Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Failure takes a filled buffer as the reason, so words from an earlier exchange must not
  // linger.
  _curlError.front() = '\0';
  Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, _curlError.data());
  if (!_options.TrustedAuthorities.empty()) {
    Curl().easy_setopt(easy, CURLOPT_CAINFO, _options.TrustedAuthorities.c_str());
    // Otherwise authorities from curl's built-in directory, if it has one, would be trusted
    // besides the given file.
    Curl().easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  SetMethodAndBody();
  SetHeaders();

  Curl().easy_setopt(easy, CURLOPT_HEADERDATA, this);
  // Curl passes an element size of 1 and then the count, so the second number is the length in
  // bytes. The plus makes the lambda a plain function pointer, which a variadic call needs.
  Curl().easy_setopt(
      easy, CURLOPT_HEADERFUNCTION, +[](char* data, size_t, size_t size, void* self) {
        static_cast<HttpTransfer*>(self)->OnHeaderLine({data, size});
        return size;
      });
  Curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
  Curl().easy_setopt(
      easy, CURLOPT_WRITEFUNCTION, +[](char* data, size_t, size_t size, void* self) {
        // Taking less than was offered makes curl end the exchange with a write error, for which
        // End puts in the real reason.
        return static_cast<HttpTransfer*>(self)->OnBody({data, size}) ? size : 0;
      });
  Curl().easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  Curl().easy_setopt(easy, CURLOPT_XFERINFODATA, &_uploadProgress);
  Curl().easy_setopt(
      easy, CURLOPT_XFERINFOFUNCTION,
      +[](void* progress, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) {
        // The total is 0 while there is nothing to upload, and must not be divided by.
        if (total > 0) *static_cast<std::atomic<float>*>(progress) = static_cast<float>(sent) / total;
        return 0;
      });
  return easy;
}

void HttpTransfer::SetMethodAndBody() {
  // In the order of HttpMethod. Head, the last, has no entry and has returned before the look-up.
  constexpr std::array Verbs = {"GET", "POST", "PUT", "DELETE"};
  const HttpMethod method = _method;
  if (method == HttpMethod::Head) {
    Curl().easy_setopt(Handle(), CURLOPT_NOBODY, 1L);
    return;
  }
  const Bytes& body = _options.Body;
  if (_sendsBody) {
    // Without the size curl would measure the body as a C string and stop at its first null byte.
    Curl().easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // Curl does not copy the body, which stays put in the constant _options. A null pointer would
    // make it ask a read callback for the data, hence the empty string.
    Curl().easy_setopt(Handle(), CURLOPT_POSTFIELDS, body.empty() ? "" : AsText(body).data());
  }
  // POSTFIELDS alone makes curl post, so a PUT or a DELETE with a body needs its own verb set over
  // that.
  if (method != HttpMethod::Post) {
    Curl().easy_setopt(Handle(), CURLOPT_CUSTOMREQUEST, Verbs[static_cast<size_t>(method)]);
  }
}

void HttpTransfer::SetHeaders() {
  // To curl, "Name:" removes one of its own headers and "Name;" sends an empty one.
  curl_slist* lines = Curl().slist_append(nullptr, "Expect:");
  const HttpHeaders none;
  const HttpHeaders& headers = _sendsHeaders ? _options.Headers : none;
  for (const auto& [name, value] : headers) {
    lines = Curl().slist_append(lines, (IsBlank(value) ? name + ";" : name + ": " + value).c_str());
  }
  // Curl would label a body as a submitted form by itself; a bare "Content-Type:" takes that label
  // away.
  if (!headers.Find("Content-Type")) {
    lines = Curl().slist_append(lines, _sendsBody && !_options.Body.empty()
                                           ? "Content-Type: application/octet-stream"
                                           : "Content-Type:");
  }
  // Curl keeps the pointer and not a copy, so the list has to outlive the exchange. The handle
  // that used the previous list is already gone.
  _headerLines.reset(lines);
  Curl().easy_setopt(Handle(), CURLOPT_HTTPHEADER, lines);
}

void HttpTransfer::OnHeaderLine(std::string_view line) {
  const std::lock_guard lock(_mutex);
  // A followed redirection's headers are dropped here too, so its Location does not show in the
  // final response.
  if (line.starts_with("HTTP/")) {
    _response.Headers = {};  // Those so far belonged to an informational answer.
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    const std::string name = Trim(line.substr(0, colon));
    const auto earlier = _response.Headers.Find(name);
    // A repeated header is joined to the earlier one: "a: 1" and then "a: 2" give "1, 2".
    _response.Headers.Set(name, (earlier ? *earlier + ", " : "") + Trim(line.substr(colon + 1)));
  }
}

bool HttpTransfer::OnBody(std::string_view piece) {
  {
    const std::lock_guard lock(_mutex);
    if (IsRedirection()) {
      // Added up over all redirections of the request, so a chain of them cannot send more than
      // one answer may.
      _skipped += piece.size();
      _tooLarge = _skipped > _options.MaxBodyBytes;
      return !_tooLarge;
    }
  }
  curl_off_t length = 0;
  Curl().easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  const auto received = static_cast<double>(_downloaded + piece.size());
  // Without a length, 256 KiB received give 256 / (256 + 256) = 0.5, and 768 KiB give 0.75.
  const double expected = length > 0 ? static_cast<double>(length) : received + UnknownLengthHalfway;
  // Stored before the byte count grows, so whoever sees the new count finds a progress that is no
  // older.
  _downloadProgress = static_cast<float>(std::min(received / expected, 1.0));
  _downloaded += piece.size();

  const std::lock_guard lock(_mutex);
  const uint64_t bound = _options.MaxBodyBytes;
  // Checked before the piece is kept, so the body held never passes the bound; one of exactly that
  // size is whole. An announced length is refused at the first piece.
  if (_downloaded > bound || (length > 0 && static_cast<uint64_t>(length) > bound)) {
    _tooLarge = true;
    return false;
  }
  if (!_options.DownloadPath.empty()) return _file->Write(AsBytes(piece));
  _response.Body.insert(_response.Body.end(), piece.begin(), piece.end());
  return true;
}

// The view may point into _curlError, which the next Prepare empties; End copies it.
std::string_view HttpTransfer::Failure(CURLcode result) const {
  // Curl tells a header past its bound as a lack of memory, with no more words.
  if (result == CURLE_OUT_OF_MEMORY && _downloaded == 0) return HttpRequest::HeadersTooLargeError;
  return _curlError.front() ? std::string_view(_curlError.data()) : Curl().easy_strerror(result);
}

bool HttpTransfer::IsRedirection() const {
  long status = 0;
  Curl().easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  return IsRedirectStatus(status) && _response.Headers.Find("Location");
}

// False ends the request, with `failure` left empty when the answer is simply no redirection. True
// has already moved the address, and where needed the method, on to the next exchange.
bool HttpTransfer::TakeRedirection(std::string_view& failure) {
  {
    const std::lock_guard lock(_mutex);
    if (!IsRedirection()) return false;
  }
  char* target = nullptr;
  // Resolved against the address asked, once the exchange is over.
  Curl().easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &target);
  if (!target) {
    failure = HttpRequest::ForeignRedirectError;  // An address that curl cannot read is no origin of ours.
    return false;
  }
  // Copied, since the text belongs to the handle that Prepare will destroy.
  const std::string next = target;
  if (std::ranges::find(_asked, next) != _asked.end()) {
    failure = HttpRequest::RedirectLoopError;
    return false;
  }
  // The first address is in the list too: after ten redirections it holds 11, and the eleventh is
  // refused.
  if (_asked.size() > MaxRedirects) {
    failure = HttpRequest::TooManyRedirectsError;
    return false;
  }
  const std::string origin = OriginOf(next);
  // Compared with the first address and not the last one. This comes before the change of method
  // below, so a post answered with 302 to another origin fails instead of going there as a GET.
  if (origin.empty() || origin != OriginOf(_options.Url)) {
    if (_method != HttpMethod::Get && _method != HttpMethod::Head) {
      failure = HttpRequest::ForeignRedirectError;
      return false;
    }
    _sendsHeaders = false;
  }
  // As browsers do: "see other" is fetched, and so is the target of an older redirection of a post.
  long status = 0;
  Curl().easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  // A 307 or 308 keeps the method and body. A PUT becomes a GET after a 303 but stays a PUT after
  // a 302.
  if ((status == 303 && _method != HttpMethod::Head) ||
      ((status == 301 || status == 302) && _method == HttpMethod::Post)) {
    _method = HttpMethod::Get;
    _sendsBody = false;
  }
  _url = next;
  _asked.push_back(next);
  return true;
}

std::optional<std::string_view> HttpTransfer::ReasonToStop() {
  const std::lock_guard lock(_mutex);
  if (_aborted) return HttpRequest::AbortedError;
  // The view outlives the lock because the text, once set, is not changed again.
  if (FileFailed()) return _fileFailure;
  if (Clock::SteadySeconds() >= _deadline) return HttpRequest::TimeoutError;
  return std::nullopt;
}

void HttpTransfer::End(std::string_view failure) {
  long status = 0;
  // There is no handle when curl could not be loaded, and the status stays 0. Otherwise it must be
  // read before the handle goes.
  if (_easy) Curl().easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  _easy.reset();

  const std::lock_guard lock(_mutex);
  if (_file) _file->Close();
  _response.Code = status;
  // A refused piece also reaches here as curl's write error, so the two reasons known to this
  // class come first.
  _response.Error = _tooLarge      ? std::string(HttpRequest::TooLargeError)
                    : FileFailed() ? _fileFailure
                                   : failure;
  // Settled before the status is looked at, so a 404 is an error but not a network error.
  _response.IsNetworkError = !_response.Error.empty();
  if (!_response.IsNetworkError && status >= FirstErrorStatus)
    _response.Error = Format("HTTP status {0}", status);
  if (!_response.Succeeded()) RemoveFile();
  if (_tooLarge)
    Log::Warning(Format("[Net] An answer passed its bound of {0} bytes and was not read further",
                        _options.MaxBodyBytes));
  MainThread::Post(std::move(_onEnded));
}

bool HttpTransfer::FileFailed() {
  if (_fileFailure.empty() && _file && _file->Error())
    _fileFailure = std::string(CannotWriteError) + _file->Error().message();
  return !_fileFailure.empty();
}

void HttpTransfer::RemoveFile() {
  // Gives up ownership at the first call: when an aborted transfer ends later, it must not delete
  // a file that a newer request has put at the same path.
  if (!std::exchange(_ownsFile, false)) return;
  (void)RemoveEntry(_options.DownloadPath);
}

}  // namespace plumbay
