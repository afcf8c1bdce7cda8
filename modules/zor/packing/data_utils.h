// Pieces of the slash-separated paths that packages are made from.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace plumbay::DataUtils {

// A folder's own name, also when its path ends in a slash or a dot.
std::string GetDirectoryName(const std::filesystem::path& directory);

// What lies before and after the last slash. Both are empty for a path of fewer than two characters.
std::pair<std::string, std::string> SeparatePath(std::string_view path);
inline std::string FileName(std::string_view path) { return SeparatePath(path).second; }

// From "Assets/" on; the whole path if it has none.
std::string ToAssetsPath(std::string_view path);

}  // namespace plumbay::DataUtils
