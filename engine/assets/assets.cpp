#include "engine/assets/assets.h"

#include "engine/base/global.h"

namespace plumbay::Assets {
namespace {

struct Stores {
  Stores() { oldestFirst.push_back(AssetStore::FromFolder(ShippedFolder())); }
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
