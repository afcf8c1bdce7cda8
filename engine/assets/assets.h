// The assets that ship with the game, by name: `Assets::Load<Sprite>("art/icons/play")`.
#pragma once

#include "engine/assets/asset_store.h"

namespace plumbay::Assets {

AssetStore& Shipped();
// The files that the build lists as shipped, as the shipped store read them; empty when it lists none.
const std::vector<std::string>& ShippedList();

// Puts a folder's assets in front of the shipped ones, for the rest of the run. Tests bring their own this
// way. The texts `known` of its files are taken as they are (AssetStore::FromFolder).
void AddFolder(const std::filesystem::path& folder, std::map<std::string, std::string> known = {});

// The store that has this name; the shipped one if none has.
AssetStore& StoreOf(std::string_view name);

inline bool Exists(std::string_view name) { return StoreOf(name).Contains(name); }

template <class T>
Ref<T> Load(const std::string& name) {
  return StoreOf(name).Load<T>(name);
}

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
  return Shipped().LoadAll<T>(folder);
}

}  // namespace plumbay::Assets
