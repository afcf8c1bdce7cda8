// Ties the canvases to the frame loop and the pointer. Only this library includes it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/global.h"
#include "engine/ui/controls/pointer_router.h"

namespace plumbay {

class Canvas;
class Graphic;

class CanvasSystem : public virtual Tracked {
 public:
  static CanvasSystem& Get() { return Global<CanvasSystem>(); }

  CanvasSystem();

  // Rises when a display list may be out of date. Values such as colours and places are not part of one.
  uint64_t StructureRevision() const { return _structureRevision; }
  void MarkStructureChanged();

  // The enabled root canvases, in the order they are drawn in when their sorting orders are equal.
  const std::vector<Ref<Canvas>>& Roots() const { return _roots; }
  void SetIsRoot(Canvas& canvas, bool isRoot);

  void FitRoots();
  void Update();
  Graphic* GraphicAt(Vector2 point) const;

 private:
  uint64_t _structureRevision = 1;
  std::vector<Ref<Canvas>> _roots;
  PointerRouter _pointer;
};

}  // namespace plumbay
