// The enabled members of a root canvas, flattened in drawing order. Drawing and hit-testing run down this
// list and read the members' present values; the hierarchy is walked again only after its structure has
// changed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace plumbay {

class Canvas;
class CanvasMember;
class Graphic;
class SceneObject;

class DisplayList {
 public:
  struct Hit {
    Graphic* Topmost = nullptr;
    int SortingOrder = 0;
  };

  explicit DisplayList(const Canvas& root) : _root(root) {}

  // `beginLayer` starts a group of that sorting order, and says whether it will be seen.
  void Draw(DrawList& list, const std::function<bool(int)>& beginLayer);
  Hit HitTest(Vector3 worldPoint);

 private:
  enum class Kind { Graphic, Group, Raycaster, RectMask, Mask, InvertedMask };
  class Members;

  // All but graphics affect the items that follow them, up to `End`.
  struct Item {
    Kind What;
    CanvasMember* Member;  // For a mask, its graphic.
    size_t End = SIZE_MAX;
  };

  // What one canvas with a sorting order of its own holds.
  struct Layer {
    int SortingOrder;
    size_t Place;  // In the hierarchy; decides ties.
    std::vector<Item> Items;
  };

  void Refresh();
  void Collect(const SceneObject& object, size_t layer);
  size_t AddLayer(int sortingOrder, size_t outerLayer);
  static void AddMembers(const Members& members, std::vector<Item>& items);
  static void DrawItems(DrawList& list, const Layer& layer, size_t begin, size_t end, float alpha);
  static Graphic* HitItems(Vector3 point, const Layer& layer, size_t begin, size_t end, bool isListening);

  const Canvas& _root;
  uint64_t _revision = 0;
  std::vector<Layer> _layers;
};

}  // namespace plumbay
