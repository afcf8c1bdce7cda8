#include "tests/http_support/connections.h"

#include <fstream>
#include <sstream>
#include <string>

namespace plumbay {
namespace {

// As the system's tables write a connection's state.
constexpr std::string_view Established = "01";

int Port(const LoopbackServer& server) {
  const std::string url = server.Url();
  return std::stoi(url.substr(url.rfind(':') + 1));
}

}  // namespace

int OpenConnectionsTo(const LoopbackServer& server) {
  const int port = Port(server);
  int count = 0;
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream lines(table);
    std::string line;
    std::getline(lines, line);  // The titles.
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state;
      fields >> slot >> local >> remote >> state;
      const std::size_t colon = remote.rfind(':');
      if (colon == std::string::npos || state != Established) continue;
      if (std::stoi(remote.substr(colon + 1), nullptr, 16) == port) ++count;
    }
  }
  return count;
}

}  // namespace plumbay
