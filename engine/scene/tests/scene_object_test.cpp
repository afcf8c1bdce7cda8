/*
 * Tests the scene tree from outside: the order of component hooks, destruction in the middle of an
 * update, re-parenting, searches and casts. Witness logs each hook, and the tests take that log
 * and compare it, so both order and number matter. The look-up tests repeat their questions in
 * rounds, since an answer may come from a table of recent ones and must be the same as the first
 * time.
 */
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component_cast.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

// Logs its hooks.
class Witness : public Behaviour {
 public:
  // Runs inside OnUpdate, after its log line, and lets a test act from within a hook; may be
  // empty.
  Action duringUpdate;

 private:
  void OnCreated() override { Log::Info("created"); }
  void OnEnabled() override { Log::Info("enabled"); }
  void OnStart() override { Log::Info("start"); }
  void OnUpdate() override {
    Log::Info("update");
    if (duringUpdate) duringUpdate();
  }
  void OnAfterUpdate() override { Log::Info("after"); }
  void OnEndOfFrame() override { Log::Info("end"); }
  void OnDisabled() override { Log::Info("disabled"); }
  void OnDestroyed() override { Log::Info("destroyed"); }
  void OnQuit() override { Log::Info("quit"); }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksFollowTheActivityOfTheWholeHierarchy) {
  const auto parent = SceneObject::Create("Parent");
  parent->SetActive(false);
  const auto witness = SceneObject::Create("Child", parent)->AddComponent<Witness>();
  RunFrames();
  // Under an inactive parent not even OnCreated has run.
  EXPECT_THAT(TakeLog(), ElementsAre());
  parent->SetActive(true);
  EXPECT_THAT(TakeLog(), ElementsAre("created", "enabled"));
  RunFrames();
  witness->SetEnabled(false);
  RunFrames();
  // OnStart waits for the first frame. The second frame adds nothing, as the component is disabled
  // by then.
  EXPECT_THAT(TakeLog(), ElementsAre("start", "update", "after", "end", "disabled"));
  witness->SetEnabled(true);
  RunFrames();
  Restart();
  // Enabling again does not repeat OnStart.
  EXPECT_THAT(TakeLog(), ElementsAre("enabled", "update", "after", "end", "quit", "disabled", "destroyed"));
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnObjectAndCarryOn) {
  for (const bool atOnce : {false, true}) {
    const auto object = SceneObject::Create("Object");
    const auto witness = SceneObject::Create("Child", object)->AddComponent<Witness>();
    // `self` is a plain pointer because after DestroyNow the reference tests false, while the
    // component's memory lasts until the frame ends. The lambda, too, is stored in the component
    // being destroyed.
    witness->duringUpdate = [&, self = witness.Get()] {
      atOnce ? object->DestroyNow() : object->Destroy();
      // Destroy waits until the updates are over, so the reference still holds here; DestroyNow
      // clears it at once.
      EXPECT_EQ(static_cast<bool>(witness), !atOnce);
      EXPECT_EQ(self->Owner().Name(), "Child");
    };
    RunFrames(2);
    EXPECT_FALSE(object || witness);
    EXPECT_THAT(TakeLog(), testing::Contains("destroyed").Times(1));
  }
}

TEST_F(SceneTest, AComponentGoesAloneAndAThrowingOneStopsNoOther) {
  const auto object = SceneObject::Create("Object");
  const auto first = object->AddComponent<Witness>(), second = object->AddComponent<Witness>();
  first->duringUpdate = [] { throw std::runtime_error("oops"); };
  // Shows that the exception before it did not end the updates, and removes only the component:
  // the object and `second` stay.
  second->duringUpdate = [&] { first->Destroy(); };
  RunFrames();
  EXPECT_THAT(TakeExceptions(), ElementsAre("runtime_error: oops (in Witness of Object)"));
  EXPECT_THAT(object->GetComponents<Behaviour>(), ElementsAre(second));
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalValues) {
  const auto parent = SceneObject::Create("Parent"), child = SceneObject::Create("Child");
  parent->SetLocalPosition({1, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale(Vector3(2));
  child->SetPosition({5, 0, 0});
  child->SetParent(parent);
  // The child lies 4 along world x from the parent. Undoing the turn of 90 degrees about y makes
  // that 4 along z, and undoing the scale of 2 makes it 2.
  EXPECT_LT(glm::distance(child->LocalPosition(), Vector3(0, 0, 2)), 1e-5f);
  EXPECT_EQ(child->LocalScale(), Vector3(0.5f));
  parent->SetLocalPosition({2, 0, 0});
  EXPECT_NEAR(child->Position().x, 6, 1e-5);
  // A parent cannot move below its own descendant, as that would close a loop.
  EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
  child->SetParent(nullptr, Keep::Local);
  // Its local (0, 0, 2) is kept and, without a parent, is now its world position.
  EXPECT_NEAR(child->Position().z, 2, 1e-5);
}

TEST_F(SceneTest, SearchesFollowSiblingOrderAndSkipTheInactiveUnlessAsked) {
  const auto root = SceneObject::Create("Root");
  std::vector<Ref<Behaviour>> parts;
  for (const char* name : {"A", "B", "C"})
    parts.push_back(SceneObject::Create(name, root)->AddComponent<Behaviour>());
  // A B C becomes C A B here and C B A after the next line, hence the indices 2, 1, 0 below.
  root->Find("C")->SetAsFirstSibling();
  root->Find("A")->SetAsLastSibling();
  root->Find("A/../B")->SetActive(false);
  EXPECT_THAT(root->GetComponentsInChildren<Behaviour>(), ElementsAre(parts[2], parts[0]));
  EXPECT_THAT(root->GetComponentsInChildren<Behaviour>(Search::IncludeInactive),
              ElementsAre(parts[2], parts[1], parts[0]));
}

// Two components that are also a Named, at different places within them.
class Named {
 public:
  virtual ~Named() = default;
  virtual std::string Label() const = 0;
};
class NamedFirst : public Behaviour, public Named {
  std::string Label() const override { return "first"; }
};
class NamedAfterData : public Behaviour, public Named {
  std::string Label() const override { return "after"; }
  [[maybe_unused]] std::array<double, 5> _padding{};
};

TEST_F(SceneTest, LookUpsByInterfaceFindEachConcreteTypeAgainAndAgain) {
  const auto object = SceneObject::Create("Object");
  const auto plain = object->AddComponent<Behaviour>();
  const auto first = object->AddComponent<NamedFirst>();
  const auto after = SceneObject::Create("Other", object)->AddComponent<NamedAfterData>();
  for (int round = 0; round < 2; ++round) {
    // Named is a second base, so the cast has to shift the pointer. Comparing with static_cast
    // checks the address and not merely that something was found.
    EXPECT_EQ(object->GetComponent<Named>().Get(), static_cast<Named*>(first.Get()));
    EXPECT_EQ(after->Owner().GetComponent<Named>().Get(), static_cast<Named*>(after.Get()));
    std::vector<std::string> labels;
    for (const Ref<Named>& named : object->GetComponentsInChildren<Named>()) labels.push_back(named->Label());
    EXPECT_THAT(labels, ElementsAre("first", "after"));
    // A miss between hits: the answer for one concrete type must not be given for another.
    EXPECT_EQ(object->GetComponent<NamedAfterData>(), nullptr);
    EXPECT_EQ(after->Owner().GetComponent<NamedFirst>(), nullptr);
    // All three components are a Behaviour; the first one added to the object wins.
    EXPECT_EQ(object->GetComponent<Behaviour>(), plain);
  }
}

// More concrete types than the table of recent answers has places, so that some share one; every other one
// is also a Named, which it holds after some data of its own.
template <int N>
class Numbered : public Behaviour {
  // The size differs with N, which moves the Named base that follows it in NamedNumbered.
  [[maybe_unused]] std::array<char, N> _padding{};
};
template <int N>
class NamedNumbered : public Numbered<N>, public Named {
  std::string Label() const override { return std::to_string(N); }
};

// Makes one component for each number, in order: 0 gives NamedNumbered<1>, 1 gives Numbered<2>.
// Adding 1 keeps the padding from being an empty array.
template <int... N>
std::vector<std::unique_ptr<Component>> ManyTypes(std::integer_sequence<int, N...> /*numbers*/) {
  std::vector<std::unique_ptr<Component>> made;
  (made.push_back(N % 2 == 0 ? std::unique_ptr<Component>(std::make_unique<NamedNumbered<N + 1>>())
                             : std::make_unique<Numbered<N + 1>>()),
   ...);
  return made;
}

TEST_F(SceneTest, CastsOfManyTypesInTurnLandWhereADynamicCastDoes) {
  const std::vector<std::unique_ptr<Component>> components =
      ManyTypes(std::make_integer_sequence<int, 150>());
  // Each type comes round again only after 149 others, by which time its place in the table may
  // hold another's answer.
  for (int round = 0; round < 3; ++round) {
    for (const auto& component : components) {
      // Half of the types are not a Named, so null answers are compared as well.
      ASSERT_EQ(CastComponent<Named>(component.get()), dynamic_cast<Named*>(component.get()));
      ASSERT_EQ(CastComponent<Behaviour>(component.get()), component.get());
    }
  }
}

}  // namespace
}  // namespace plumbay
