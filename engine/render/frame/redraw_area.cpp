#include "engine/render/frame/redraw_area.h"

#include <cstdint>
#include <limits>

namespace plumbay {
namespace {

int64_t AreaOf(const PixelRect& rect) { return int64_t{rect.Width} * rect.Height; }

// What drawing the box round both costs more than drawing each of them.
int64_t GapOf(const PixelRect& a, const PixelRect& b) { return AreaOf(a.United(b)) - AreaOf(a) - AreaOf(b); }

// Each part costs a pass over the plan, a call for each shape in it and, where there are meshes, a resolve of
// its own: about as much as drawing this many pixels more. Counters scattered over the board thus become a
// few bands rather than the box round the board.
constexpr int64_t PixelsAPartCosts = 64 * 64;

bool AreWorthJoining(const PixelRect& a, const PixelRect& b) { return GapOf(a, b) <= PixelsAPartCosts; }

}  // namespace

void RedrawArea::Add(const PixelRect& rect) {
  if (rect.IsEmpty()) return;
  PixelRect joined = rect;
  // A part that grew may now lie close to one that it passed by before.
  for (size_t i = 0; i < _parts.size();) {
    if (AreWorthJoining(_parts[i], joined)) {
      joined = joined.United(_parts[i]);
      _parts.erase(_parts.begin() + static_cast<ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  if (_parts.size() < MaxParts) {
    _parts.push_back(joined);
    return;
  }
  size_t closest = 0;
  int64_t leastGap = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < _parts.size(); ++i) {
    if (const int64_t gap = GapOf(_parts[i], joined); gap < leastGap) {
      leastGap = gap;
      closest = i;
    }
  }
  joined = joined.United(_parts[closest]);
  _parts.erase(_parts.begin() + static_cast<ptrdiff_t>(closest));
  Add(joined);
}

PixelRect RedrawArea::Bounds() const {
  PixelRect bounds;
  for (const PixelRect& part : _parts) bounds = bounds.United(part);
  return bounds;
}

}  // namespace plumbay
