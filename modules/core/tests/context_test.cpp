#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "modules/core/context/context_base.h"
#include "modules/core/context/context_errors.h"
#include "modules/core/context/dependency_resolver.h"

namespace plumbay::wiring {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using Journal = std::vector<std::string>;

struct IClock {
  virtual ~IClock() = default;
  int hour = 7;
};

struct Plain {
  int value = 0;
};

// IClock comes second, so its address differs from the object's.
struct WallClock : virtual Tracked, IVUnload, IClock {
  // Stays false even after Unload, so this class does nothing to hide a second call: it would show
  // as unloads == 2.
  bool IsUnloaded() const override { return false; }
  void Unload() override { ++unloads; }
  int unloads = 0;
};

// Name is the letter written on starting and Needs are the types to wait for. Both are part of the
// type, so steps that differ in either can be bound side by side in one container.
template <char Name, class... Needs>
struct Step : VInitializeBase {
  explicit Step(Journal& journal, bool atOnce = true) : journal(journal), atOnce(atOnce) {}
  void Dependencies(DependencyList& list) const override { list.Add<Needs...>(); }
  void OnInitialize() override {
    journal.emplace_back(1, Name);
    // Without this the step has started but counts as unfinished, and its dependents go on
    // waiting.
    if (atOnce) SetInitialized();
  }
  using VInitializeBase::SetInitialized;

  Journal& journal;
  bool atOnce;
};

struct IAlarm {
  virtual ~IAlarm() = default;
};

struct Alarm : IAlarm {
  // Takes one argument as a shared pointer and the other as a Ref, so a constructor binding has to
  // supply both forms.
  Alarm(std::shared_ptr<Plain> plain, Ref<IClock> clock) : plain(std::move(plain)), clock(std::move(clock)) {}
  std::shared_ptr<Plain> plain;
  Ref<IClock> clock;
};

class Contexts : public testing::Test {
 protected:
  // The order matters: lookups through the global container ask first before second.
  Contexts() {
    global.RegisterContext(first);
    global.RegisterContext(second);
  }
  // A destructor's body runs before the members are destroyed, so the globals are reset while both
  // contexts and the journal still exist.
  ~Contexts() override { ResetGlobals(); }

  template <class T>
  std::shared_ptr<T> BindStep(ContextBase& context, bool atOnce = true) {
    auto step = std::make_shared<T>(journal, atOnce);
    context.Bind(step);
    return step;
  }

  GlobalContext& global = GlobalContext::Instance();
  ContextBase first, second;
  Journal journal;
};

TEST_F(Contexts, OneObjectAnswersUnderInterfaceAndClassAndIsUnloadedOnce) {
  const auto clock = std::make_shared<WallClock>();
  first.BindWithImplementation<IClock>(std::shared_ptr<IClock>(clock));
  // The comparison converts WallClock* to IClock*, so a stored address that missed the base's
  // offset would differ here.
  EXPECT_EQ(first.GetInstance<IClock>().Get(), clock.get());
  EXPECT_EQ(first.GetInstance<WallClock>().Get(), clock.get());

  first.Unload();
  EXPECT_EQ(clock->unloads, 0) << "it was never initialised";
  first.Initialize();
  first.Unload();
  // Bound after the unload, and without effect: the lookup of Plain below finds nothing.
  first.Bind(std::make_shared<Plain>());
  EXPECT_EQ(clock->unloads, 1);
  EXPECT_FALSE(first.GetInstance<IClock>());
  EXPECT_FALSE(first.GetInstance<Plain>());
}

TEST_F(Contexts, MistakesNameTheClassAndChangeNothing) {
  first.Bind(std::make_shared<Plain>(Plain{1}));
  EXPECT_THAT([&] { first.Bind(std::make_shared<Plain>()); },
              ThrowsMessage<VMultipleInstanceException>(StrEq("plumbay::wiring::Plain")));
  EXPECT_THROW(first.BindLazy<Plain>(), VMultipleInstanceException);
  EXPECT_THROW(first.Bind(std::shared_ptr<IClock>()), std::invalid_argument);
  EXPECT_THAT([&] { global.RegisterContext(first); },
              ThrowsMessage<VMultipleContextException>(StrEq("ContextBase")));
  // The refused calls have left their mark nowhere: the first Plain still answers with 1 and the
  // count is still two.
  EXPECT_EQ(global.GetInstance<Plain>()->value, 1);
  EXPECT_EQ(global.ContextCount(), 2);

  Step<'a'> step(journal);
  step.Initialize();
  EXPECT_THROW(step.Initialize(), VMultipleInitializationException);
  // The step finished inside Initialize, as atOnce is true by default, so this is a second finish.
  // Only the end of the message is compared.
  EXPECT_THAT([&] { step.SetInitialized(); },
              ThrowsMessage<VMultipleInitializationException>(
                  testing::EndsWith("> SetInitialized called multiple times")));
}

TEST_F(Contexts, ABorrowedServiceNeverDangles) {
  auto clock = std::make_unique<WallClock>();
  // A raw pointer lends the clock: the test goes on owning it and may destroy it while it is
  // bound.
  first.Bind<IClock>(clock.get());
  first.Initialize();
  const Service<IClock> held = global.GetInstance<IClock>();
  EXPECT_EQ(held->hour, 7);
  // A shared pointer would promise a share in the ownership, which a borrowed object cannot give.
  EXPECT_THROW({ const std::shared_ptr<IClock> shared = held; }, std::logic_error);

  clock.reset();
  EXPECT_THROW((void)held->hour, DeadReferenceError);
  EXPECT_FALSE(global.GetInstance<IClock>());
  // The clock is gone by now, so unloading has to pass over it.
  first.Unload();
}

TEST_F(Contexts, ALazyServiceIsAnnouncedOnceAndRetriedUntilItExists) {
  int announced = 0;
  int asked = 0;
  const Connection listener = global.TypeBound.Connect([&](std::type_index) { ++announced; });
  // The first lookup gets null and stays empty, the second asks again and gets an object, and the
  // third returns that same object without asking. Hence asked ends at 2.
  first.BindLazy<Plain>([&] { return ++asked == 1 ? nullptr : std::make_shared<Plain>(); });
  EXPECT_FALSE(global.GetInstance<Plain>());
  const std::shared_ptr<Plain> made = global.GetInstance<Plain>();
  EXPECT_EQ(global.GetInstance<Plain>().Get(), made.get());
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(announced, 1);
}

TEST_F(Contexts, AConstructorBindingWaitsForItsArgumentsInAnyContainer) {
  std::vector<std::type_index> bound;
  first.Bind<Plain>();
  first.Bind<Alarm, Plain, IClock>().As<IAlarm>();
  // Connected after both bindings, so the list holds only what the arrival of the clock sets off.
  const Connection listener = first.TypeBound.Connect([&](std::type_index type) { bound.push_back(type); });
  EXPECT_FALSE(global.GetInstance<Alarm>());

  // The clock goes into second, yet it completes the Alarm that waits in first. The listener hears
  // first alone, so IClock itself is not in the list.
  second.Bind<IClock>(std::make_shared<WallClock>());
  EXPECT_THAT(bound, ElementsAre(std::type_index(typeid(IAlarm)), std::type_index(typeid(Alarm))));
  EXPECT_EQ(first.GetInstance<Alarm>()->clock->hour, 7);
}

TEST_F(Contexts, AServiceBoundBeforeItsDependencyStartsAfterItAcrossContainers) {
  using Slow = Step<'s'>;
  BindStep<Step<'a', Slow, Plain>>(first);
  BindStep<Step<'b'>>(first, /*atOnce=*/false);
  BindStep<Step<'c'>>(first);
  const Connection done =
      first.Initialized.Connect([&](IVInitialize&) { journal.emplace_back("container"); });
  // Starts "b" and "c" and then reports the container as initialised, although "a" still waits and
  // "b" has not finished.
  first.Initialize();
  second.Initialize();
  // This container is already initialised, so a step bound now starts at once and writes "s".
  const auto slow = BindStep<Slow>(second, /*atOnce=*/false);
  second.Bind<Plain>();
  EXPECT_THAT(journal, ElementsAre("b", "c", "container", "s"));

  int finished = 0;
  const Connection counter = global.ObjectInitialized.Connect([&](IVInitialize&) { ++finished; });
  // "a" has had its Plain since the binding above and waited only for this. It finishes as it
  // starts, so the counter, connected after "c" was done, sees "s" and "a".
  slow->SetInitialized();
  EXPECT_EQ(journal.back(), "a");
  EXPECT_EQ(finished, 2);
}

TEST_F(Contexts, UnloadingStopsDependencyAndConstructorWaits) {
  BindStep<Step<'a', IClock>>(first);
  first.Bind<Alarm, Plain, IClock>();
  const auto plain = std::make_shared<Plain>();
  second.Bind(plain);
  first.Initialize();
  first.Unload();
  second.Bind<IClock>(std::make_shared<WallClock>());
  EXPECT_THAT(journal, ElementsAre());
  // The two owners are the local variable and the binding in second; an Alarm made after the
  // unload would be a third.
  EXPECT_EQ(plain.use_count(), 2) << "no Alarm holds it";
}

TEST_F(Contexts, CallbacksWaitForInitialisationUnlessToldOtherwiseOrStopped) {
  using Slow = Step<'s'>;
  global.AddCallback<Slow>([&](auto) { journal.emplace_back("bound"); }, /*onlyBind=*/true);
  global.AddCallback<Slow, Plain>([&](const std::shared_ptr<Slow>& slow, const Service<Plain>& plain) {
    journal.push_back(slow && plain ? "both" : "missing");
  });
  const auto stopped = global.AddCallback<Slow>([&](auto) { journal.emplace_back("stopped"); });
  const auto slow = BindStep<Slow>(first, /*atOnce=*/false);
  // Stopped while the step is bound but unfinished, so the callback never reaches the journal.
  stopped->Stop();
  slow->SetInitialized();
  EXPECT_THAT(journal, ElementsAre("bound"));

  ContextBase late;
  late.Bind<Plain>();
  // Registering a container that already holds Plain must satisfy the wait just as a fresh binding
  // does.
  global.RegisterContext(late);
  EXPECT_THAT(journal, ElementsAre("bound", "both"));
}

TEST_F(Contexts, AWaitDoesNotKeepAServiceThatNeverFinishes) {
  std::weak_ptr<Step<'s'>> slow;
  {
    ContextBase scene;
    global.RegisterContext(scene);
    slow = BindStep<Step<'s'>>(scene, /*atOnce=*/false);
    global.AddCallback<Step<'s'>>([](auto) { FAIL(); });
  }
  // The scene and its own reference are gone, so a strong reference kept by the waiting callback
  // would show here.
  EXPECT_TRUE(slow.expired());
}

TEST_F(Contexts, TheContainerRegisteredFirstAnswersFirst) {
  // Bound in the opposite order to the registration, to show that only the latter decides.
  second.Bind(std::make_shared<Plain>(Plain{2}));
  first.Bind(std::make_shared<Plain>(Plain{1}));
  EXPECT_EQ(global.GetInstance<Plain>()->value, 1);
  EXPECT_TRUE(global.UnregisterContext(first));
  EXPECT_FALSE(global.UnregisterContext(first));
  EXPECT_EQ(global.GetInstance<Plain>()->value, 2);
}

TEST_F(Contexts, AResolverReportsEachDependencyAndThenAll) {
  Step<'a'> ready(journal), later(journal);
  ready.SetInitialized();
  DependencyResolver resolver([&] { journal.emplace_back("all"); },
                              [&](const BoundObject&) { journal.emplace_back("one"); });
  // The refused null does not count as a dependency, or "all" would never come below.
  EXPECT_THROW(resolver.AddDependency(nullptr), VDependencyException);
  // ready has finished before Start and is reported at once; later holds "all" back until it
  // finishes too.
  resolver.AddDependency(std::make_shared<VInitializeDependency>(ready))
      .AddDependency(std::make_shared<VInitializeDependency>(later))
      .Start();
  EXPECT_THAT(journal, ElementsAre("one"));
  later.SetInitialized();
  EXPECT_THAT(journal, ElementsAre("one", "one", "all"));
}

}  // namespace plumbay::wiring
