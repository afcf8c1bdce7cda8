// How each kind of tile looks. Entries are in the order of TileType; a kind without one gets the default.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/mesh.h"
#include "game/rules/model/tile_stack_data.h"

namespace plumbay {

// The colours of the counters.
class TileColorsScriptable : public Asset {
 public:
  static void Describe(TypeBuilder<TileColorsScriptable>& type) {
    type.Base<Asset>()
        .Field("defaultColor", &TileColorsScriptable::_defaultColor)
        .Field("tileColors", &TileColorsScriptable::_tileColors);
  }

  Color GetColor(TileType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _tileColors.size() ? _tileColors[index] : _defaultColor;
  }

 private:
  Color _defaultColor;
  std::vector<Color> _tileColors;
};

class TileMeshesScriptable : public Asset {
 public:
  static void Describe(TypeBuilder<TileMeshesScriptable>& type) {
    type.Base<Asset>()
        .Field("defaultMesh", &TileMeshesScriptable::_defaultMesh)
        .Field("tileMeshes", &TileMeshesScriptable::_tileMeshes);
  }

  Ref<Mesh> GetMesh(TileType type) const {
    const auto index = static_cast<std::size_t>(type);
    const Ref<Mesh> mesh = index < _tileMeshes.size() ? _tileMeshes[index].Load() : nullptr;
    return mesh ? mesh : _defaultMesh.Load();
  }

 private:
  LazyRef<Mesh> _defaultMesh;
  std::vector<LazyRef<Mesh>> _tileMeshes;
};

}  // namespace plumbay
