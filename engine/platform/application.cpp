/*
 * Keeps one shared record, reached through State(), that the setters fill and the getters read,
 * while the remaining answers come from environment variables and system calls. Most of the record
 * has no lock, so those setters have to finish before other threads start reading. SetDataFolder
 * has to come before DataFolder, and before the paths in the header that build on it. OpenUrl
 * passes an address to the stored opener and falls back to the stored listener.
 */
#include "engine/platform/application.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

struct ApplicationState {
  fs::path DataFolder;
  std::optional<Application::UnwritableFolder> UnwritableDataFolder;
  std::string Version = PLUMBAY_VERSION;
  std::vector<std::string> Languages;
  std::function<bool(const std::string&)> UrlOpener;
  std::function<void(const std::string&)> UnopenedUrlListener;
  // Atomic, unlike the fields above, so these two may change while other threads read them.
  std::atomic<int> TargetFrameRate = 60;
  std::atomic<bool> QuitRequested = false;
};

ApplicationState& State() { return Global<ApplicationState>(); }

// An unset variable and an empty one look the same to callers; a string must not be built from
// getenv's null.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::vector<std::string> SystemLanguages() {
  std::string locale;
  // The first of the three that is not empty wins, so LC_ALL overrides LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (locale.empty()) locale = Environment(name);
  }
  std::vector<std::string> tags;
  // LANGUAGE is a list and goes ahead of the locale: "pt_BR:en" with LANG "en_US.UTF-8" gives
  // pt-BR, en, en-US.
  for (const std::string& entry : Split(Environment("LANGUAGE") + ":" + locale, ':')) {
    // Cuts off the encoding and modifier, so "de_DE@euro" becomes "de-DE"; with neither present,
    // substr keeps the whole entry.
    const std::string tag = Replace(entry.substr(0, entry.find_first_of(".@")), "_", "-");
    if (!tag.empty() && tag != "C" && tag != "POSIX" && std::ranges::count(tags, tag) == 0)
      tags.push_back(tag);
  }
  if (tags.empty()) tags.emplace_back("en");
  return tags;
}

}  // namespace

fs::path Application::DefaultDataFolder() {
  const fs::path chosen = Environment("XDG_DATA_HOME");
  return (chosen.is_absolute() ? chosen : fs::path(Environment("HOME")) / ".local/share") / "plumbay";
}

fs::path Application::CacheFolder() {
  const fs::path chosen = Environment("XDG_CACHE_HOME"), home = Environment("HOME");
  if (chosen.is_absolute()) return chosen / "plumbay";
  return home.is_absolute() ? home / ".cache/plumbay" : fs::path();
}

void Application::SetDataFolder(const fs::path& folder) {
  // Made absolute at once, so that a later change of working directory cannot move it.
  State().DataFolder = fs::absolute(folder);
  SetKeptFolders({State().DataFolder, CacheFolder()});
}

fs::path Application::DataFolder() {
  if (State().DataFolder.empty()) throw std::logic_error("Application::SetDataFolder has not been called");
  return State().DataFolder;
}

std::optional<Application::UnwritableFolder> Application::UnwritableDataFolder() {
  return State().UnwritableDataFolder;
}
void Application::SetUnwritableDataFolder(UnwritableFolder found) {
  State().UnwritableDataFolder = std::move(found);
}

std::string Application::Version() { return State().Version; }
void Application::SetVersion(std::string version) { State().Version = std::move(version); }

std::vector<std::string> Application::PreferredLanguages() {
  // Setting an empty list therefore brings the environment's languages back.
  return State().Languages.empty() ? SystemLanguages() : State().Languages;
}

void Application::SetPreferredLanguages(std::vector<std::string> tags) {
  State().Languages = std::move(tags);
}

int Application::SystemMemoryMegabytes() {
  // Multiplied as long and narrowed only after the division: 4194304 pages of 4096 bytes overflow
  // an int, but the resulting 16384 fits.
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

std::string Application::DeviceModel() {
  // Zeroed first, so that the names are empty strings if uname fails.
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.machine;
}

bool Application::OpenUrl(const std::string& url) {
  const std::string lower = ToLower(url);
  for (const char* scheme : {"http://", "https://", "mailto:", "file://"}) {
    if (!lower.starts_with(scheme)) continue;
    const bool isOpened = State().UrlOpener && State().UrlOpener(url);
    if (!isOpened && State().UnopenedUrlListener) State().UnopenedUrlListener(url);
    return isOpened;
  }
  Log::Warning("Refused to open \"" + url + "\"");
  return false;
}

std::string Application::FileUrl(const std::filesystem::path& file) {
  std::string url = "file://";
  // Unsigned because isalnum must not be given a negative value, and so that each byte gives two
  // hex digits: a space becomes %20, and a UTF-8 "é" becomes %C3%A9.
  for (const unsigned char byte : std::filesystem::absolute(file).string()) {
    const bool isPlain = std::isalnum(byte) || Contains("/-._~", std::string(1, byte));
    url += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
  }
  return url;
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
  State().UrlOpener = std::move(opener);
}

void Application::SetUnopenedUrlListener(std::function<void(const std::string&)> listener) {
  State().UnopenedUrlListener = std::move(listener);
}

int Application::TargetFrameRate() { return State().TargetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().TargetFrameRate = framesPerSecond; }
void Application::Quit() { State().QuitRequested = true; }
bool Application::IsQuitRequested() { return State().QuitRequested; }

}  // namespace plumbay
