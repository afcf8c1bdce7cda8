// A bundle is a zip of asset files, usually downloaded. It names registered types only and holds no code; it
// is unpacked in memory, never onto the disk. Its templates may also refer to shipped assets.
#pragma once

#include "engine/assets/asset_store.h"
#include "engine/base/unpack_limits.h"

namespace plumbay {

class Bundle : public virtual Tracked {
 public:
  using Callback = std::function<void(Ref<Bundle>)>;

  enum class Objects { Keep, Destroy };

  // The engine owns the bundle until Unload. A damaged one gives an empty reference and one log line, and so
  // does one whose files declare, or unpack to, more than `most` bytes together (UnpackLimits).
  static Ref<Bundle> FromFile(const std::filesystem::path& path, std::uint64_t most = UnpackLimits::Bundle);
  static Ref<Bundle> FromBytes(ByteSpan bytes, std::uint64_t most = UnpackLimits::Bundle);
  // These unpack on a worker, and call back on the main thread in a later frame.
  static void FromFileAsync(std::filesystem::path path, Callback done,
                            std::uint64_t most = UnpackLimits::Bundle);
  static void FromBytesAsync(Bytes bytes, Callback done, std::uint64_t most = UnpackLimits::Bundle);

  explicit Bundle(std::unique_ptr<AssetStore> store) : _store(std::move(store)) {}

  // `bundle->Assets().Load<T>(name)`, `bundle->Assets().LoadFirst<T>()`.
  const AssetStore& Assets() const { return *_store; }

  // Ends the bundle. Kept objects go on working, their lazy references too, for as long as something refers
  // to them (see ReleaseUnreferenced); destroyed ones test as gone. `this` is gone afterwards.
  void Unload(Objects objects);

  // Frees the kept objects of unloaded bundles that nothing refers to any more. Unloading a bundle with its
  // objects kept, or one asset of such a bundle, does the same.
  static void ReleaseUnreferenced();

  // Frees one asset loaded from a bundle, open or unloaded with its objects kept, as AssetStore::Unload does.
  // False if no bundle loaded it.
  static bool UnloadAsset(const Object& asset);

 private:
  std::unique_ptr<AssetStore> _store;
};

}  // namespace plumbay
