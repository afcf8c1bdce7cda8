// A slab centred on its origin, with round corners as seen from above, round edges, and a symbol on its top
// and bottom. It is built from a few numbers, so a tile needs no modelling tool:
//
//   {"type": "RoundedBoxMesh",
//    "shape": {"size": [0.9, 0.15, 0.9], "cornerRadius": 0.2, "bevel": 0.05, "symbolSize": 0.5},
//    "look": {"color": "#ff8040", "symbol": "art/star", "symbolColor": "#ffffffc0"}}
#pragma once

#include "engine/render/mesh.h"

namespace plumbay {

class RoundedBoxMesh : public Mesh {
 public:
  struct Shape {
    static void Describe(TypeBuilder<Shape>& type);

    Vector3 Size{1};
    float CornerRadius = 0.2f;
    float Bevel = 0.05f;
    int CornerSegments = 4;
    float SymbolSize = 0.5f;
    Vector2 SymbolOffset{0};  // Along x and z.
    float SymbolAngle = 0;    // Clockwise as seen from above; at 0 the symbol's top points along +z.
  };

  static void Describe(TypeBuilder<RoundedBoxMesh>& type);

  RoundedBoxMesh() = default;
  explicit RoundedBoxMesh(const Shape& shape, MeshLook look = {});

 private:
  void OnLoaded() override { Build(); }
  void Build();

  Shape _shape;
};

}  // namespace plumbay
