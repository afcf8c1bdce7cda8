// A real HTTP server on 127.0.0.1 that answers as it is told, faults included, and remembers what it was
// asked. A path that nobody has set up answers 404. Given an identity, it speaks HTTPS.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_headers.h"

namespace plumbay {

struct ServerIdentity;

struct ServedRequest {
  std::string Method;
  std::string Target;  // The path with its query.
  HttpHeaders Headers;
  std::string Body;  // Already unpacked, if it was sent compressed.
  std::string Path;  // Without the query.
};

enum class Fault {
  None,
  Silent,        // Sends nothing until Release.
  StallHalfway,  // Sends half the body, and the rest after Release.
  CutHalfway,    // Sends half the body and hangs up.
  HangUp,        // Closes the connection before a byte of the answer.
};

struct Reply {
  int Status = 200;
  std::string Body;
  HttpHeaders Headers;
  Fault Trouble = Fault::None;
  bool AnnouncesLength = true;
  // The body goes out this many times over, so that a huge answer costs the server no memory. The faults that
  // act halfway act on a single copy only.
  uint64_t Copies = 1;
  // Before the answer starts. Release cuts the wait short.
  double DelaySeconds = 0;
};

class LoopbackServer {
 public:
  // Runs on one of the server's threads, one call at a time, and must not call the server.
  using Handler = std::function<Reply(const ServedRequest&)>;

  // On a free port, unless one is given.
  explicit LoopbackServer(int port = 0);
  explicit LoopbackServer(const ServerIdentity& identity);
  ~LoopbackServer();

  std::string Url(const std::string& path = "") const;

  // Each of these replaces what the path did before.
  void Handle(const std::string& path, Handler handler);
  void Serve(const std::string& path, Reply reply) { ServeInTurn(path, {std::move(reply)}); }
  // The last reply repeats.
  void ServeInTurn(const std::string& path, std::vector<Reply> replies);
  // For the paths below `prefix` ("/a" takes "/a" and "/a/b", "" takes all) that have no handler of their
  // own; the longest prefix wins. An empty handler gives the paths up again.
  void HandleBelow(const std::string& prefix, Handler handler);

  // Ends every silence, stall and delay, now and later.
  void Release();

  std::vector<ServedRequest> Requests(const std::string& path) const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> _implementation;
};

}  // namespace plumbay
