// The half of a request that lives on the network thread. Private to this library.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "engine/base/files.h"
#include "engine/net/curl_library.h"
#include "engine/net/http_request.h"

namespace plumbay {

inline HttpResponse NetworkFailure(std::string_view error) {
  return {.Error = std::string(error), .IsNetworkError = true};
}

class HttpTransfer {
 public:
  // `onEnded` is posted to the main thread.
  HttpTransfer(HttpOptions options, Action onEnded);

  // For the main thread. Once Abort has returned, the download's file is gone and stays gone.
  void Abort();
  HttpResponse TakeResponse();
  uint64_t DownloadedBytes() const { return _downloaded; }
  float DownloadProgress() const { return _downloadProgress; }
  float UploadProgress() const { return _uploadProgress; }

  // For the network thread. Prepare makes a new handle for the next exchange, the first or a redirection's.
  CURL* Prepare();
  CURL* Handle() const { return _easy.get(); }
  // Once an exchange has ended without a transport failure: whether its answer is a redirection to follow,
  // for which Prepare is then called again. One that must not be followed leaves its reason in `failure`.
  bool TakeRedirection(std::string_view& failure);
  // In curl's words, with the details it gave, such as which bound the answer's headers passed.
  std::string_view Failure(CURLcode result) const;
  // Why it must be cut short now, if it must.
  std::optional<std::string_view> ReasonToStop();
  // `failure` is empty when the whole answer arrived.
  void End(std::string_view failure);

 private:
  void SetMethodAndBody();
  void SetHeaders();
  // The answer under way, whose headers have all come, is a redirection: its body is read past. With the lock
  // held.
  bool IsRedirection() const;
  void OnHeaderLine(std::string_view line);
  bool OnBody(std::string_view piece);
  void RemoveFile();
  // Keeps the file's first failure, with the system's reason, which the later ones follow from.
  bool FileFailed();

  const HttpOptions _options;
  const double _deadline;
  Action _onEnded;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headerLines{
      nullptr, [](curl_slist* lines) { Curl().slist_free_all(lines); }};
  std::unique_ptr<CURL, void (*)(CURL*)> _easy{nullptr, [](CURL* easy) { Curl().easy_cleanup(easy); }};
  std::array<char, CURL_ERROR_SIZE> _curlError{};
  std::atomic<uint64_t> _downloaded = 0;
  std::atomic<float> _downloadProgress = 0;
  std::atomic<float> _uploadProgress = 0;

  // Where the next exchange goes and how; a redirection changes them. The network thread's own.
  std::string _url;
  HttpMethod _method;
  bool _sendsBody;
  bool _sendsHeaders = true;  // Never again once a redirection has left the first origin.
  std::vector<std::string> _asked;

  std::mutex _mutex;      // Guards the rest.
  uint64_t _skipped = 0;  // Bytes of redirections' bodies.
  bool _aborted = false;
  bool _tooLarge = false;
  bool _ownsFile = false;
  std::optional<WritableFile> _file;
  std::string _fileFailure;  // Empty while the file takes what comes.
  HttpResponse _response;
};

}  // namespace plumbay
