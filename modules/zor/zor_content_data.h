// The content index: a JSON list of the folder that a package was made from. The package itself holds only
// hashes, so this is the one way back to names and paths.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type_info.h"

namespace plumbay {

inline constexpr std::string_view ZorContentName = "zor_content";
inline constexpr std::string_view ZorContentFile = "zor_content.json";

struct ZorContentCategory {
  static void Describe(TypeBuilder<ZorContentCategory>& type);

  std::string Category;  // A folder's relative path; empty for the packed folder itself.
  int Count = 0;         // The files directly in it.
};

struct ZorContentResource {
  static void Describe(TypeBuilder<ZorContentResource>& type);

  // The path without its leading slash. Throws std::runtime_error if it would lead out of a folder.
  std::string RelativePath() const;

  std::string Name;  // "Levels/1"
  std::string Path;  // "/Levels/1.bytes"
};

struct ZorContentData {
  static void Describe(TypeBuilder<ZorContentData>& type);

  std::string PackageName;
  bool Compress = false;
  std::vector<ZorContentCategory> Categories;
  std::vector<ZorContentResource> Resources;
};

}  // namespace plumbay
