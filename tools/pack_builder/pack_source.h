// A pack as a person edits it: a folder laid out as the game's own content/, whose files become a bundle's
// entries at their paths below it. Pictures are drawn as SVG and become PNG of their own pixel size; JSON
// templates and data assets go in as written, comments and all, once they parse. A README.md describes the
// pack and stays out of it, as do hidden files. Whatever the bundle could not load is refused here, with a
// PackError that names the file.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace plumbay {

class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The PNG bytes of an SVG file.
using DrawPicture = std::function<std::string(const std::filesystem::path& svg)>;

// Entry name, then content.
std::map<std::string, std::string> ReadPackSource(const std::filesystem::path& folder,
                                                  const DrawPicture& draw);

}  // namespace plumbay
