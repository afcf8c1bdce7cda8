// What the program knows about itself and the machine. The host sets it up before the game starts; from then
// on any thread may read it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plumbay::Application {

// $XDG_DATA_HOME/plumbay, or its usual place under the home folder.
std::filesystem::path DefaultDataFolder();
// $XDG_CACHE_HOME/plumbay, or its usual place: for what can be made again. Every data folder shares it.
// Empty without a home folder.
std::filesystem::path CacheFolder();
// There is no default, so that no test can touch a player's saves: asking before it is set throws.
void SetDataFolder(const std::filesystem::path& folder);
std::filesystem::path DataFolder();
inline std::filesystem::path PersistentDataPath() { return DataFolder() / "files"; }
inline std::filesystem::path TemporaryCachePath() { return DataFolder() / "cache"; }
// A folder that refuses the program's files, and why in the system's words. The host looks before the game
// starts, so that the player can be told before playing that nothing will be kept.
struct UnwritableFolder {
  std::filesystem::path Folder;
  std::string Reason;
};
std::optional<UnwritableFolder> UnwritableDataFolder();
void SetUnwritableDataFolder(UnwritableFolder found);

// The name under which stores know the program.
inline std::string Identifier() { return "com.tovanik.plumbay"; }
std::string Version();
void SetVersion(std::string version);

// Tags such as "pt-BR", the favourite first; never empty. From the environment unless set.
std::vector<std::string> PreferredLanguages();
void SetPreferredLanguages(std::vector<std::string> tags);

int SystemMemoryMegabytes();
std::string DeviceModel();

// Hands an http, https, mailto or file address to the host's opener; anything else is refused with a log
// line.
bool OpenUrl(const std::string& url);
// The address of a file on this machine.
std::string FileUrl(const std::filesystem::path& file);
void SetUrlOpener(std::function<bool(const std::string&)> opener);
// Hears each address of those schemes that the opener did not take, or that there was no opener for, so that
// the player can be given the address to open themselves. On the thread that asked.
void SetUnopenedUrlListener(std::function<void(const std::string&)> listener);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The host ends the run after the current frame.
void Quit();
bool IsQuitRequested();

}  // namespace plumbay::Application
