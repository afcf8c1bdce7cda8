/*
 * Finds, decodes and keeps assets by name. Resolve picks the store that has the name, LoadOnce
 * answers from `_loaded` or calls Decode, and Pick chooses the part of the wanted kind. Decoding
 * can come back to Resolve for the references it meets, so loads nest, and `_loading` is the stack
 * of names under way. Errors travel up as JsonError until LoadLogged turns them into a log line
 * and null. The const methods fill mutable caches without a lock, so calls on one store must not
 * overlap.
 */
#include "engine/assets/asset_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/template_builder.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

// Bounds how deep loads nest within one store: with 32 names in `_loading`, a further one is
// refused before recursion can use up the stack.
constexpr std::size_t MaxChainOfReferences = 32;
constexpr std::string_view MetaExtension = ".meta";

struct Loaders {
  std::map<std::string, AssetLoader> byExtension;
  std::set<std::string> keepingTheFile;
};

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
std::string WithoutFolders(const std::string& name) { return name.substr(name.rfind('/') + 1); }

void AddTree(SceneObject& object, std::vector<Object*>& members) {
  members.push_back(&object);
  for (const auto& component : object.Components()) members.push_back(component.get());
  for (int child = 0; child < object.ChildCount(); ++child) AddTree(object.Child(child), members);
}

// Everything that a reference to a loaded asset may point at: a template's whole tree, or an asset and its
// sub-assets.
std::vector<Object*> MembersOf(Object& loaded) {
  std::vector<Object*> members;
  if (auto* root = dynamic_cast<SceneObject*>(&loaded)) {
    AddTree(*root, members);
  } else {
    members.push_back(&loaded);
    if (auto* asset = dynamic_cast<Asset*>(&loaded))
      std::ranges::copy(asset->SubAssets(), std::back_inserter(members));
  }
  return members;
}

}  // namespace

void RegisterAssetLoader(const std::string& extension, AssetLoader loader, LoaderKeeps keeps) {
  Loaders& loaders = Global<Loaders>();
  loaders.byExtension[extension] = std::move(loader);
  if (keeps == LoaderKeeps::File) {
    loaders.keepingTheFile.insert(extension);
  } else {
    loaders.keepingTheFile.erase(extension);
  }
}

AssetStore::AssetStore(const std::vector<std::string>& files, FileReader read, Ref<AssetStore> fallback,
                       FileMapper map)
    : _read(std::move(read)), _fallback(std::move(fallback)), _map(std::move(map)) {
  for (const std::string& file : files) {
    // Of "ui/play.json" and "ui/play.png", both named "ui/play", emplace keeps the one listed
    // first.
    if (!file.ends_with(MetaExtension)) _files.emplace(fs::path(file).replace_extension().string(), file);
  }
}

std::unique_ptr<AssetStore> AssetStore::FromFolder(const fs::path& folder, Ref<AssetStore> fallback,
                                                   std::map<std::string, std::string> known) {
  std::vector<std::string> files;
  for (const Folder::Entry& entry : EntriesBelow(folder)) {
    if (entry.Type == fs::file_type::regular) files.push_back(entry.Name);
  }
  const auto read = [folder, known = std::move(known)](const std::string& file) -> std::optional<Bytes> {
    if (const auto text = known.find(file); text != known.end()) return ToBytes(text->second);
    return ReadFile(folder / file);
  };
  return std::make_unique<AssetStore>(files, read, std::move(fallback));
}

std::vector<std::string> AssetStore::Names(std::string_view folder) const {
  // The added slash keeps "art" from matching "artwork/play".
  const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
  std::vector<std::string> names;
  for (const auto& [name, file] : _files) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

// Stops at the root's components, where MembersOf takes in the children too. The object comes
// first, so Pick prefers it to its parts.
std::vector<Object*> AssetStore::Parts(Object& object) {
  std::vector<Object*> candidates{&object};
  if (const auto* root = dynamic_cast<SceneObject*>(&object)) {
    for (const auto& component : root->Components()) candidates.push_back(component.get());
  } else if (auto* asset = dynamic_cast<Asset*>(&object)) {
    std::ranges::copy(asset->SubAssets(), std::back_inserter(candidates));
  }
  return candidates;
}

Object* AssetStore::Pick(Object& object, Accepts accepts) {
  const std::vector<Object*> candidates = Parts(object);
  const auto found = std::ranges::find_if(candidates, [&](Object* candidate) { return accepts(*candidate); });
  return found == candidates.end() ? nullptr : *found;
}

// Looks in this store, not in the fallback. Erasing destroys the object, so `asset` must not be
// used after a true result. A template's parsed JSON stays in `_templates`, and the next load
// builds from that.
bool AssetStore::Unload(const Object& asset) const {
  const auto found = std::ranges::find_if(
      _loaded, [&](const auto& loaded) { return std::ranges::count(Parts(*loaded.second), &asset) != 0; });
  if (found == _loaded.end()) return false;
  _loaded.erase(found);
  return true;
}

// Marks and sweeps: counts the references among loaded assets, starts from those with more holders
// than that explains, follows their references and frees the rest. Two assets that refer just to
// each other have 2 holders each, 1 of them counted in `heldHere`; 2 > 1 + 1 fails, so the circle
// is freed.
bool AssetStore::ReleaseUnreferenced() const {
  // Which loaded asset each object belongs to.
  std::vector<std::map<std::string, std::unique_ptr<Object>>::iterator> entries;
  std::unordered_map<const Tracked*, std::size_t> entryOf;
  std::vector<std::vector<Object*>> members;
  for (auto entry = _loaded.begin(); entry != _loaded.end(); ++entry) {
    // `entries.size()` is this entry's index until the push below, which therefore comes last;
    // `members`, `entries` and `refersTo` share that index.
    for (Object* member : members.emplace_back(MembersOf(*entry->second)))
      entryOf.emplace(member, entries.size());
    entries.push_back(entry);
  }
  // The references that the loaded assets hold to each other, found as cloning finds them.
  std::unordered_map<const Tracked*, long> heldHere;
  std::vector<std::vector<std::size_t>> refersTo(entries.size());
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const CloneMap count = [&](const Tracked& target) -> Object* {
      if (const auto found = entryOf.find(&target); found != entryOf.end()) {
        ++heldHere[&target];
        refersTo[entry].push_back(found->second);
      }
      return nullptr;
    };
    for (Object* member : members[entry]) {
      // An object whose type the table lacks is passed over: its references stay uncounted, so
      // their targets look held from outside and are kept.
      if (const TypeInfo* type = Types::Find(std::type_index(typeid(*member)))) {
        type->RemapFields(dynamic_cast<void*>(member), count);
      }
    }
  }
  // An asset with a holder beyond itself and this store is in use, and so is what it refers to.
  std::vector<bool> used(entries.size());
  std::vector<std::size_t> pending;
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    const bool held = std::ranges::any_of(members[entry], [&](const Object* member) {
      return member->GetLifetime().Holders() > 1 + heldHere[member];
    });
    if (held) pending.push_back(entry);
  }
  while (!pending.empty()) {
    const std::size_t entry = pending.back();
    pending.pop_back();
    if (used[entry]) continue;
    used[entry] = true;
    std::ranges::copy(refersTo[entry], std::back_inserter(pending));
  }
  for (std::size_t entry = 0; entry < entries.size(); ++entry) {
    // Erasing from a map leaves its other iterators valid, so the rest of `entries` can still be
    // used.
    if (!used[entry]) _loaded.erase(entries[entry]);
  }
  return _loaded.empty();
}

// The store that has the name loads it, so an asset from the fallback is kept there and shared.
// One of the wrong kind stays loaded, since the check comes after.
Object& AssetStore::Resolve(const std::string& name, Accepts accepts) const {
  Object* match = Pick(HolderOf(name).LoadOnce(name), accepts);
  if (!match) throw JsonError(fmt::format("\"{}\" is the wrong kind of asset", name));
  return *match;
}

std::function<Object*()> AssetStore::ResolveLater(const std::string& name, Accepts accepts) const {
  // The store is looked up now, so an unknown name throws at once, while loading waits for the
  // call. The Ref counts as a holder of that store and tests as empty when the store is gone.
  return [holder = Ref(&HolderOf(name)), name, accepts] {
    return holder ? holder->LoadLogged(name, accepts) : nullptr;
  };
}

Bytes AssetStore::ReadAssetFile(const std::string& name) const {
  const AssetStore& holder = HolderOf(name);
  std::optional<Bytes> bytes = holder._read(holder._files.at(name));
  if (!bytes) throw JsonError("the file cannot be read");
  return std::move(*bytes);
}

// Kept in the holder, so stores that share a fallback share its templates. The reference stays
// good as `_templates` grows, because map nodes do not move and nothing here erases them.
const AssetStore::ParsedTemplate& AssetStore::ReadTemplate(const std::string& name) const {
  const AssetStore& holder = HolderOf(name);
  if (const auto known = holder._templates.find(name); known != holder._templates.end()) return known->second;
  const Bytes bytes = holder.ReadAssetFile(name);
  try {
    auto json = std::make_shared<const Json>(ParseJson(AsText(bytes)));
    return holder._templates[name] = {std::move(json), bytes.size()};
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", name, error.what()));
  }
}

const AssetStore& AssetStore::HolderOf(const std::string& name) const {
  if (Contains(name)) return *this;
  if (!_fallback) throw JsonError(fmt::format("there is no asset \"{}\"", name));
  return _fallback->HolderOf(name);
}

Object* AssetStore::LoadLogged(const std::string& name, Accepts accepts) const {
  try {
    // Unlike Resolve, this does not ask the fallback for the name itself; references inside the
    // asset may still go there.
    if (!Contains(name)) throw JsonError(fmt::format("there is no asset \"{}\"", name));
    return &Resolve(name, accepts);
  } catch (const JsonError& error) {
    Log::Error(fmt::format("[Assets] {}", error.what()));
    return nullptr;
  }
}

Object& AssetStore::LoadOnce(const std::string& name) const {
  if (const auto known = _loaded.find(name); known != _loaded.end()) return *known->second;
  // While "a" loads "b" and "b" refers back to "a", `_loading` holds both, and the second "a" is
  // refused here rather than recursing up to the limit below.
  if (std::ranges::count(_loading, name) != 0) throw JsonError(fmt::format("\"{}\" refers to itself", name));
  if (_loading.size() >= MaxChainOfReferences) throw JsonError("too long a chain of references");
  _loading.push_back(name);
  try {
    std::unique_ptr<Object> object = Decode(name);
    if (auto* asset = dynamic_cast<Asset*>(object.get())) {
      asset->SetName(WithoutFolders(name));
      asset->OnLoaded();
    }
    _loading.pop_back();
    // Stored after OnLoaded, so an asset that refuses itself is not kept and the next load tries
    // again.
    return *(_loaded[name] = std::move(object));
  } catch (const std::exception& error) {
    _loading.pop_back();
    // Nested loads each put their file in front, so the message shows the way to the fault, such
    // as "a.json: b.png: the file is damaged".
    throw JsonError(fmt::format("{}: {}", _files.at(name), error.what()));
  }
}

std::unique_ptr<Object> AssetStore::Decode(const std::string& name) const {
  const std::string extension = fs::path(_files.at(name)).extension();
  const Loaders& loaders = Global<Loaders>();
  const auto loader = loaders.byExtension.find(extension);
  std::optional<MappedFile> mapped;
  if (_map && loader != loaders.byExtension.end() && loaders.keepingTheFile.contains(extension)) {
    mapped = _map(_files.at(name));
  }
  if (const auto nested = _templates.find(name); nested != _templates.end()) {
    return BuildTemplate(Json(*nested->second.json), WithoutFolders(name), *this);
  }
  Bytes bytes = mapped ? Bytes() : ReadAssetFile(name);
  if (extension == ".json") return DecodeJson(name, bytes);

  if (loader == loaders.byExtension.end()) return std::make_unique<TextAsset>(std::string(AsText(bytes)));
  AssetFile file{name, std::move(bytes), std::nullopt, *this, std::move(mapped)};
  // For "art/play.png" this asks for "art/play.meta", straight from `_read` because the
  // constructor leaves such files out of `_files`.
  if (const std::optional<Bytes> meta = _read(name + std::string(MetaExtension))) file.meta = AsText(*meta);
  std::unique_ptr<Asset> asset = loader->second(std::move(file));
  if (!asset) throw JsonError("the file is damaged");
  return asset;
}

std::unique_ptr<Object> AssetStore::DecodeJson(const std::string& name, const Bytes& bytes) const {
  Json json = ParseJson(AsText(bytes));
  if (json.contains("type")) return DecodeDataAsset(json);
  if (!IsTemplate(json)) return std::make_unique<TextAsset>(std::string(AsText(bytes)));
  // Kept as a nested one is, since another template may nest it later: a phone's window that a tablet's
  // names as its template, say.
  const auto& kept = _templates[name] = {std::make_shared<const Json>(std::move(json)), bytes.size()};
  return BuildTemplate(Json(*kept.json), WithoutFolders(name), *this);
}

std::unique_ptr<Object> AssetStore::DecodeDataAsset(Json& json) const {
  const TypeInfo* type = nullptr;
  Codec<const TypeInfo*>::Read(JsonReader(json["type"]), type);
  std::unique_ptr<Object> asset = type ? type->Create() : nullptr;
  if (!dynamic_cast<Asset*>(asset.get())) throw JsonError("its type is no data asset");
  json.erase("type");
  // References resolve through this store. The cast gives the address of the whole object, which
  // can differ from that of its Object base.
  type->Read(JsonReader(json, this), dynamic_cast<void*>(asset.get()));
  return asset;
}

}  // namespace plumbay
