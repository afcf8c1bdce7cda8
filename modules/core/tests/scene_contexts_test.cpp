/*
 * Brings up project, scene and scriptable contexts from small JSON assets and checks when their
 * services appear and disappear. Opening the menu creates its context, which binds its own
 * services and names the extras asset as a further context. Two of the services wait for the type
 * Late, which no asset supplies. A test therefore decides by calling BindLate when those waits may
 * end, before or after the scene is cleared.
 */
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "modules/core/context/context_errors.h"
#include "modules/core/context/scene_context.h"
#include "modules/core/context/scriptable_context.h"
#include "tests/support/engine_test.h"

namespace plumbay::scene_wiring {

struct Greeting {
  std::string text;
};
struct Late {};
struct Extra {};

// Becomes initialized only once Late is available, so IsInitialized shows whether its wait was
// answered.
struct Waiting : VInitializeBase {
  void Dependencies(DependencyList& list) const override { list.Add<Late>(); }
  void OnInitialize() override { SetInitialized(); }
};

struct Project : ProjectContext {
  void InitContainer() override { Bind(std::make_shared<Greeting>(Greeting{"project"})); }
};

struct Panel : Behaviour {};

struct Menu : SceneContext {
  void InitContainer() override {
    Bind(std::make_shared<Greeting>(Greeting{"menu"}));
    Bind<Waiting>();
    Bind(Owner().AddComponent<Panel>());
  }
};

// The dependency holds back the whole context: Extra is not bound before Late is there.
struct Extras : ScriptableContext {
  void Dependencies(DependencyList& list) const override { list.Add<Late>(); }
  void InitContainer() override { Bind<Extra>(); }
};

class SceneContexts : public EngineTest {
 protected:
  SceneContexts() {
    // The JSON below names these types as text, so they have to be registered before an asset is
    // loaded.
    RegisterTypes<Project, Menu, Extras>();
    Write("ProjectContext.json", R"({"name": "Services", "components": {"scene_wiring::Project": {}}})");
    Write("extras.json", R"({"type": "scene_wiring::Extras"})");
    Write("menu.json", R"({"name": "Menu", "components": {
        "scene_wiring::Menu": {"scriptableContexts": ["extras"]}}})");
    Assets::AddFolder(Folder() / "assets");
    ProjectContext::AllowTemplate();
  }

  // A function of its own because ASSERT macros return from the function they stand in, which a
  // constructor does not permit. WriteFile's result is false on success.
  void Write(const std::string& name, std::string_view text) {
    ASSERT_FALSE(WriteFile(Folder() / "assets" / name, AsBytes(text)));
  }
  static Ref<Menu> OpenMenu() { return Instantiate(Assets::Load<SceneObject>("menu"))->GetComponent<Menu>(); }

  void BindLate() {
    // Bound before the context is registered, so Late is already there when the project learns of
    // it.
    _late.Bind<Late>();
    ProjectContext::RegisterContext(_late);
  }

 private:
  ContextBase _late;
};

TEST_F(SceneContexts, TheFirstSceneContextBringsTheProjectUpAheadOfItself) {
  // Has to be asked first and with TryGetInstance: GetInstance would bring the project up by
  // itself, as the next test relies on.
  EXPECT_FALSE(ProjectContext::TryGetInstance<Greeting>());
  EXPECT_FALSE(ProjectContext::IsProjectContext());
  const Ref<Menu> menu = OpenMenu();
  EXPECT_EQ(ProjectContext::GetInstance<Greeting>()->text, "project");
  EXPECT_EQ(menu->GetInstanceOfType<Greeting>()->text, "menu");
}

TEST_F(SceneContexts, OnlyTheFirstProjectContextStays) {
  ASSERT_TRUE(ProjectContext::GetInstance<Greeting>());
  const Ref<Project> second = SceneObject::Create("Second")->AddComponent<Project>();
  // The surplus context never sets up its container, so asking it throws with its type name; a
  // frame later it is gone.
  EXPECT_THAT([&] { second->GetInstanceOfType<Greeting>(); },
              testing::ThrowsMessage<VNotInitializedException>(testing::StrEq("Project")));
  RunFrames();
  EXPECT_FALSE(second);
  Scene::Clear();
  EXPECT_TRUE(ProjectContext::GetInstance<Greeting>());
}

TEST_F(SceneContexts, LeavingASceneTakesItsServicesAndStopsItsWaits) {
  OpenMenu();
  const Service<Panel> panel = ProjectContext::GetInstance<Panel>();
  // The shared pointer keeps the object alive after its scene, so that its state can still be read
  // below.
  const std::shared_ptr<Waiting> waiting = ProjectContext::GetInstance<Waiting>();
  ASSERT_TRUE(panel && waiting);

  Scene::Clear();
  // Late arrives only after the scene has gone. A wait that was still running would now initialize
  // the object.
  BindLate();
  EXPECT_FALSE(panel);
  EXPECT_FALSE(ProjectContext::GetInstance<Waiting>());
  EXPECT_FALSE(waiting->IsInitialized());
}

TEST_F(SceneContexts, AScriptableContextWaitsForItsDependenciesAndServesOnce) {
  OpenMenu();
  EXPECT_FALSE(ProjectContext::GetInstance<Extra>());
  BindLate();
  EXPECT_TRUE(ProjectContext::GetInstance<Extra>());
  EXPECT_TRUE(ProjectContext::GetInstance<Waiting>()->IsInitialized());

  Scene::Clear();
  EXPECT_FALSE(ProjectContext::GetInstance<Extra>());
  // Loading the asset again gives the context that has already served, and that one refuses a
  // second start.
  EXPECT_THROW(Assets::Load<Extras>("extras")->Initialize(), VMultipleInitializationException);
}

}  // namespace plumbay::scene_wiring
