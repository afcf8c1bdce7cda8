/*
 * Decodes picture files on a worker and hands the pixels back to the caller. Add files a picture
 * under its texture and in a list of newcomers, Start moves that list into one job, and Take
 * removes the entry and returns its levels. The two sides settle who has a picture by a
 * compare-and-exchange on its stage: either the worker begins it or the owner drops it. The map
 * and the lists have no lock, so the public methods must be called from one thread.
 */
#include "engine/render/device/pictures_ahead.h"

#include <atomic>

#include "engine/render/device/mip_levels.h"
#include "engine/render/image_file.h"

namespace plumbay {

struct PicturesAhead::Picture {
  enum Stage : int { Waiting, Decoding, Done, Dropped };

  // Only the worker moves a picture from Decoding to Done; whoever takes it from Waiting first has it.
  std::atomic<int> At = Waiting;
  // Set before the job starts.
  std::shared_ptr<const Bytes> File;
  Vector2Int Size;
  bool HasMipmaps = false;
  int LeftOut = 0;
  uint64_t Revision = 0;
  // Set by the worker before Done; nothing if the file does not hold what its headers say.
  std::optional<DecodedLevels> Levels;

  // Succeeds only from Waiting. A picture that the worker has begun keeps its stage and still
  // reaches Done, which Take may be waiting for.
  bool Drop() {
    int waiting = Waiting;
    return At.compare_exchange_strong(waiting, Dropped);
  }

  void Decode() {
    int waiting = Waiting;
    if (!At.compare_exchange_strong(waiting, Decoding)) return;
    try {
      Bitmap bitmap = DecodeImage(*File);
      // Size comes from the texture; pixels of another size would not fit the levels worked out
      // from it, so Levels stays empty.
      if (Vector2Int(bitmap.Width, bitmap.Height) == Size)
        Levels = LevelsOf(std::move(bitmap.Rgba), Size, HasMipmaps, LeftOut);
    } catch (const std::exception&) {
      // The texture's own decoding says why, when it is drawn.
      Levels.reset();
    }
    // Stored after Levels, so that whoever reads Done also sees them, and reached after a failed
    // decoding too, or Take would wait for ever.
    At = Done;
    At.notify_all();
  }
};

DecodedLevels LevelsOf(Bytes rgba, Vector2Int size, bool hasMipmaps, int leftOut) {
  // Before the halving, so that the colour of clear pixels does not bleed into the smaller levels.
  Premultiply(rgba);
  DecodedLevels levels;
  // Must read the pixels before the move below empties them.
  if (hasMipmaps) levels.Smaller = SmallerLevels(rgba, size, 4, leftOut);
  if (leftOut == 0) levels.Finest = std::move(rgba);
  return levels;
}

PicturesAhead::~PicturesAhead() {
  // The worker looks for the stop before each picture, so one it is decoding gets finished. The
  // job shares ownership of its pictures and needs nothing of this object.
  for (const Job& job : _jobs) job.RequestStop();
  Clear();
}

void PicturesAhead::Add(const Texture& texture, bool hasMipmaps, int leftOut) {
  std::shared_ptr<const Bytes> file = texture.EncodedFile();
  if (!file || texture.Format() != TextureFormat::Rgba32) return;
  // The lifetime tells a texture from an earlier one that had the same address.
  if (const auto found = _pictures.find(&texture);
      found != _pictures.end() && found->second.first == texture.GetLifetime() &&
      found->second.second->Revision == texture.Revision() && found->second.second->LeftOut == leftOut) {
    return;
  }
  auto picture = std::make_shared<Picture>();
  picture->File = std::move(file);
  picture->Size = {texture.Width(), texture.Height()};
  picture->HasMipmaps = hasMipmaps;
  picture->LeftOut = leftOut;
  picture->Revision = texture.Revision();
  // The replaced picture may still be in `_added` or in a job; once dropped, its Decode returns at
  // once.
  if (const auto replaced = _pictures.find(&texture); replaced != _pictures.end())
    replaced->second.second->Drop();
  _pictures.insert_or_assign(&texture, std::pair(texture.GetLifetime(), picture));
  _added.push_back(std::move(picture));
}

void PicturesAhead::Start() {
  if (_added.empty()) return;
  std::erase_if(_jobs, [](const Job& job) { return !job.IsRunning(); });
  // The exchange leaves `_added` empty for the next round, and the job keeps its pictures alive
  // after their map entries go.
  _jobs.push_back(Workers::Run([pictures = std::exchange(_added, {})](const std::stop_token& stop) {
    for (const std::shared_ptr<Picture>& picture : pictures) {
      if (stop.stop_requested()) return;
      picture->Decode();
    }
  }));
}

std::optional<DecodedLevels> PicturesAhead::Take(const Texture& texture, bool hasMipmaps, int leftOut) {
  const auto found = _pictures.find(&texture);
  if (found == _pictures.end()) return std::nullopt;
  const auto [lifetime, picture] = std::move(found->second);
  _pictures.erase(found);
  // Not begun: the caller decodes it sooner than the worker would.
  if (picture->Drop()) return std::nullopt;
  // After a failed Drop the stage is Decoding or Done, as dropped pictures leave the map. This
  // blocks during the first and returns at once on the second.
  picture->At.wait(Picture::Decoding);
  const bool isCurrent = lifetime == texture.GetLifetime() && picture->Revision == texture.Revision() &&
                         picture->HasMipmaps == hasMipmaps && picture->LeftOut == leftOut;
  if (!isCurrent || !picture->Levels) return std::nullopt;
  return std::move(picture->Levels);
}

void PicturesAhead::FreeOrphans() {
  // The key may point to a texture that is gone, so only the lifetime is asked.
  std::erase_if(_pictures, [](auto& entry) {
    if (entry.second.first.IsAlive()) return false;
    entry.second.second->Drop();
    return true;
  });
}

void PicturesAhead::Clear() {
  for (auto& [texture, entry] : _pictures) entry.second->Drop();
  _pictures.clear();
  _added.clear();
}

}  // namespace plumbay
