// Each input is tried as a bundle, and as a template inside one.
#include "engine/assets/bundle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/frame_loop.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/fuzz/fuzz_target.h"

namespace plumbay {
namespace {

// Has one field of each kind to read: a direct reference, a lazy one and a list.
struct Part : Behaviour {
  Ref<Component> other;
  LazyRef<SceneObject> later;
  std::vector<Color> colors;

  static void Describe(TypeBuilder<Part>& type) {
    type.Base<Behaviour>()
        .OptionalField("other", &Part::other)
        .OptionalField("later", &Part::later)
        .Field("colors", &Part::colors);
  }
};

constexpr const char* Inner = R"({"components": {"Part": {"other": "#A:Part"}}, "children": [
    {"name": "A", "layer": 2, "components": {"Part": {"other": "#..", "colors": ["#102030", [0, 0, 0, 1]]}}}]})";
// "Part 2" adds a second Part next to the one on inner's root. The lazy "outer" points back at the
// file this text is served as, and the override gives A an empty child.
constexpr const char* Outer = R"({"children": [{"template": "inner", "active": false, "rotation": [1, 2, 3],
    "components": {"Part 2": {"later": "outer", "other": "inner"}}, "overrides": {"A": {"children": [{}]}}}]})";

void UseEverythingIn(const AssetStore& store) {
  for (const Ref<SceneObject>& original : store.LoadAll<SceneObject>()) Instantiate(original)->DestroyNow();
  FrameLoop::RunFrame(0);
}

}  // namespace

std::vector<Bytes> FuzzSeeds() {
  // One seed for each way an input is tried: bare template text and a whole bundle.
  return {ToBytes(Outer), MakeBundle({{"inner.json", Inner}, {"outer.json", Outer}})};
}

void FuzzOne(ByteSpan input) {
  RegisterTypes<Part>();
  if (const Ref<Bundle> bundle = Bundle::FromBytes(input)) {
    UseEverythingIn(bundle->Assets());
    // Destroyed rather than kept, so that one input's objects do not stay for the next.
    bundle->Unload(Bundle::Objects::Destroy);
  }
  // The input stands in for outer.json beside the fixed inner.json, so it can nest "inner" or
  // refer to itself as "outer".
  UseEverythingIn(AssetStore({"inner.json", "outer.json"}, [&](const std::string& file) {
    return ToBytes(file == "inner.json" ? Inner : AsText(input));
  }));
}

}  // namespace plumbay
