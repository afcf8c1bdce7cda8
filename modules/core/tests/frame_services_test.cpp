/*
 * Drives the per-frame services and the component pools and checks what they leave behind. In the
 * first group, callbacks append letters to one shared journal, so a single comparison shows both
 * which of them ran and in what order. Those tests queue or start work, let frames pass, and then
 * compare. The pool tests run no frames: they look at which rows are handed out, under which
 * names, and whether they are active.
 */
#include <thread>

#include "engine/net/http_request.h"
#include "modules/core/extensions/component_ext.h"
#include "modules/core/frame/main_thread_dispatcher.h"
#include "modules/core/frame/routine_manager.h"
#include "modules/core/frame/updaters.h"
#include "modules/core/pools/component_pool.h"
#include "tests/http_support/loopback_server.h"
#include "tests/http_support/network_frames.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using testing::ElementsAre;

class FrameServices : public EngineTest {
 protected:
  Action Note(char letter) {
    return [this, letter] { journal += letter; };
  }
  std::string journal;
};

TEST_F(FrameServices, QueuedActionsRunInOrderAndAThrowDelaysTheRest) {
  // Joining before the first frame puts all three actions in the queue in this order, so the
  // result does not depend on thread timing.
  std::jthread([&] {
    MainThreadDispatcher::EnqueueStatic(Note('a'));
    MainThreadDispatcher::EnqueueStatic([] { throw std::runtime_error("broken"); });
    MainThreadDispatcher::EnqueueStatic([&] { MainThreadDispatcher::Enqueue(Note('b')); });
  }).join();
  RunFrames();
  EXPECT_EQ(journal, "a");
  EXPECT_EQ(TakeExceptions().size(), 1u);
  // The throw left the third action queued. This call runs it, and the 'b' it enqueues in turn is
  // written before the call returns.
  RunFrames();
  EXPECT_EQ(journal, "ab");
}

TEST_F(FrameServices, ASecondDispatcherRemovesItselfButNotItsObject) {
  const auto first = MainThreadDispatcher::Instance();
  const auto host = SceneObject::Create("Host");
  const auto second = host->AddComponent<MainThreadDispatcher>();
  RunFrames();
  EXPECT_TRUE(host && !second);
  EXPECT_EQ(MainThreadDispatcher::Instance(), first);
}

TEST_F(FrameServices, UpdatersOutlastScenesAndForgetWhatIsGone) {
  struct Ticker : IVUpdate, IVLateUpdate {
    void VUpdate() override { *journal += 'u'; }
    void VLateUpdate() override { *journal += 'l'; }
    std::string* journal = nullptr;
  };
  {
    Ticker ticker;
    ticker.journal = &journal;
    VLateUpdater::Instance()->Add(&ticker);
    VUpdater::Instance()->Add(&ticker);
    // A second Add is not ignored: the first run writes "uul". Remove then takes away one entry,
    // so the next run writes "ul".
    VUpdater::Instance()->Add(&ticker);
    Scene::Clear();
    RunFrames();
    VUpdater::Instance()->Remove(&ticker);
    RunFrames();
  }
  // The ticker was destroyed while still registered with both updaters, so they must drop it by
  // themselves; nothing more is written.
  RunFrames();
  EXPECT_EQ(journal, "uulul");
}

TEST_F(FrameServices, ARoutineOnTheSharedRunnerOutlastsScenesButNotWhatStartCorGave) {
  RoutineScope kept = RoutineManager::StartCor(CallAfterFrames(2, Note('k')));
  {
    // Needs two frames but its scope ends after one, which stops it, so 'x' is never written.
    const RoutineScope dropped = RoutineManager::StartCor(CallAfterFrames(2, Note('x')));
    RunFrames();
  }
  Scene::Clear();
  RunFrames(2);
  EXPECT_EQ(journal, "k");

  kept = RoutineManager::StartCor(CallAfterFrames(1, Note('s')));
  RoutineManager::StopCor(kept);
  RunFrames();
  EXPECT_EQ(journal, "k");
}

TEST_F(FrameServices, ADownloadEndsInItsAnswerOrItsError) {
  LoopbackServer server;
  server.Serve("/there", {.Body = "body"});
  // A set makes the order of arrival irrelevant. If both paths ended alike, it would never reach
  // two entries.
  std::set<std::string> outcomes;
  for (const char* path : {"/there", "/missing"}) {
    ComponentExt::Download(
        RoutineManager::Instance(), server.Url(path), 0, [&](float) { journal = "progress"; },
        [&](const std::string&) { outcomes.insert("error"); },
        [&](HttpResponse& response) { outcomes.insert(response.Text()); });
  }
  ASSERT_TRUE(RunNetworkUntil([&] { return outcomes.size() == 2; }));
  EXPECT_THAT(outcomes, ElementsAre("body", "error"));
  EXPECT_EQ(journal, "progress");
}

struct Row : Behaviour {};

class Pools : public EngineTest {
 protected:
  // Members are built in this order: the list must exist before its two children, and the model
  // stays outside it so that it is not adopted.
  Ref<SceneObject> list = SceneObject::Create("List");
  Ref<Row> a = SceneObject::Create("a", list)->AddComponent<Row>();
  Ref<Row> b = SceneObject::Create("b", list)->AddComponent<Row>();
  Ref<Row> model = SceneObject::Create("model")->AddComponent<Row>();
};

TEST_F(Pools, AdoptedChildrenGoFirstAndNothingIsHandedOutTwice) {
  ComponentPool<Row> pool(model, list, /*cacheInChildren=*/true);
  EXPECT_EQ(pool.GetObject(true), a);
  EXPECT_EQ(pool.GetObject(false), b);
  EXPECT_FALSE(b->Owner().IsActiveSelf());

  // The doubled return must leave one free entry for a, and the destroyed b must be skipped. After
  // a is handed out again, the next request therefore has to create "clone" instead of renaming a.
  pool.ReturnToPool(std::vector{a, a, b});
  b->Owner().DestroyNow();
  EXPECT_EQ(pool.GetObject(true), a);
  pool.GetObject("clone", true);
  EXPECT_EQ(a->Owner().Name(), "a");
  EXPECT_TRUE(list->Find("clone"));
}

TEST_F(Pools, RowsAreReusedByIndexAndTheSurplusIsFreed) {
  ComponentPoolExtended<Row> pool(model, list, /*cacheInChildren=*/true, /*dontDisable=*/true);
  EXPECT_EQ(pool.GetObject(true, 1), b);
  const Ref<Row> clone = pool.GetObject(true, 2);
  // Only the row at index 0 stays active; b and the clone are both taken back.
  pool.ReturnToPool(1);
  EXPECT_THAT(pool.Active(), ElementsAre(a));
  EXPECT_FALSE(clone->Owner().IsActiveSelf());
  EXPECT_EQ(pool.GetObject(true, 1), b);
  pool.ReturnToPool(pool.Active());
  EXPECT_TRUE(pool.Active().empty());
}

}  // namespace
}  // namespace plumbay
