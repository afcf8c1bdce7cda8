#include "tests/http_support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "tests/http_support/certificate_authority.h"

namespace plumbay {
namespace {

int PortOf(const sockaddr_in& address) { return ntohs(address.sin_port); }

// The library gives a handler no hold on its connection, so the connection is found by its two ports.
void CloseConnection(int localPort, int remotePort) {
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", unreadable)) {
    const int descriptor = std::atoi(entry.path().filename().c_str());
    sockaddr_in local{};
    sockaddr_in remote{};
    socklen_t size = sizeof local;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 ||
        local.sin_family != AF_INET || PortOf(local) != localPort) {
      continue;
    }
    size = sizeof remote;
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&remote), &size) == 0 &&
        PortOf(remote) == remotePort) {
      shutdown(descriptor, SHUT_RDWR);
      return;
    }
  }
}

}  // namespace

class LoopbackServer::Implementation {
 public:
  Implementation(std::unique_ptr<httplib::Server> server, std::string scheme, int port = 0)
      : _server(std::move(server)), _scheme(std::move(scheme)) {
    if (!_server->is_valid()) throw std::runtime_error("Cannot take the server's certificate");
    // The library writes without MSG_NOSIGNAL, so a client that hangs up would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    constexpr size_t Connections = 16;
    _server->new_task_queue = [] { return new httplib::ThreadPool(Connections); };
    // The library's own options let a second server listen on a port that one holds already, and the two
    // would share its requests. The address alone may be taken again, so that a server can start anew at once
    // on the port it held.
    _server->set_socket_options([](int socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // An idle connection would hold up the server's end.
    _server->set_keep_alive_max_count(1);
    const auto answer = [this](const httplib::Request& in, httplib::Response& out) { Answer(in, out); };
    _server->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    constexpr const char* Loopback = "127.0.0.1";
    _port =
        port > 0 ? (_server->bind_to_port(Loopback, port) ? port : -1) : _server->bind_to_any_port(Loopback);
    if (_port <= 0) {
      const std::string why = errno == EADDRINUSE ? "another program listens on it" : std::strerror(errno);
      throw std::runtime_error(port > 0
                                   ? fmt::format("Cannot listen on port {} of {}: {}", port, Loopback, why)
                                   : fmt::format("Cannot listen on {}: {}", Loopback, why));
    }
    _thread = std::jthread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
  }

  ~Implementation() {
    Release();
    _server->stop();
  }

  std::string Url(const std::string& path) const {
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
  }

  void Handle(const std::string& path, Handler handler) {
    const std::lock_guard lock(_mutex);
    _handlers[path] = std::move(handler);
  }

  void HandleBelow(const std::string& prefix, Handler handler) {
    const std::lock_guard lock(_mutex);
    if (handler) {
      _handlersBelow[prefix] = std::move(handler);
    } else {
      _handlersBelow.erase(prefix);
    }
  }

  void Release() {
    const std::lock_guard lock(_mutex);
    _released = true;
    _wasReleased.notify_all();
  }

  std::vector<ServedRequest> Requests(const std::string& path) {
    const std::lock_guard lock(_mutex);
    return _requests[path];
  }

 private:
  Reply ChooseReply(const httplib::Request& in) {
    ServedRequest request{.Method = in.method, .Target = in.target, .Body = in.body, .Path = in.path};
    for (const auto& [name, value] : in.headers) request.Headers.Set(name, value);
    const std::lock_guard lock(_mutex);
    _requests[in.path].push_back(request);
    const Handler* handler = FindHandler(in.path);
    return handler ? (*handler)(request) : Reply{.Status = 404};
  }

  const Handler* FindHandler(const std::string& path) const {
    if (const auto exact = _handlers.find(path); exact != _handlers.end()) return &exact->second;
    const Handler* found = nullptr;
    size_t longest = 0;
    for (const auto& [prefix, handler] : _handlersBelow) {
      const bool below =
          path.starts_with(prefix) && (path.size() == prefix.size() || path[prefix.size()] == '/' ||
                                       prefix.empty() || prefix.ends_with('/'));
      if (below && (found == nullptr || prefix.size() > longest)) {
        found = &handler;
        longest = prefix.size();
      }
    }
    return found;
  }

  void Answer(const httplib::Request& in, httplib::Response& out) {
    const Reply reply = ChooseReply(in);
    if (reply.Trouble == Fault::HangUp) {
      CloseConnection(in.local_port, in.remote_port);
      return;
    }
    if (reply.Trouble == Fault::Silent) WaitForRelease();
    if (reply.DelaySeconds > 0) WaitForRelease(reply.DelaySeconds);
    out.status = reply.Status;
    for (const auto& [name, value] : reply.Headers) out.set_header(name, value);
    if (reply.Body.empty()) return;

    // Not a type that the library would compress by itself.
    const std::string type = "application/octet-stream";
    if (reply.AnnouncesLength) {
      out.set_content_provider(
          reply.Body.size() * reply.Copies, type,
          [this, reply](size_t, size_t, httplib::DataSink& sink) { return SendBody(reply, sink); });
    } else {
      out.set_chunked_content_provider(type, [this, reply](size_t, httplib::DataSink& sink) {
        if (!SendBody(reply, sink)) return false;
        sink.done();
        return true;
      });
    }
  }

  bool SendBody(const Reply& reply, httplib::DataSink& sink) {
    if (reply.Copies != 1) {
      for (uint64_t copy = 0; copy < reply.Copies; ++copy) {
        if (!sink.write(reply.Body.data(), reply.Body.size())) return false;
      }
      return true;
    }
    const size_t half = reply.Body.size() / 2;
    if (half > 0 && !sink.write(reply.Body.data(), half)) return false;
    if (reply.Trouble == Fault::CutHalfway) return false;
    if (reply.Trouble == Fault::StallHalfway) WaitForRelease();
    return sink.write(reply.Body.data() + half, reply.Body.size() - half);
  }

  void WaitForRelease() {
    std::unique_lock lock(_mutex);
    _wasReleased.wait(lock, [this] { return _released; });
  }

  void WaitForRelease(double seconds) {
    std::unique_lock lock(_mutex);
    _wasReleased.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _released; });
  }

  std::mutex _mutex;
  std::condition_variable _wasReleased;
  bool _released = false;
  std::map<std::string, Handler> _handlers;
  std::map<std::string, Handler> _handlersBelow;
  std::map<std::string, std::vector<ServedRequest>> _requests;
  std::unique_ptr<httplib::Server> _server;
  std::string _scheme;
  int _port = 0;
  std::jthread _thread;
};

LoopbackServer::LoopbackServer(int port)
    : _implementation(std::make_unique<Implementation>(std::make_unique<httplib::Server>(), "http", port)) {}

LoopbackServer::LoopbackServer(const ServerIdentity& identity)
    : _implementation(std::make_unique<Implementation>(
          std::make_unique<httplib::SSLServer>(identity.Certificate.c_str(), identity.Key.c_str()),
          "https")) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const { return _implementation->Url(path); }

void LoopbackServer::Handle(const std::string& path, Handler handler) {
  _implementation->Handle(path, std::move(handler));
}

void LoopbackServer::ServeInTurn(const std::string& path, std::vector<Reply> replies) {
  Handle(path, [replies = std::move(replies), next = size_t{0}](const ServedRequest&) mutable {
    return replies.at(std::min(next++, replies.size() - 1));
  });
}

void LoopbackServer::HandleBelow(const std::string& prefix, Handler handler) {
  _implementation->HandleBelow(prefix, std::move(handler));
}

void LoopbackServer::Release() { _implementation->Release(); }

std::vector<ServedRequest> LoopbackServer::Requests(const std::string& path) const {
  return _implementation->Requests(path);
}

}  // namespace plumbay
