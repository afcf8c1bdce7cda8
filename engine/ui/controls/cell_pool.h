// The cells of a recycling list, made once and used again. A cell that is given back is deactivated and stays
// where it is, under the list; the next get of its kind activates it again, while a take leaves that to the
// list, which can fill the cell first: what changes inside an inactive cell runs none of its hooks. Lists
// differ in which free cell they hand out, so the pool takes that as a choice. Cells are destroyed only by
// DestroyFree, or by whoever owns their parent.
//
//   CellPool<RowView> rows(PoolOrder::LastReturned);
//   rows.SetTemplate("award", awardRow, content);
//   const Ref<RowView> row = rows.Get("award");
//   rows.Return(row);
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace plumbay {

// Which free cell of a kind a get hands out.
enum class PoolOrder {
  FirstMade,      // The earliest made.
  FirstReturned,  // The one free for longest.
  LastReturned,   // The one given back last, as from a stack.
};

template <std::derived_from<Component> T>
class CellPool {
 public:
  using Maker = std::function<Ref<T>()>;

  explicit CellPool(PoolOrder order = PoolOrder::FirstMade) : _order(order) {}

  // With each cell that the pool makes, and each that it hands out again.
  Event<const Ref<T>&> Created, Reused;

  // How to make a cell of that kind when none is free. Without one, a get of the kind may come back empty.
  void SetMaker(const std::string& kind, Maker make) { _makers[kind] = std::move(make); }
  // A copy of the template under the parent, at its local place.
  void SetTemplate(const std::string& kind, Ref<T> prototype, Ref<SceneObject> parent) {
    SetMaker(kind, [prototype = std::move(prototype), parent = std::move(parent)] {
      return prototype ? Instantiate(prototype, parent) : nullptr;
    });
  }

  // A free cell of the kind, active again; else a new one; else empty.
  Ref<T> Get(const std::string& kind) { return HandOut(kind, true); }
  // A free cell of the kind, still inactive; else a new one, as its maker left it; else empty.
  Ref<T> Take(const std::string& kind) { return HandOut(kind, false); }

  // Deactivates the cell. Giving a cell back twice, or one that the pool does not know, does nothing.
  void Return(const Ref<T>& cell) {
    const auto entry = Find(cell);
    if (entry == _cells.end() || entry->isFree) return;
    entry->isFree = true;
    entry->returnedAt = ++_returns;
    cell->Owner().SetActive(false);
  }

  bool Holds(const Ref<T>& cell) const { return Find(cell) != _cells.end(); }
  bool IsFree(const Ref<T>& cell) const {
    const auto entry = Find(cell);
    return entry != _cells.end() && entry->isFree;
  }

  // In the order they were made.
  std::vector<Ref<T>> Cells(bool inUse) const {
    std::vector<Ref<T>> cells;
    for (const Entry& entry : _cells) {
      if (entry.cell && entry.isFree != inUse) cells.push_back(entry.cell);
    }
    return cells;
  }

  // Destroys the free cells at once, and forgets them.
  void DestroyFree() {
    for (const Entry& entry : _cells) {
      if (entry.cell && entry.isFree) entry.cell->Owner().DestroyNow();
    }
    Forget();
  }

 private:
  struct Entry {
    Ref<T> cell;
    std::string kind;
    bool isFree;
    std::uint64_t returnedAt;
  };
  using Entries = std::vector<Entry>;

  typename Entries::const_iterator Find(const Ref<T>& cell) const {
    return std::ranges::find_if(_cells, [&](const Entry& entry) { return cell && entry.cell == cell; });
  }
  typename Entries::iterator Find(const Ref<T>& cell) {
    return std::ranges::find_if(_cells, [&](const Entry& entry) { return cell && entry.cell == cell; });
  }

  Ref<T> HandOut(const std::string& kind, bool activate) {
    Forget();
    if (const auto free = PickFree(kind); free != _cells.end()) {
      free->isFree = false;
      if (activate) free->cell->Owner().SetActive(true);
      Reused(free->cell);
      return free->cell;
    }
    const auto maker = _makers.find(kind);
    const Ref<T> cell = maker == _makers.end() ? nullptr : maker->second();
    if (!cell) return nullptr;
    _cells.push_back({cell, kind, false, 0});
    if (activate) cell->Owner().SetActive(true);
    Created(cell);
    return cell;
  }

  typename Entries::iterator PickFree(const std::string& kind) {
    auto best = _cells.end();
    for (auto entry = _cells.begin(); entry != _cells.end(); ++entry) {
      if (!entry->isFree || entry->kind != kind) continue;
      if (best == _cells.end() ||
          (_order == PoolOrder::FirstReturned && entry->returnedAt < best->returnedAt) ||
          (_order == PoolOrder::LastReturned && entry->returnedAt > best->returnedAt)) {
        best = entry;
      }
    }
    return best;
  }

  // Cells that someone else destroyed.
  void Forget() {
    std::erase_if(_cells, [](const Entry& entry) { return !entry.cell; });
  }

  PoolOrder _order;
  std::map<std::string, Maker, std::less<>> _makers;
  Entries _cells;
  std::uint64_t _returns = 0;
};

}  // namespace plumbay
