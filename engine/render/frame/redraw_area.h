// The pixels of a picture to draw again, as a few rectangles. Two small changes far apart, a counter at the
// top and a tile below, stay two small rectangles rather than the box round both, which on a software
// renderer costs as much as the whole screen.
#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace plumbay {

class RedrawArea {
 public:
  // Beyond this, the two whose box adds the least are joined.
  static constexpr size_t MaxParts = 16;

  // Joined to the parts that it lies close to: drawing the gap between two is cheaper than drawing each.
  void Add(const PixelRect& rect);

  const std::vector<PixelRect>& Parts() const { return _parts; }
  bool IsEmpty() const { return _parts.empty(); }
  PixelRect Bounds() const;

 private:
  std::vector<PixelRect> _parts;
};

}  // namespace plumbay
