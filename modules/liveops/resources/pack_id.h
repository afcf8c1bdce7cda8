// Which pack of which kind: the pair that names a pack file ("LevelsPack/12.zor", "Banner/7") and every
// download, cache entry and staged update.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/base/enum_names.h"

namespace plumbay {

// The levels pack is a package; the other three are bundles.
enum class LiveOpsResourceType { ResourcePack = 0, LevelsPack = 1, Localization = 2, Banner = 3 };
constexpr auto NamesOf(LiveOpsResourceType) {
  return NamesInOrder<LiveOpsResourceType>("ResourcePack", "LevelsPack", "Localization", "Banner");
}

struct PackId {
  LiveOpsResourceType Type = LiveOpsResourceType::ResourcePack;
  int Id = 0;

  bool operator==(const PackId&) const = default;
  // "LevelsPack/12".
  std::string ToString() const;
  // The file name under the pack folder: the text form, with ".zor" for a levels pack.
  std::string FileName() const;
};

}  // namespace plumbay

template <>
struct std::hash<plumbay::PackId> {
  std::size_t operator()(const plumbay::PackId& id) const noexcept {
    return static_cast<std::size_t>((static_cast<int>(id.Type) * 397) ^ id.Id);
  }
};
