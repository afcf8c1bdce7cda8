#include "engine/assets/assets.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace plumbay::Assets {
namespace {

// The build lists what it ships in this file of the shipped folder, one path a line.
constexpr const char* ShippedListName = "manifest";

// From the list, if there is one: walking the folders held up the first scene by more than a millisecond.
// Nothing changes the shipped files while the game runs, so those that loaders keep are mapped.
std::unique_ptr<AssetStore> ShippedStore() {
  const std::filesystem::path& folder = ShippedFolder();
  const std::optional<std::string> list = ReadTextFile(folder / ShippedListName);
  if (!list) return AssetStore::FromFolder(folder);
  return std::make_unique<AssetStore>(
      Split(*list, "\n", SplitOptions::RemoveEmpty),
      [folder](const std::string& file) { return ReadFile(folder / file); }, nullptr,
      [folder](const std::string& file) { return MappedFile::Open(folder / file); });
}

struct Stores {
  Stores() { oldestFirst.push_back(ShippedStore()); }
  std::vector<std::unique_ptr<AssetStore>> oldestFirst;
};

}  // namespace

AssetStore& Shipped() { return *Global<Stores>().oldestFirst.front(); }

void AddFolder(const std::filesystem::path& folder) {
  auto& stores = Global<Stores>().oldestFirst;
  stores.push_back(AssetStore::FromFolder(folder, stores.back().get()));
}

AssetStore& StoreOf(std::string_view name) {
  const auto& stores = Global<Stores>().oldestFirst;
  for (auto store = stores.rbegin(); store != stores.rend(); ++store) {
    if ((*store)->Contains(name)) return **store;
  }
  return Shipped();
}

}  // namespace plumbay::Assets
