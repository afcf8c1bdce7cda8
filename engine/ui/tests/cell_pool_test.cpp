/*
 * Tests a pool that hands out cells of several kinds, takes them back and reuses them. The fixture
 * makes one prototype for each kind under an inactive parent, and Use gives them to a test's pool
 * with _list as the place for the cells. The tests then follow which cell comes back, which events
 * are raised and what is left after cells are destroyed.
 */
#include "engine/ui/controls/cell_pool.h"

#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

// Cells of two kinds under one list.
class CellPoolTest : public EngineTest {
 protected:
  CellPoolTest() {
    for (const char* kind : {"row", "header"}) {
      const Ref<SceneObject> prototype = SceneObject::Create(kind, _templates);
      _prototypes.push_back(prototype->AddComponent<RectTransform>());
    }
    _templates->SetActive(false);
  }

  void Use(CellPool<RectTransform>& pool) const {
    pool.SetTemplate("row", _prototypes[0], _list);
    pool.SetTemplate("header", _prototypes[1], _list);
  }

  Ref<SceneObject> _list = SceneObject::Create("list");
  Ref<SceneObject> _templates = SceneObject::Create("templates");
  std::vector<Ref<RectTransform>> _prototypes;
};

TEST_F(CellPoolTest, EachOrderHandsOutItsOwnFreeCell) {
  struct Case {
    PoolOrder Order;
    int Expected;  // Of the cells made 0, 1, 2 and given back in the order 1, 2, 0.
  };
  // Given back as 1, 2, 0, cell 1 is the first returned and cell 0 the last; cell 0 was also the
  // first made.
  for (const Case& test :
       {Case{PoolOrder::FirstMade, 0}, Case{PoolOrder::FirstReturned, 1}, Case{PoolOrder::LastReturned, 0}}) {
    CellPool<RectTransform> pool(test.Order);
    Use(pool);
    std::vector<Ref<RectTransform>> made;
    for (int i = 0; i < 3; ++i) made.push_back(pool.Get("row"));
    for (const int i : {1, 2, 0}) pool.Return(made[i]);
    // Three free rows must not answer a request for a header.
    const Ref<RectTransform> header = pool.Get("header");
    EXPECT_FALSE(std::ranges::count(made, header));
    EXPECT_EQ(pool.Get("row"), made[test.Expected]) << static_cast<int>(test.Order);
    EXPECT_TRUE(made[test.Expected]->Owner().IsActiveSelf());
    EXPECT_EQ(made[test.Expected]->Owner().Parent(), _list);
    for (auto& cell : made) cell->Owner().DestroyNow();
    header->Owner().DestroyNow();
  }
}

TEST_F(CellPoolTest, AReturnDeactivatesOnceAndAGetReusesBeforeItMakes) {
  CellPool<RectTransform> pool;
  Use(pool);
  int created = 0, reused = 0;
  const Connection creating = pool.Created.Connect([&](const Ref<RectTransform>&) { ++created; });
  const Connection reusing = pool.Reused.Connect([&](const Ref<RectTransform>&) { ++reused; });
  const Ref<RectTransform> first = pool.Get("row"), second = pool.Get("row");
  pool.Return(first);
  // A second return must not list the cell twice, or both of the next two Gets could hand out
  // `first`.
  pool.Return(first);
  pool.Return(_prototypes[0]);  // Not its own.
  EXPECT_FALSE(first->Owner().IsActiveSelf());
  EXPECT_TRUE(pool.IsFree(first));
  EXPECT_EQ(pool.Get("row"), first);
  EXPECT_NE(pool.Get("row"), second);
  // Made were `first`, `second` and the one for the last Get, when no row was free; `first` was
  // the one reused.
  EXPECT_EQ(created, 3);
  EXPECT_EQ(reused, 1);
  EXPECT_EQ(pool.Cells(/*inUse=*/true).size(), 3);
}

TEST_F(CellPoolTest, WithoutAMakerAKindMayRunOutAndFreeCellsCanBeDestroyed) {
  CellPool<RectTransform> pool;
  // No template is set yet, so there is nothing to make a cell from.
  EXPECT_FALSE(pool.Get("row"));
  Use(pool);
  const Ref<RectTransform> kept = pool.Get("row"), dropped = pool.Get("row"), gone = pool.Get("header");
  pool.Return(dropped);
  gone->Owner().DestroyNow();  // By someone else.
  // `gone` was in use when it was destroyed, and must not turn up in the lists below.
  pool.DestroyFree();
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept && pool.Holds(kept));
  EXPECT_THAT(pool.Cells(/*inUse=*/false), testing::IsEmpty());
  EXPECT_EQ(pool.Cells(/*inUse=*/true), std::vector{kept});
}

}  // namespace
}  // namespace plumbay
