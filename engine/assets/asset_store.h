// A set of files and the assets loaded from them so far: the shipped folder, or one bundle.
// An asset's name is its file's path without the extension: "art/icons/play".
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/base/files.h"
#include "engine/base/mapped_file.h"

namespace plumbay {

// What a loader gets.
struct AssetFile {
  std::string name;
  Bytes bytes;
  // The file of the same name with the extension ".meta", if there is one: JSON with the loader's options.
  std::optional<std::string> meta;
  // For the references in `meta`.
  const ReferenceResolver& resolver;
  // For a loader that takes a mapping, when the store can map its files: then `bytes` is empty.
  std::optional<MappedFile> mapped = std::nullopt;
};

// Throws to refuse the file.
using AssetLoader = std::function<std::unique_ptr<Asset>(AssetFile file)>;

// Whether a loader keeps what it is given for as long as the asset lives, as a font does: it is then given
// the file mapped where the store can, so that only the parts looked at take memory.
enum class LoaderKeeps { Nothing, File };

// The extension includes its dot. Lasts until the globals are reset.
void RegisterAssetLoader(const std::string& extension, AssetLoader loader,
                         LoaderKeeps keeps = LoaderKeeps::Nothing);

class AssetStore final : public virtual Tracked, public ReferenceResolver {
 public:
  using FileReader = std::function<std::optional<Bytes>(const std::string& file)>;
  using FileMapper = std::function<std::optional<MappedFile>(const std::string& file)>;

  // References that this store cannot meet go to `fallback`. With `map`, the files that loaders keep are
  // mapped rather than read; it suits files that nothing changes while the game runs.
  AssetStore(const std::vector<std::string>& files, FileReader read, Ref<AssetStore> fallback = nullptr,
             FileMapper map = nullptr);
  // `known` holds texts of the folder's files, by their names in it, that the caller has in hand: those are
  // taken from it rather than read again.
  static std::unique_ptr<AssetStore> FromFolder(const std::filesystem::path& folder,
                                                Ref<AssetStore> fallback = nullptr,
                                                std::map<std::string, std::string> known = {});

  bool Contains(std::string_view name) const { return _files.contains(name); }
  // In alphabetical order; with a folder, those inside it at any depth.
  std::vector<std::string> Names(std::string_view folder = {}) const;

  // T is a kind of asset; or, for a template, SceneObject or a component of its root. When the asset is
  // missing, damaged or no T, the result is empty and one line is logged.
  template <class T>
  Ref<T> Load(const std::string& name) const {
    return dynamic_cast<T*>(LoadLogged(name, detail::IsInstance<T>));
  }

  // Loads what the folder holds, to see which of it is a T.
  template <class T>
  std::vector<Ref<T>> LoadAll(std::string_view folder = {}) const {
    std::vector<Ref<T>> found;
    for (const std::string& name : Names(folder)) {
      Object* asset = LoadLogged(name, [](Object&) { return true; });
      if (Object* match = asset ? Pick(*asset, detail::IsInstance<T>) : nullptr) {
        found.emplace_back(dynamic_cast<T*>(match));
      }
    }
    return found;
  }

  // Loads no further than the first T.
  template <class T>
  Ref<T> LoadFirst() const {
    for (const auto& [name, file] : _files) {
      Object* asset = LoadLogged(name, [](Object&) { return true; });
      if (Object* match = asset ? Pick(*asset, detail::IsInstance<T>) : nullptr)
        return dynamic_cast<T*>(match);
    }
    return nullptr;
  }

  // Frees the loaded asset that is, or holds, this object, as a sprite holds its texture: references to it
  // test as gone, and the next Load reads it again. The other assets stay. False if it is not loaded here.
  bool Unload(const Object& asset) const;
  // Frees the loaded assets that nothing outside the store refers to, and all that only they refer to; what
  // is referred to from elsewhere stays, with whatever it refers to here. Gives whether nothing is left.
  bool ReleaseUnreferenced() const;

  Object& Resolve(const std::string& name, Accepts accepts) const override;
  std::function<Object*()> ResolveLater(const std::string& name, Accepts accepts) const override;

  // The file behind a name, here or in the fallback. Throws JsonError.
  Bytes ReadAssetFile(const std::string& name) const;

  // A template as others nest it: its file parsed, read once for the store's life, whether it was nested or
  // loaded first. Throws JsonError.
  struct ParsedTemplate {
    std::shared_ptr<const Json> json;
    std::size_t fileBytes = 0;
  };
  const ParsedTemplate& ReadTemplate(const std::string& name) const;

  // The object itself, one of its components or one of its sub-assets: the first that is accepted.
  static Object* Pick(Object& object, Accepts accepts);

 private:
  // The object, its components or its sub-assets.
  static std::vector<Object*> Parts(Object& object);
  const AssetStore& HolderOf(const std::string& name) const;
  Object* LoadLogged(const std::string& name, Accepts accepts) const;
  Object& LoadOnce(const std::string& name) const;
  std::unique_ptr<Object> Decode(const std::string& name) const;
  std::unique_ptr<Object> DecodeJson(const std::string& name, const Bytes& bytes) const;
  std::unique_ptr<Object> DecodeDataAsset(Json& json) const;

  std::map<std::string, std::string, std::less<>> _files;  // By asset name.
  FileReader _read;
  Ref<AssetStore> _fallback;
  FileMapper _map;
  mutable std::map<std::string, std::unique_ptr<Object>> _loaded;
  mutable std::vector<std::string> _loading;
  mutable std::map<std::string, ParsedTemplate, std::less<>> _templates;
};

}  // namespace plumbay
