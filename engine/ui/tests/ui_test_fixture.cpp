/*
 * Writes the test's template objects to a page file as the children of a black canvas, then loads
 * and instantiates it like any other asset.
 */
#include <fstream>

#include "engine/ui/tests/ui_test.h"

namespace plumbay {

void UiTest::Build(std::string_view children) {
  const std::filesystem::path folder = Folder() / "content";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "page.json")
      << R"({"components": {"Canvas": {}, "Image": {"color": "#000000", "raycast": false}}, "children": [)"
      << children << "]}";
  Assets::AddFolder(folder);
  _root = Instantiate(Assets::Load<SceneObject>("page"));
  RunFrames();
}

}  // namespace plumbay
