/*
 * Works out the game's folders from the persistent data path, compares dotted versions, sums
 * bytes, and passes a few requests on to the platform layer. It keeps no state, so each folder is
 * worked out anew at every call.
 */
#include "modules/core/application/application_utils.h"

#include <chrono>
#include <numeric>
#include <thread>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/net/reachability.h"
#include "engine/platform/application.h"
#include "engine/platform/native_bridge.h"

namespace plumbay::ApplicationUtils {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds FreezeDuration(7);

fs::path AssetsDirectory() {
  // Made absolute first, since a bare relative name has no parent to step up to. Data in
  // /data/app/files gives /data/app/TovanikData.
  return fs::absolute(Application::PersistentDataPath()).parent_path() / "TovanikData";
}

std::optional<int> VersionPart(const std::vector<std::string>& parts, size_t position) {
  return position < parts.size() ? ParseNumber<int>(parts[position]) : 0;
}

}  // namespace

fs::path SaveDirectory() { return Application::PersistentDataPath() / "save"; }
fs::path OpsSaveDirectory() { return SaveDirectory() / "ops"; }
fs::path GameResources() { return AssetsDirectory() / "resources/game"; }
fs::path OpsResources() { return AssetsDirectory() / "resources/ops"; }

bool CreateDirectory(const fs::path& directory, std::error_code& error) {
  error = MakeFolders(directory);
  return !error;
}

int CompareVersions(std::string_view v1, std::string_view v2) {
  // An empty v1 alone gives 1 - 0 = 1, an empty v2 alone 0 - 1 = -1, and two empty ones 0.
  if (v1.empty() || v2.empty()) return int{v1.empty()} - int{v2.empty()};
  const std::vector<std::string> parts1 = Split(v1, '.');
  const std::vector<std::string> parts2 = Split(v2, '.');
  for (size_t position = 0; position < std::max(parts1.size(), parts2.size()); ++position) {
    const std::optional<int> first = VersionPart(parts1, position);
    const std::optional<int> second = VersionPart(parts2, position);
    // Parts compare as numbers, so 1.9 against 1.10 gives 1. An empty optional ranks below any
    // number, which makes 1.x older than 1.0.
    if (first != second) return first < second ? 1 : -1;
    // Neither part is a number here, and whatever follows is ignored: 1.x.5 against 1.y.9 gives 0.
    if (!first) break;
  }
  return 0;
}

// The uint8_t start value makes the running sum wrap: bytes 200 and 100 give 44, not 300.
int CalculateChecksum(ByteSpan bytes) { return std::accumulate(bytes.begin(), bytes.end(), uint8_t{0}); }

int CalculateChecksum(std::string_view text) {
  // U+00E9 becomes the bytes E9 00 00 00 in some order and sums to 233; its UTF-8 bytes would give
  // 108.
  const std::u32string wide = ToUtf32(text);
  return CalculateChecksum(
      ByteSpan(reinterpret_cast<const uint8_t*>(wide.data()), wide.size() * sizeof(char32_t)));
}

bool IsInternetConnection() { return Reachability::HasNetwork(); }
void GoToBackground() { NativeBridge::Host().MoveTaskToBack(); }
void Quit() { Application::Quit(); }
void OpenURL(const std::string& /*appUrl*/, const std::string& httpsUrl) { Application::OpenUrl(httpsUrl); }

void TestNonfatal() { throw std::runtime_error("TestNonfatal"); }
void TestAnr() { std::this_thread::sleep_for(FreezeDuration); }
void TestCrash() { NativeBridge::Host().RaiseUncaught({.Message = "This is a test crash, ignore."}); }

}  // namespace plumbay::ApplicationUtils
