/*
 * Unpacks zip archives whole into memory and serves each as an asset store that falls back on the
 * shipped one. Unpack limits an archive by what it declares and again by what comes out, and turns
 * a refusal into a log line and null; Open then builds the store and enters the bundle in
 * OpenBundles, its owner. The asynchronous forms unpack on a worker and run Open and the callback
 * on the main thread. A bundle unloaded with its objects kept leaves its store in `keptStores`
 * until nothing uses it.
 */
#include "engine/assets/bundle.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/assets/zip_library.h"
#include "engine/base/byte_cursor.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"
#include "engine/base/unpack_limits.h"

namespace plumbay {
namespace {

constexpr zip_int64_t MaxFiles = 10'000;
// Of the archive's list of files: room for every file's record with a long name.
constexpr std::uint64_t MaxDirectoryBytes = MaxFiles * 512;

// The record that ends an archive, and the larger one that it points to when its fields are full.
constexpr std::uint32_t EndSignature = 0x06054b50, LargeEndSignature = 0x06064b50,
                        LargeEndLocatorSignature = 0x07064b50;
constexpr std::size_t EndSize = 22, LargeEndLocatorSize = 20, MaxCommentSize = 0xffff;

using Files = std::map<std::string, Bytes>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

struct OpenBundles {
  std::vector<std::unique_ptr<Bundle>> bundles;
  // Stores of unloaded bundles whose objects were kept, for as long as something refers to them.
  std::vector<std::unique_ptr<AssetStore>> keptStores;
};

// A store goes with its files once none of its assets is in use and no lazy reference can load one again.
void ReleaseKeptStores(OpenBundles& open) {
  std::erase_if(open.keptStores, [](const auto& store) {
    // The order matters: assets freed by the first test may hold lazy references, which are
    // holders of the store too, so the holders are counted after.
    return store->ReleaseUnreferenced() && store->GetLifetime().Holders() == 1;
  });
}

Archive OpenArchive(const ZipLibrary& zip, ByteSpan bytes) {
  // With 0 the library neither copies nor frees `bytes`, which must outlive the archive.
  zip_source_t* source = zip.source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  Archive archive(source ? zip.open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip.discard);
  // An opened archive owns its source; when opening fails, the source is still ours to free.
  if (!archive) zip.source_free(source);
  if (!archive || bytes.empty()) throw std::runtime_error("it is not a whole zip file");
  return archive;
}

struct Directory {
  std::uint64_t Files = 0;
  std::uint64_t Bytes = 0;
};

// What the archive's end says of its list of files, read before the library lists any of them. Nothing when
// there is no end record.
std::optional<Directory> ReadDirectory(ByteSpan bytes) {
  if (bytes.size() < EndSize) return std::nullopt;
  const std::size_t lowest =
      bytes.size() > EndSize + MaxCommentSize ? bytes.size() - EndSize - MaxCommentSize : 0;
  // A comment of up to 65,535 bytes may follow the end record, so a file of 100,000 bytes is
  // searched from 99,978 down to 34,443. The post-decrement tests `lowest` itself last and keeps
  // `at` from wrapping inside the loop.
  for (std::size_t at = bytes.size() - EndSize + 1; at-- > lowest;) {
    ByteCursor end(bytes.subspan(at));
    if (end.Read<std::uint32_t>() != EndSignature) continue;
    end.Skip(6);
    Directory directory{.Files = end.Read<std::uint16_t>(), .Bytes = end.Read<std::uint32_t>()};
    // Full fields send the search to the larger record. Where that cannot be followed, the full
    // value is returned as it is, 65,535 files or 4,294,967,295 bytes, and CheckDeclaredDirectory
    // refuses either.
    if (directory.Files != 0xffff && directory.Bytes != 0xffffffff) return directory;
    if (at < LargeEndLocatorSize) return directory;
    ByteCursor locator(bytes.subspan(at - LargeEndLocatorSize));
    if (locator.Read<std::uint32_t>() != LargeEndLocatorSignature) return directory;
    locator.Skip(4);
    const auto largeEnd = locator.Read<std::uint64_t>();
    if (largeEnd >= bytes.size()) return directory;
    try {
      ByteCursor large(bytes.subspan(largeEnd));
      if (large.Read<std::uint32_t>() != LargeEndSignature) return directory;
      large.Skip(28);
      return Directory{.Files = large.Read<std::uint64_t>(), .Bytes = large.Read<std::uint64_t>()};
    } catch (const TruncatedDataError&) {
      return directory;
    }
  }
  return std::nullopt;
}

// By what the archive declares, before the library lists or unpacks anything.
void CheckDeclaredDirectory(ByteSpan bytes) {
  const std::optional<Directory> directory = ReadDirectory(bytes);
  if (!directory) return;  // The library then refuses it as no zip.
  if (directory->Files > MaxFiles) throw std::runtime_error("it declares too many files");
  if (directory->Bytes > MaxDirectoryBytes) throw std::runtime_error("it declares too long a list of files");
}

void CheckDeclaredSizes(const ZipLibrary& zip, zip_t* archive, zip_int64_t count, std::uint64_t most) {
  std::uint64_t total = 0;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip.stat_index(archive, index, 0, &stat) != 0) throw std::runtime_error("a file in it is damaged");
    // An entry without a declared size adds nothing here; UnpackFile's limit still holds for it.
    if ((stat.valid & ZIP_STAT_SIZE) != 0) total += stat.size;
    if (total > most) throw std::runtime_error("it declares more than it may unpack");
  }
}

// Nor are the sizes that an archive declares trusted: the output grows as it is really unpacked.
Bytes UnpackFile(const ZipLibrary& zip, zip_t* archive, zip_int64_t index, std::size_t limit) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip.fopen_index(archive, index, 0),
                                                                zip.fclose);
  Bytes bytes;
  std::uint8_t chunk[16 << 10];
  while (true) {
    // A file that did not open counts as a failed read.
    const zip_int64_t count = file ? zip.fread(file.get(), chunk, sizeof(chunk)) : -1;
    if (count < 0) throw std::runtime_error("a file in it is damaged");
    if (count == 0) return bytes;
    bytes.insert(bytes.end(), chunk, chunk + count);
    // `limit` is the room left for the whole archive; at most one chunk of 16 KiB goes beyond it
    // before this throws.
    if (bytes.size() > limit) throw std::runtime_error("it is too large");
  }
}

Files UnpackArchive(ByteSpan bytes, std::uint64_t most) {
  const ZipLibrary* zip = OpenZip();
  if (!zip) throw std::runtime_error(ZipLibrary::MissingError);
  // Comes before OpenArchive, because opening makes the library read the list of files.
  CheckDeclaredDirectory(bytes);
  const Archive archive = OpenArchive(*zip, bytes);
  const zip_int64_t count = zip->get_num_entries(archive.get(), 0);
  if (count > MaxFiles) throw std::runtime_error("it has too many files");
  CheckDeclaredSizes(*zip, archive.get(), count, most);
  Files files;
  std::size_t room = most;
  for (zip_int64_t index = 0; index < count; ++index) {
    const char* name = zip->get_name(archive.get(), index, 0);
    if (!name || !StaysInsideFolder(name)) throw std::runtime_error("a file's name leads out of it");
    if (std::string_view(name).ends_with('/')) continue;
    // With room for 100 bytes, files of 60 and 30 leave 40 and then 10. UnpackFile throws beyond
    // the room, so the subtraction cannot go below zero.
    room -= (files[name] = UnpackFile(*zip, archive.get(), index, room)).size();
  }
  return files;
}

std::shared_ptr<Files> Unpack(ByteSpan bytes, std::uint64_t most, std::string_view origin = "A bundle") {
  try {
    return std::make_shared<Files>(UnpackArchive(bytes, most));
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("[Assets] {} is refused: {}", origin, error.what()));
    return nullptr;
  }
}

std::shared_ptr<Files> UnpackPath(const std::filesystem::path& path, std::uint64_t most) {
  // A file that cannot be read becomes empty bytes, which OpenArchive refuses, so it is logged
  // like a damaged one.
  return Unpack(ReadFile(path).value_or(Bytes()), most, "The bundle " + path.string());
}

Ref<Bundle> Open(const std::shared_ptr<Files>& files) {
  if (!files) return nullptr;
  std::vector<std::string> names;
  for (const auto& [name, bytes] : *files) names.push_back(name);
  // Shares the unpacked files, which thus live as long as the store, and copies one out for each
  // read. Asked for a ".meta" that the archive lacks, it gives nothing rather than throwing.
  const auto read = [files](const std::string& name) -> std::optional<Bytes> {
    if (!files->contains(name)) return std::nullopt;
    return files->at(name);
  };
  auto store = std::make_unique<AssetStore>(names, read, &Assets::Shipped());
  return Global<OpenBundles>().bundles.emplace_back(std::make_unique<Bundle>(std::move(store))).get();
}

void OpenAsync(std::function<std::shared_ptr<Files>()> unpack, Bundle::Callback done) {
  Workers::Run([unpack = std::move(unpack), done = std::move(done)]() mutable {
    // `unpack` runs while the capture is made, so still on the worker; Open changes the global
    // list and is left to the main thread. `done` is called for a refused bundle too, with null.
    MainThread::Post([files = unpack(), done = std::move(done)] { done(Open(files)); });
  });
}

}  // namespace

Ref<Bundle> Bundle::FromFile(const std::filesystem::path& path, std::uint64_t most) {
  return Open(UnpackPath(path, most));
}
Ref<Bundle> Bundle::FromBytes(ByteSpan bytes, std::uint64_t most) { return Open(Unpack(bytes, most)); }

void Bundle::FromFileAsync(std::filesystem::path path, Callback done, std::uint64_t most) {
  OpenAsync([path = std::move(path), most] { return UnpackPath(path, most); }, std::move(done));
}

void Bundle::FromBytesAsync(Bytes bytes, Callback done, std::uint64_t most) {
  OpenAsync([bytes = std::move(bytes), most] { return Unpack(bytes, most); }, std::move(done));
}

bool Bundle::UnloadAsset(const Object& asset) {
  auto& open = Global<OpenBundles>();
  if (std::ranges::any_of(open.bundles, [&](const auto& bundle) { return bundle->Assets().Unload(asset); })) {
    return true;
  }
  if (!std::ranges::any_of(open.keptStores, [&](const auto& store) { return store->Unload(asset); }))
    return false;
  // The freed asset may have been the last in use, or the last to hold others, so the kept stores
  // are looked through again.
  ReleaseKeptStores(open);
  return true;
}

void Bundle::ReleaseUnreferenced() { ReleaseKeptStores(Global<OpenBundles>()); }

// Erasing the bundle destroys `this`, so `_store` is moved out before it and no member is touched
// after it. Without Keep the store goes with the bundle, and references to its assets test as
// gone.
void Bundle::Unload(Objects objects) {
  auto& open = Global<OpenBundles>();
  if (objects == Objects::Keep) open.keptStores.push_back(std::move(_store));
  std::erase_if(open.bundles, [this](const auto& bundle) { return bundle.get() == this; });
  if (objects == Objects::Keep) ReleaseKeptStores(open);
}

}  // namespace plumbay
