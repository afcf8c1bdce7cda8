// Pictures decoded on a worker before they are first drawn. Decoding a picture file, with its colours
// premultiplied and its smaller levels halved, takes milliseconds of the main thread for a picture of a few
// hundred pixels a side: done as a list scrolls a picture into view, it holds up that frame. A plan names the
// pictures that lie just outside what it draws, and these are decoded meanwhile, each once, and held until
// the device takes them to make its copy, or until their texture or the scene goes. The pictures that the
// screen shows at once are decoded where they are first drawn, so that a scene's first picture waits for no
// worker, and those that never come near the screen are never decoded.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/ref.h"
#include "engine/base/threads.h"
#include "engine/render/texture.h"

namespace plumbay {

// A picture as the device takes it: rows in premultiplied colours.
struct DecodedLevels {
  Bytes Finest;  // Empty where the finest level is left out.
  // The smaller levels, from the first that is not left out, or from level 1; none where there are no
  // mipmaps.
  std::vector<Bytes> Smaller;
};

class PicturesAhead {
 public:
  PicturesAhead() = default;
  PicturesAhead(const PicturesAhead&) = delete;
  PicturesAhead& operator=(const PicturesAhead&) = delete;
  // Stops what has not begun, and waits for nothing.
  ~PicturesAhead();

  // Asks for a picture that is decoded from a file, unless it has been asked for as it is. `leftOut` is how
  // many of its finest levels the device leaves out.
  void Add(const Texture& texture, bool hasMipmaps, int leftOut);
  // Decodes those asked for since the last start, one after another in one job.
  void Start();
  // The picture's levels, if they were asked for as it is now, waiting for the worker if it is at them;
  // otherwise nothing, and the worker leaves it alone.
  std::optional<DecodedLevels> Take(const Texture& texture, bool hasMipmaps, int leftOut);

  // Let go of the decoded pixels of pictures that are gone, or of all.
  void FreeOrphans();
  void Clear();

 private:
  struct Picture;

  std::unordered_map<const Tracked*, std::pair<Lifetime, std::shared_ptr<Picture>>> _pictures;
  std::vector<std::shared_ptr<Picture>> _added;  // Since the last start.
  std::vector<Job> _jobs;
};

// Of a decoded file's pixels: what the device copies, with `leftOut` of its finest levels left out.
DecodedLevels LevelsOf(Bytes rgba, Vector2Int size, bool hasMipmaps, int leftOut);

}  // namespace plumbay
