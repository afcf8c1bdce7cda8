/*
 * Answers the requests below one prefix, first from a queue of scripted steps for the path and
 * then from its usual answer. AnswerOn cuts the prefix off, records the request, and takes one
 * step from the queue or falls back to the route. Routes, queues and history share one mutex,
 * which stays held while an answer is made.
 */
#include "tests/module_servers/scripted_service.h"

#include <utility>

namespace plumbay {
namespace {

// `usual` is a callback, so that only the failures that alter the usual answer run it. The others
// leave its side effects undone: a garbage reply, for one, does not advance a counter kept by the
// route.
Reply Broken(Failure failure, const std::function<Reply()>& usual) {
  switch (failure) {
    case Failure::Garbage:
      return {200, std::string(ScriptedService::GarbageBody)};
    case Failure::EmptyBody:
      return {200, ""};
    case Failure::NullJson:
      return {200, "null"};
    case Failure::Silent:
      return {.Trouble = Fault::Silent};
    case Failure::HangUp:
      return {.Trouble = Fault::HangUp};
    case Failure::Slow: {
      Reply reply = usual();
      reply.DelaySeconds = ScriptedService::SlowSeconds;
      return reply;
    }
    case Failure::StallHalfway:
    case Failure::CutHalfway: {
      Reply reply = usual();
      reply.Trouble = failure == Failure::StallHalfway ? Fault::StallHalfway : Fault::CutHalfway;
      return reply;
    }
  }
  return {};
}

}  // namespace

Reply WrongMethod() { return {.Status = 405}; }

ScriptedService::ScriptedService(LoopbackServer& server, std::string prefix)
    : _server(server), _prefix(std::move(prefix)) {
  _server.HandleBelow(_prefix, [this](const ServedRequest& request) { return AnswerOn(request); });
}

ScriptedService::~ScriptedService() { Detach(); }

// The exchange makes a second call do nothing, since a derived destructor and the base one both
// come here. Do not call it with Lock held: an answer under way needs that mutex to finish, and
// the server waits for that answer.
void ScriptedService::Detach() {
  // The server waits for an answer under way before it lets the handler go.
  if (std::exchange(_attached, false)) _server.HandleBelow(_prefix, {});
}

std::string ScriptedService::Url(std::string_view path) const {
  return _server.Url(_prefix + std::string(path));
}

void ScriptedService::Route(std::string_view path, Answer usual) {
  const auto lock = Lock();
  _usual[std::string(path)] = std::move(usual);
}

void ScriptedService::Unroute(std::string_view path) {
  const auto lock = Lock();
  _usual.erase(std::string(path));
}

void ScriptedService::Then(std::string_view path, Reply reply) {
  const auto lock = Lock();
  _script[std::string(path)].emplace_back(std::move(reply));
}

void ScriptedService::Fail(std::string_view path, Failure failure, int times) {
  const auto lock = Lock();
  // A count of zero or less queues nothing.
  for (int time = 0; time < times; ++time) _script[std::string(path)].emplace_back(failure);
}

void ScriptedService::FailWithStatus(std::string_view path, int status, int times) {
  // Takes no lock of its own, because Then locks the same non-recursive mutex.
  for (int time = 0; time < times; ++time) Then(path, {.Status = status});
}

void ScriptedService::ClearScript() {
  const auto lock = Lock();
  _script.clear();
}

std::vector<ServedRequest> ScriptedService::Requests(std::string_view path) const {
  const auto lock = Lock();
  std::vector<ServedRequest> requests;
  for (const ReceivedRequest& received : _history) {
    if (received.Path == path) requests.push_back(received.Request);
  }
  return requests;
}

std::vector<ReceivedRequest> ScriptedService::History() const {
  const auto lock = Lock();
  return _history;
}

Reply ScriptedService::AnswerOn(const ServedRequest& request) {
  // With the prefix "/cdn", the path "/cdn/file" becomes "/file", the form in which routes and
  // scripts are keyed.
  const std::string path = request.Path.substr(_prefix.size());
  const auto lock = Lock();
  _history.push_back({path, request});
  // Runs under the lock taken above, so a route's answer must not call Lock or a method that takes
  // it, or it would wait for itself.
  const auto usual = [&] {
    const auto found = _usual.find(path);
    return found == _usual.end() ? Reply{.Status = 404} : found->second(request);
  };
  auto& script = _script[path];
  if (script.empty()) return usual();

  // Moved out before the pop, which destroys the queue's own element.
  const Step step = std::move(script.front());
  script.pop_front();
  if (const auto* reply = std::get_if<Reply>(&step)) return *reply;
  return Broken(std::get<Failure>(step), usual);
}

}  // namespace plumbay
