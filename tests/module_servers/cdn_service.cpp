#include "tests/module_servers/cdn_service.h"

#include <stdexcept>

namespace plumbay {

CdnService::CdnService(LoopbackServer& server, std::string prefix)
    : ScriptedService(server, std::move(prefix)) {}

void CdnService::Put(std::string_view path, Bytes content) {
  Route(path, [content = std::string(AsText(content))](const ServedRequest& request) {
    if (request.Method != "GET" && request.Method != "HEAD") return WrongMethod();
    return Reply{200, content};
  });
}

void CdnService::Remove(std::string_view path) { Unroute(path); }

void CdnService::PutFolder(const std::filesystem::path& folder, std::string_view under) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::optional<Bytes> content = ReadFile(entry.path());
    if (!content) throw std::runtime_error("Cannot read " + entry.path().string());
    Put(std::string(under) + "/" + entry.path().lexically_relative(folder).generic_string(),
        std::move(*content));
  }
}

}  // namespace plumbay
