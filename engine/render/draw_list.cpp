#include "engine/render/draw_list.h"

#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace plumbay {

// A drawable that stops leaves a gap, so that stopping costs nothing; gaps are closed once they are many.
struct Drawable::Registry {
  std::vector<Drawable*> Slots;
  size_t Gaps = 0;

  ~Registry() {
    for (Drawable* drawable : Slots) {
      if (drawable) drawable->_registry = nullptr;
    }
  }

  void CloseGaps() {
    if (Gaps * 2 <= Slots.size()) return;
    std::erase(Slots, nullptr);
    for (size_t slot = 0; slot < Slots.size(); ++slot) Slots[slot]->_slot = slot;
    Gaps = 0;
  }
};

// Drawables and what they point at lie all over the heap, and the driver's work between two frames pushes
// them out of the cache, so the loop asks for the memory of those some slots ahead while it describes the
// current one: each step of the chain, from the drawable to the objects it names to what those name, a few
// slots later than the one before, when the pointers it needs have arrived.
constexpr size_t SlotsAheadOfEachStep = 3;

void Drawable::DrawAll(DrawList& list) {
  const std::vector<Drawable*>& slots = Global<Registry>().Slots;
  const auto ahead = [&slots](size_t slot, int steps) -> const Drawable* {
    slot += steps * SlotsAheadOfEachStep;
    return slot < slots.size() ? slots[slot] : nullptr;
  };
  for (size_t slot = 0; slot < slots.size(); ++slot) {
    if (const Drawable* drawable = ahead(slot, 4)) __builtin_prefetch(drawable);
    if (const Drawable* drawable = ahead(slot, 3)) drawable->Prefetch(Reach::Itself);
    if (const Drawable* drawable = ahead(slot, 2)) drawable->Prefetch(Reach::Named);
    if (const Drawable* drawable = ahead(slot, 1)) drawable->Prefetch(Reach::NamedByThose);
    if (slots[slot]) RunLogged("Draw", [&] { slots[slot]->Draw(list); });
  }
}

void Drawable::StartDrawing() {
  if (_registry) return;
  _registry = &Global<Registry>();
  _registry->CloseGaps();
  _slot = _registry->Slots.size();
  _registry->Slots.push_back(this);
}

void Drawable::StopDrawing() {
  if (!_registry) return;
  _registry->Slots[_slot] = nullptr;
  ++_registry->Gaps;
  _registry = nullptr;
}

}  // namespace plumbay
