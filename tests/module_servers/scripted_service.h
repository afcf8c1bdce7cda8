// The ground of the services' stand-ins: routes under one prefix of a loopback server, each with a usual
// answer and a script of answers that come first, one per request. Every request is recorded, in the order
// it came, before it is answered.
//
//   DailyChallengeService service(server);
//   service.FailWithStatus(DailyChallengeService::CoordPath, 503);  // the first coord request
//   service.Fail(DailyChallengeService::CoordPath, Failure::HangUp); // the second
//   // ... the third gets the usual list of addresses again.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tests/http_support/loopback_server.h"

namespace plumbay {

// The ways a server lets a client down. Those that break the usual answer keep its status and headers.
enum class Failure {
  Garbage,       // 200 with bytes that read neither as JSON nor as a container.
  EmptyBody,     // 200 with no body.
  NullJson,      // 200 with the JSON text null.
  Silent,        // No answer until the server is released or stops.
  Slow,          // The usual answer, after ScriptedService::SlowSeconds.
  StallHalfway,  // Half the usual body, the rest once the server is released.
  CutHalfway,    // Half the usual body, then the connection closes.
  HangUp,        // The connection closes before any answer.
};

struct ReceivedRequest {
  std::string Path;  // Below the service's prefix.
  ServedRequest Request;
};

class ScriptedService {
 public:
  static constexpr double SlowSeconds = 2;
  static constexpr std::string_view GarbageBody = "\xff<not an answer>";

  ScriptedService(const ScriptedService&) = delete;
  ScriptedService& operator=(const ScriptedService&) = delete;

  // Where a path of this service is reached; `path` begins with "/" or is empty.
  std::string Url(std::string_view path = "") const;

  // Each queues one answer per request of the path, after those queued before.
  void Then(std::string_view path, Reply reply);
  void Fail(std::string_view path, Failure failure, int times = 1);
  void FailWithStatus(std::string_view path, int status, int times = 1);
  // Drops what is still queued, on every path.
  void ClearScript();

  std::vector<ServedRequest> Requests(std::string_view path) const;
  // Of every path, oldest first.
  std::vector<ReceivedRequest> History() const;

  // Ends every silence, stall and slow answer of the whole server.
  void Release() { _server.Release(); }

 protected:
  // Called with the service's lock held; it may read what the setters keep under Lock.
  using Answer = std::function<Reply(const ServedRequest&)>;

  // Takes every path below `prefix`: one without a usual answer gives 404.
  ScriptedService(LoopbackServer& server, std::string prefix);
  ~ScriptedService();

  // Gives the paths back to the server, after any answer under way. A derived class whose answers read its
  // own members calls it first in its destructor, before those members go. Once is enough.
  void Detach();

  void Route(std::string_view path, Answer usual);
  void Unroute(std::string_view path);
  [[nodiscard]] std::unique_lock<std::mutex> Lock() const { return std::unique_lock(_mutex); }

 private:
  using Step = std::variant<Reply, Failure>;

  Reply AnswerOn(const ServedRequest& request);

  LoopbackServer& _server;
  std::string _prefix;
  bool _attached = true;
  mutable std::mutex _mutex;
  std::map<std::string, Answer, std::less<>> _usual;
  std::map<std::string, std::deque<Step>, std::less<>> _script;
  std::vector<ReceivedRequest> _history;
};

// 405, for a method that the route does not take.
Reply WrongMethod();

}  // namespace plumbay
