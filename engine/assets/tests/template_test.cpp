/*
 * Tests the way from JSON files to live objects: nested templates, stores that free what they
 * loaded, bundles and their refusal, and scene changes. The files come from a test folder, from a
 * bundle zipped in memory or from a lambda that a store reads through. Lamp logs in its hooks and
 * Noted in its destructor, so the lines from TakeLog show what was made or freed, and in what
 * order. Each call is expected to give only what was logged since the one before.
 */
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "tests/bundle_support/hostile_zips.h"
#include "tests/bundle_support/make_bundle.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// Refers to a part of its own template, which shows whether a clone works on its own bulb or still
// on the original's.
class Lamp : public Behaviour {
 public:
  static void Describe(TypeBuilder<Lamp>& type) {
    type.Base<Behaviour>().Field("bulb", &Lamp::_bulb).Field("seconds", &Lamp::_seconds);
  }

  Routine Flash() {
    _bulb->SetActive(true);
    co_await Seconds(_seconds);
    _bulb->SetActive(false);
  }

  SceneObject& Bulb() const { return *_bulb; }
  float FlashSeconds() const { return _seconds; }

 private:
  // Using the bulb here also checks that a clone's references are set before its hook runs.
  void OnCreated() override { Log::Info("created " + _bulb->Path()); }
  void OnDestroyed() override { Log::Info("destroyed " + Owner().Name()); }

  Ref<SceneObject> _bulb;
  float _seconds = 1;
};

// Holds one reference that is loaded with the asset and one that is loaded when asked for.
struct Catalogue : Asset {
  Ref<Lamp> direct;
  LazyRef<Lamp> lazy;

  static void Describe(TypeBuilder<Catalogue>& type) {
    type.Base<Asset>().OptionalField("direct", &Catalogue::direct).OptionalField("lazy", &Catalogue::lazy);
  }
};

// Says when it goes, to show what a store frees.
struct Noted : Asset {
  Ref<Noted> next;
  LazyRef<Noted> later;
  Ref<Lamp> lamp;

  static void Describe(TypeBuilder<Noted>& type) {
    type.Base<Asset>()
        .OptionalField("next", &Noted::next)
        .OptionalField("later", &Noted::later)
        .OptionalField("lamp", &Noted::lamp);
  }
  ~Noted() override { Log::Info("freed " + Name()); }
};

constexpr const char* LampJson = R"({
  "components": {"Lamp": {"bulb": "#Bulb", "seconds": 0.5}},  // Comments are allowed.
  "children": [{"name": "Bulb", "active": false, "position": [0, 2, 0]}]
})";

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() { RegisterTypes<Lamp, Catalogue, Noted>(); }

  void Ship(std::map<std::string, std::string> files) {
    // Assigned after the caller's files are in the map, so lamp.json is the shared text whatever
    // was passed.
    files["lamp.json"] = LampJson;
    for (const auto& [name, text] : files) ASSERT_FALSE(WriteFile(Folder() / name, AsBytes(text)));
    Assets::AddFolder(Folder().Path());
  }
};

TEST_F(TemplateTest, AnInstanceWorksOnItsOwnPartsAndSoDoesItsClone) {
  Ship({});
  const Ref<Lamp> original = Assets::Load<Lamp>("lamp");
  EXPECT_EQ(original->FlashSeconds(), 0.5f);
  // The template's own objects run no hooks, so loading it logs nothing.
  EXPECT_THAT(TakeLog(), ElementsAre());

  const Ref<Lamp> lamp = Instantiate(original);
  // Put under the first lamp, hence the path lamp/lamp/Bulb below.
  const Ref<Lamp> clone = Instantiate(lamp, &lamp->Owner());
  EXPECT_THAT(TakeLog(), ElementsAre("created lamp/Bulb", "created lamp/lamp/Bulb"));

  lamp->StartRoutine(lamp->Flash());
  EXPECT_TRUE(lamp->Bulb().IsActiveSelf());
  // Flashing one instance must leave both its clone and the template dark.
  EXPECT_FALSE(clone->Bulb().IsActiveSelf() || original->Bulb().IsActiveSelf());
  // Flash waits for the 0.5 seconds from the JSON, so the bulb is off again at the end of this
  // run.
  RunFor(0.5);
  EXPECT_FALSE(lamp->Bulb().IsActiveSelf());
}

TEST_F(TemplateTest, NestedTemplatesTakeOverrides) {
  Ship({{"street.json", R"({"layer": 3, "children": [
      {"template": "lamp"},
      {"template": "lamp", "name": "Porch", "components": {"Lamp": {"seconds": 2}},
       "overrides": {"Bulb": {"scale": 2, "children": [{"template": "lamp", "components": {"Lamp": null}}]}}}]})"}});
  // The third lamp hangs under Porch's bulb, which is inactive. Without IncludeInactive it would
  // be passed over anyway, and a count of two would not prove that null removed its Lamp.
  const auto lamps = Instantiate(Assets::Load<SceneObject>("street"))
                         ->GetComponentsInChildren<Lamp>(Search::IncludeInactive);
  ASSERT_EQ(lamps.size(), 2u);
  EXPECT_EQ(lamps[0]->FlashSeconds(), 0.5f);
  EXPECT_EQ(lamps[1]->FlashSeconds(), 2);
  EXPECT_EQ(lamps[1]->Bulb().Path(), "street/Porch/Bulb");
  // Porch's bulb is at height 2 with scale 2, and the bulb of the lamp inside it is at a local
  // height of 2: 2 + 2 * 2 = 6.
  EXPECT_EQ(lamps[1]->Bulb().Find("lamp/Bulb")->Position(), Vector3(0, 6, 0));
  // The layer is written on the street's root only and comes down through Porch to the bulb.
  EXPECT_EQ(lamps[1]->Bulb().Layer(), 3);
}

// Each way round: "lamp" loaded before the templates that nest it, "pair" nested before it is loaded.
TEST_F(TemplateTest, ATemplateIsReadOnceHoweverOftenItIsLoadedOrNested) {
  const std::map<std::string, std::string> files{
      {"lamp.json", LampJson},
      {"pair.json", R"({"children": [{"template": "lamp"}, {"template": "lamp", "name": "Second"}]})"},
      {"street.json", R"({"children": [{"template": "pair"}, {"template": "lamp"}]})"}};
  std::map<std::string, int> reads;
  const AssetStore store({"lamp.json", "pair.json", "street.json"},
                         [&](const std::string& name) -> std::optional<Bytes> {
                           // A request for a file that does not exist is not counted as a read.
                           if (!files.contains(name)) return std::nullopt;
                           ++reads[name];
                           const ByteSpan bytes = AsBytes(files.at(name));
                           return Bytes(bytes.begin(), bytes.end());
                         });
  ASSERT_TRUE(store.Load<Lamp>("lamp"));
  const Ref<SceneObject> street = store.Load<SceneObject>("street");
  ASSERT_TRUE(street);
  // Two lamps come through "pair" and one from the street itself.
  EXPECT_EQ(street->GetComponentsInChildren<Lamp>(Search::IncludeInactive).size(), 3u);
  ASSERT_TRUE(store.Load<SceneObject>("pair"));
  EXPECT_THAT(reads, ElementsAre(Pair("lamp.json", 1), Pair("pair.json", 1), Pair("street.json", 1)));
}

TEST_F(TemplateTest, ABadFileGivesNoAssetAndOneLineThatSaysWhy) {
  // bomb0 to bomb8 each hold nine references to the next, so bomb0 would bring in bomb9 9^9 =
  // 387,420,489 times from ten tiny files. The nesting stays far below the bound on depth, so it
  // is the count of objects that stops it.
  std::map<std::string, std::string> bomb{{"bomb9.json", R"({"children": []})"}};
  for (int level = 0; level < 9; ++level) {
    std::string children = "{}";
    for (int i = 0; i < 9; ++i) children += R"(, {"template": "bomb)" + std::to_string(level + 1) + "\"}";
    bomb["bomb" + std::to_string(level) + ".json"] = R"({"children": [)" + children + "]}";
  }
  // Each pair is the text of bad.json and a part of the line it must log. Every text should fail
  // for its own reason only: the "#" beside "colour", for one, is a valid bulb, so that the
  // unknown field is what gets reported. The template that nests itself is stopped by the bound on
  // depth, whose message names both causes.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"name": "A", "components": {"Lump": {}}}]})",
       "bad.json: object bad/A: components: Lump: no such type"},
      {R"({"components": {"Lamp": {"bulb": "#", "colour": 1}}})", "colour: Lamp has no such field"},
      {R"({"components": {"Lamp": {}}})", "bulb: this reference must be set"},
      {R"({"components": {"Lamp": {"bulb": "#Gone"}}})", "no object \"#Gone\""},
      {R"({"components": {"Catalogue": {}}})", "not a component"},
      {R"({"template": "lamp", "overrides": {"Shade": {}}})", "no \"Shade\" to override"},
      {R"({"children": [{"template": "bad"}]})", "contains itself"},
      {R"({"type": "Catalogue", "direct": "bad"})", "refers to itself"},
      {R"({"template": "bomb0"})", "too many objects"},
      {R"({"children": [)", "parse error"},
  };
  for (const auto& [json, reason] : cases) {
    auto files = bomb;
    files.insert({{"bad.json", json}, {"lamp.json", LampJson}});
    // The bundle itself opens, since a fault inside one file shows only when that asset is loaded.
    EXPECT_FALSE(Bundle::FromBytes(MakeBundle(files))->Assets().Load<Object>("bad"));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(reason)));
  }
}

TEST_F(TemplateTest, ABadBundleIsRefusedInOneLine) {
  Bytes truncated = MakeBundle({{"lamp.json", LampJson}}), damaged = truncated;
  truncated.resize(truncated.size() / 2);
  // A zip entry starts with a header of 30 bytes and the file's name, here 9 more, so byte 50 lies
  // beyond both.
  damaged[50] ^= 0xFF;
  // Of a bundle that unpacks too far, or lists too many files, what it declares is enough to refuse it:
  // nothing is unpacked or listed.
  Bytes lying = MakeBundle({{"huge.txt", std::string(33 << 20, ' ')}});
  const auto declared = AsText(lying).rfind("PK\x01\x02");  // The file's entry in the list; its size follows.
  ASSERT_NE(declared, std::string_view::npos);
  // The unpacked size is the four bytes at offset 24 of this entry. As zeros they declare nothing,
  // so the 33 MiB of spaces come to light only in unpacking.
  std::fill_n(lying.begin() + static_cast<std::ptrdiff_t>(declared) + 24, 4, uint8_t{0});
  // The two counts of files lie on either side of 65,535, the most that the 16-bit count of a
  // plain zip can hold.
  const std::pair<Bytes, const char*> cases[] = {
      {{}, "not a whole zip"},
      {truncated, "not a whole zip"},
      {damaged, "damaged"},
      {MakeBundle({{"../out.txt", "x"}}), "leads out"},
      {ZipBomb(4, 16 << 20), "declares more than it may unpack"},
      {ZipOfEmptyFiles(10'001), "declares too many files"},
      {ZipOfEmptyFiles(200'000), "declares too many files"},
      {lying, "refused"},
  };
  for (const auto& [bytes, reason] : cases) {
    EXPECT_FALSE(Bundle::FromBytes(bytes));
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("refused"), HasSubstr(reason))));
  }
}

// A picture's bundle is held to less than a bundle of screens, by what it declares and by what it unpacks.
TEST_F(TemplateTest, ABundleIsHeldToTheBoundItsReaderGives) {
  constexpr std::size_t Size = 5 << 20;
  // If either limit moves past 5 MiB, the cases below would no longer tell the two bounds apart,
  // so the build stops instead.
  static_assert(Size > UnpackLimits::PictureBundle && Size < UnpackLimits::Bundle);
  const Bytes honest = MakeBundle({{"big.txt", std::string(Size, ' ')}});
  Bytes lying = honest;
  const auto declared = AsText(lying).rfind("PK\x01\x02");
  ASSERT_NE(declared, std::string_view::npos);
  std::fill_n(lying.begin() + static_cast<std::ptrdiff_t>(declared) + 24, 4, uint8_t{0});
  // The same bytes open under the default bound, so the refusal below comes from the bound passed
  // in and not from the content.
  const Ref<Bundle> screens = Bundle::FromBytes(honest);
  ASSERT_TRUE(screens);
  screens->Unload(Bundle::Objects::Destroy);
  // The honest bundle is refused by the size it declares. The lying one declares zero and gets
  // past that test, so it must be caught while it unpacks.
  const std::pair<Bytes, const char*> cases[] = {{honest, "declares more than it may unpack"},
                                                 {lying, "too large"}};
  for (const auto& [bytes, reason] : cases) {
    EXPECT_FALSE(Bundle::FromBytes(bytes, UnpackLimits::PictureBundle));
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(HasSubstr("refused"), HasSubstr(reason))));
  }
}

TEST_F(TemplateTest, WhatABundleLoadedLastsUnlessItIsUnloadedWithItsObjects) {
  const Bytes bytes =
      MakeBundle({{"a.json", R"({"type": "Catalogue", "lazy": "lamp"})"}, {"lamp.json", LampJson}});
  for (const auto objects : {Bundle::Objects::Keep, Bundle::Objects::Destroy}) {
    Ref<Bundle> bundle;
    Bundle::FromBytesAsync(bytes, [&](const Ref<Bundle>& opened) { bundle = opened; });
    // The callback comes in a later frame, so frames have to run until it has set `bundle`.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bundle); }));
    const Ref<Catalogue> catalogue = bundle->Assets().Load<Catalogue>("a");
    // Copied now, because the catalogue is gone after an unload that destroys it.
    const LazyRef<Lamp> lazy = catalogue->lazy;
    bundle->Unload(objects);
    EXPECT_FALSE(bundle);
    EXPECT_EQ(static_cast<bool>(catalogue), objects == Bundle::Objects::Keep);
    // The test has not loaded the lamp itself, so a kept bundle must still be able to serve its
    // files after Unload.
    EXPECT_EQ(static_cast<bool>(lazy.Load()), objects == Bundle::Objects::Keep);
  }
}

TEST_F(TemplateTest, AStoreFreesWhatNothingOutsideItRefersTo) {
  const std::map<std::string, std::string> files{
      {"head.json", R"({"type": "Noted", "next": "middle", "lamp": "lamp"})"},
      {"middle.json", R"({"type": "Noted"})"},
      {"spare.json", R"({"type": "Noted"})"},
      {"lamp.json", LampJson}};
  std::vector<std::string> names;
  for (const auto& [name, text] : files) names.push_back(name);
  const AssetStore store(names, [&](const std::string& name) -> std::optional<Bytes> {
    if (!files.contains(name)) return std::nullopt;
    const ByteSpan bytes = AsBytes(files.at(name));
    return Bytes(bytes.begin(), bytes.end());
  });
  Ref<Noted> head = store.Load<Noted>("head");
  ASSERT_TRUE(store.Load<Noted>("spare"));
  // A reference into the middle of a template holds the whole template.
  Ref<SceneObject> bulb = &head->lamp->Bulb();
  head = nullptr;
  // False means that something is still held: here the lamp's template, through its bulb.
  EXPECT_FALSE(store.ReleaseUnreferenced());
  // Only head referred to middle, so the two go together. Nothing held spare after its load was
  // tested.
  EXPECT_THAT(TakeLog(), ElementsAre("freed head", "freed middle", "freed spare"));
  EXPECT_TRUE(bulb);

  // Freed assets can be loaded again, and this head refers to the lamp anew.
  head = store.Load<Noted>("head");
  bulb = nullptr;
  // Now head alone holds the lamp and middle, through its fields, so nothing may go.
  EXPECT_FALSE(store.ReleaseUnreferenced());
  EXPECT_TRUE(head->next && head->lamp);
  EXPECT_THAT(TakeLog(), ElementsAre());
  // The lamp refers to its own bulb, which holds nothing.
  head = nullptr;
  // True, as the store has nothing left. The lamp goes too but adds no line, because a template
  // runs no hooks.
  EXPECT_TRUE(store.ReleaseUnreferenced());
  EXPECT_THAT(TakeLog(), ElementsAre("freed head", "freed middle"));
}

TEST_F(TemplateTest, AKeptBundleLastsWhileALazyReferenceCanLoadFromIt) {
  const Bytes bytes = MakeBundle(
      {{"lazy.json", R"({"type": "Noted", "later": "spare"})"}, {"spare.json", R"({"type": "Noted"})"}});
  Ref<Bundle> bundle = Bundle::FromBytes(bytes);
  // Only the lazy reference is copied out. Neither asset is held by a direct one, which is why
  // both are freed on Unload.
  LazyRef<Noted> later = bundle->Assets().Load<Noted>("lazy")->later;
  ASSERT_TRUE(bundle->Assets().Load<Noted>("spare"));
  bundle->Unload(Bundle::Objects::Keep);
  EXPECT_THAT(TakeLog(), ElementsAre("freed lazy", "freed spare"));
  // The first spare has been freed, so this makes a new one from the files of the unloaded bundle.
  const Ref<Noted> spare = later.Load();
  ASSERT_TRUE(spare);
  EXPECT_EQ(spare->Name(), "spare");

  // Freeing one kept asset frees the rest that nothing holds.
  bundle = Bundle::FromBytes(bytes);
  const Ref<Noted> lazy = bundle->Assets().Load<Noted>("lazy");
  bundle->Unload(Bundle::Objects::Keep);
  // The asset is freed although `lazy` still refers to it, and the reference then tests as gone.
  EXPECT_TRUE(Bundle::UnloadAsset(*lazy));
  EXPECT_FALSE(lazy);
  // The spare from the first bundle is still held by `spare`, so it is not among the freed.
  EXPECT_THAT(TakeLog(), ElementsAre("freed lazy"));
}

TEST_F(TemplateTest, ASceneLoadedFromAHandlerReplacesAllButTheKeptObjects) {
  Ship({{"scenes/Day.json", R"({"children": [{"template": "lamp", "name": "Old"}, {"name": "Kept"}]})"},
        {"scenes/Night.json", R"({"children": [{"template": "lamp", "name": "New"}]})"}});
  Scenes::SetList({"Day", "Night"});
  const Connection first = Scenes::BeforeFirstScene().Connect([] { Log::Info("first"); });
  const Connection loaded = Scenes::Loaded().Connect([](int index) {
    Log::Info("loaded " + Scenes::CurrentName());
    // The Day load is still under way in this handler, so the call only queues Night for the start
    // of the next frame.
    if (index == 0) Scenes::Load("Night");
  });
  Scenes::Load(0);
  // Day was loaded at once, outside a frame, and Night still waits for RunFrames, so there is time
  // to mark the object in between.
  Scene::Find("Kept")->KeepAcrossScenes();
  RunFrames();
  // "first" appears once for two loads. Old is destroyed before New is created, and the paths
  // start at Old and New because a scene's children become roots.
  EXPECT_THAT(TakeLog(), ElementsAre("first", "created Old/Bulb", "loaded Day", "destroyed Old",
                                     "created New/Bulb", "loaded Night"));
  EXPECT_TRUE(Scene::Find("Kept"));
}

}  // namespace
}  // namespace plumbay
