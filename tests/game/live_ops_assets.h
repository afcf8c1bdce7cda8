// What a whole-game test of live-ops adds to the game's assets so that the creation step plugs the module in:
// its settings on a loopback live-ops service, its controller, the feature configuration with the game's
// window canvas, and the project context that names them.
#pragma once

#include <filesystem>
#include <string>

namespace plumbay {

// `banner` is the template of the banner that host screens place; none when empty.
void WriteLiveOpsAssets(const std::filesystem::path& folder, const std::string& serviceLink,
                        const std::string& banner = {});

}  // namespace plumbay
