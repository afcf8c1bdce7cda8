// A board of lit tiles under a tilted camera, for the tests and the benchmark.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/rounded_box_mesh.h"

namespace plumbay {

// Builds the whole scene in its constructor: a camera, a floor plate for each cell and stacks of
// tiles on them. Nothing is random, so boards of equal arguments are equal and their pictures can
// be compared.
class SampleBoard {
 public:
  static constexpr float TileHeight = 0.15f;

  SampleBoard(int side, int tallestStack) {
    View = SceneObject::Create("Camera")->AddComponent<Camera>();
    View->Owner().SetEulerAngles({55, 0, 0});
    // Needs the rotation set first: backing off along the view's own direction keeps the board's
    // centre in the middle.
    View->Owner().SetPosition(View->Forward() * -20.0f);
    View->SetOrthographicSize(1.2f * side);
    View->SetBackgroundColor(Color::FromBytes(243, 238, 228));
    for (const char* hex : {"#ef5d60", "#ffb238", "#3fbf8f", "#4392f1", "#9b6bdf"}) {
      _tiles.push_back(std::make_shared<RoundedBoxMesh>(
          RoundedBoxMesh::Shape{.Size = {0.88f, TileHeight, 0.88f}, .CornerRadius = 0.22f, .Bevel = 0.06f},
          MeshLook{*Color::Parse(hex), _symbol, Color::White().WithAlpha(0.8f)}));
    }
    for (int cell = 0; cell < side * side; ++cell) {
      // Centres the board on the origin: with a side of 6, cells run from -2.5 to 2.5 on both
      // axes.
      const Vector3 place = Vector3(cell % side, 0, cell / side) - Vector3(side - 1, 0, side - 1) * 0.5f;
      Add(_floor, place - Vector3(0, 0.05f, 0));
      // Spreads the heights between 0 and tallestStack: for 12, cell 1 gets 7 tiles and cell 2
      // gets 14 % 13 = 1. The colour changes every three levels.
      for (int level = 0; level < cell * 7 % (tallestStack + 1); ++level) {
        TopTile = Add(_tiles[(cell + level / 3) % _tiles.size()],
                      place + Vector3(0, (level + 0.5f) * TileHeight, 0));
      }
    }
  }

  Ref<Camera> View;
  // The tile added last, which is the top of the last stack that has any, not necessarily the
  // highest.
  Ref<MeshRenderer> TopTile;

 private:
  Ref<MeshRenderer> Add(const Ref<Mesh>& mesh, Vector3 position) const {
    const Ref<MeshRenderer> renderer = SceneObject::Create("Tile")->AddComponent<MeshRenderer>();
    renderer->Owner().SetPosition(position);
    renderer->SetMesh(mesh);
    renderer->SetMaterial(_material);
    return renderer;
  }

  static std::shared_ptr<Texture> Triangle() {
    constexpr int Side = 128;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < Side * Side; ++i) {
      const int x = i % Side, y = i / Side;
      // Row 7 has one opaque pixel and row 115 has 109; the rows outside that span stay clear.
      pixels.push_back(y < Side - 12 && std::abs(x - Side / 2) * 2 < y - 6 ? 255 : 0);
    }
    auto texture = Texture::FromRawData(Side, Side, TextureFormat::Alpha8, pixels);
    texture->SetFilter(TextureFilter::Mipmapped);
    return texture;
  }

  // These initialisers run before the constructor's body, which needs the symbol, material and
  // floor.
  std::shared_ptr<Texture> _symbol = Triangle();
  std::shared_ptr<Material> _material = std::make_shared<Material>(Shader::Lit, BlendMode::Opaque);
  std::shared_ptr<Mesh> _floor = std::make_shared<RoundedBoxMesh>(
      RoundedBoxMesh::Shape{.Size = {0.96f, 0.1f, 0.96f}, .CornerRadius = 0.24f, .Bevel = 0.03f},
      MeshLook{Color::FromBytes(219, 210, 196)});
  std::vector<std::shared_ptr<Mesh>> _tiles;
};

}  // namespace plumbay
