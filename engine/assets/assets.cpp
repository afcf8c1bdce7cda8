#include "engine/assets/assets.h"

#include "engine/base/global.h"
#include "engine/base/strings.h"

namespace plumbay::Assets {
namespace {

// The build lists what it ships in this file of the shipped folder, one path a line.
constexpr const char* ShippedListName = "manifest";

// From the list, if there is one: walking the folders held up the first scene by more than a millisecond.
// Nothing changes the shipped files while the game runs, so those that loaders keep are mapped.
std::unique_ptr<AssetStore> ShippedStore(const std::vector<std::string>& list) {
  const std::filesystem::path& folder = ShippedFolder();
  if (list.empty()) return AssetStore::FromFolder(folder);
  return std::make_unique<AssetStore>(
      list, [folder](const std::string& file) { return ReadFile(folder / file); }, nullptr,
      [folder](const std::string& file) { return MappedFile::Open(folder / file); });
}

std::vector<std::string> ReadShippedList() {
  const std::optional<std::string> list = ReadTextFile(ShippedFolder() / ShippedListName);
  return list ? Split(*list, "\n", SplitOptions::RemoveEmpty) : std::vector<std::string>();
}

struct Stores {
  Stores() : shippedList(ReadShippedList()) { oldestFirst.push_back(ShippedStore(shippedList)); }
  std::vector<std::string> shippedList;
  std::vector<std::unique_ptr<AssetStore>> oldestFirst;
};

}  // namespace

AssetStore& Shipped() { return *Global<Stores>().oldestFirst.front(); }

const std::vector<std::string>& ShippedList() { return Global<Stores>().shippedList; }

void AddFolder(const std::filesystem::path& folder, std::map<std::string, std::string> known) {
  auto& stores = Global<Stores>().oldestFirst;
  stores.push_back(AssetStore::FromFolder(folder, stores.back().get(), std::move(known)));
}

AssetStore& StoreOf(std::string_view name) {
  const auto& stores = Global<Stores>().oldestFirst;
  for (auto store = stores.rbegin(); store != stores.rend(); ++store) {
    if ((*store)->Contains(name)) return **store;
  }
  return Shipped();
}

}  // namespace plumbay::Assets
