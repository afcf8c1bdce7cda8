/*
 * Drives a pager built from JSON through SetData calls and checks which values its one row shows,
 * how often the row's elements are set up, and when the row object is replaced. The fixture
 * registers the types, writes the scene to disk, instantiates it and runs frames before a test
 * hands over data. Row wraps integers as shared pointers, and TestElement casts them back and
 * records what was done to it.
 */
#include "modules/dailychallenge/ui/pager/daily_challenge_scroll_controller.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/ui/register_types.h"
#include "modules/dailychallenge/register_types.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

class TestElement : public DailyChallengeAbstractScrollRowElement {
 public:
  static void Describe(TypeBuilder<TestElement>& type) {
    type.Base<DailyChallengeAbstractScrollRowElement>();
  }
  // The cast is unchecked, so the pointer has to hold an int; Row's constructor makes exactly
  // that.
  void SetData(std::shared_ptr<void> data) override { Value = *std::static_pointer_cast<int>(data); }
  // A counter and not a flag, so that a second set-up of a reused element shows in the sum the
  // test takes.
  void Init() override { ++Inits; }
  int Value = 0;
  int Inits = 0;
};

class Row : public DailyChallengeAbstractRowData {
 public:
  // The default of 2 matches the templateId in the fixture's JSON; another value asks for a
  // template that is not there.
  Row(std::vector<int> values, int templateId = 2) : _templateId(templateId) {
    for (const int value : values) Data.push_back(std::make_shared<int>(value));
  }
  float GetCellSize() const override { return 100; }
  int GetTemplateId() const override { return _templateId; }

 private:
  int _templateId;
};

// A pager one row wide, with a row template of elements side by side.
class ScrollControllerTest : public RenderTest {
 protected:
  ScrollControllerTest() {
    // The scene's JSON names components by their registered names, so registration comes before
    // the load.
    RegisterUiTypes();
    RegisterDailyChallengeTypes();
    RegisterTypes<TestElement>();
    const std::filesystem::path folder = Folder() / "content";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "rows.json") << R"({
      "components": {"Canvas": {}},
      "children": [
        {"name": "Pager", "components": {"RectTransform": {"size": [100, 40]}, "EmptyGraphic": {},
           "ScrollView": {"horizontal": true, "vertical": false},
           "DailyChallengeRecyclingScroller": {"scrollDirection": "Horizontal"},
           "DailyChallengeScrollController": {"scroller": "#Pager", "templates": ["#Row"]}}},
        {"name": "Templates", "active": false, "children": [
          {"name": "Row", "components": {"RectTransform": {}, "LayoutElement": {}, "HorizontalLayoutGroup": {},
             "DailyChallengeScrollRow": {"cellIdentifier": "row", "templateId": 2, "cellViewTemplate": "#Element",
               "cellParent": "#Row", "layoutGroup": "#Row", "layoutElement": "#Row", "itemSize": 20}},
           "children": [{"name": "Element", "components": {"RectTransform": {}, "TestElement": {}}}]}]}
      ]})";
    Assets::AddFolder(folder);
    _root = Instantiate(Assets::Load<SceneObject>("rows"));
    Pager = _root->FindDescendant("Pager")->GetComponent<DailyChallengeScrollController>();
    _root->FindDescendant("Element")->SetActive(false);
    RunFrames();
  }

  // Index 0 is the only row, since the tests hand SetData one record at a time.
  Ref<DailyChallengeScrollRow> ShownRow() const {
    return Pager->Scroller()->GetCellViewAtDataIndex(0).As<DailyChallengeScrollRow>();
  }
  // An element that the row holds but has switched off is left out.
  std::vector<int> Shown() const {
    std::vector<int> values;
    for (const auto& element : ShownRow()->Elements()) {
      if (element->Owner().IsActiveSelf()) values.push_back(static_cast<TestElement&>(*element).Value);
    }
    return values;
  }

  Ref<DailyChallengeScrollController> Pager;

 private:
  Ref<SceneObject> _root;
};

TEST_F(ScrollControllerTest, ARecycledRowReusesItsElementsAndAClearingReloadMakesItAnew) {
  Pager->SetData({std::make_shared<Row>(std::vector{1, 2})}, 0, false);
  // Holding this Ref does not keep the row alive: it turns false below, once the row is destroyed.
  const Ref<DailyChallengeScrollRow> first = ShownRow();
  ASSERT_TRUE(first);
  EXPECT_EQ(Shown(), (std::vector{1, 2}));

  // The row comes back from the pool: its two elements are bound again and one more is made.
  Pager->SetData({std::make_shared<Row>(std::vector{3, 4, 5})}, 0, false);
  EXPECT_EQ(ShownRow(), first);
  EXPECT_EQ(Shown(), (std::vector{3, 4, 5}));
  // Two elements of the first round and one new one give 1 + 1 + 1 = 3; setting the reused pair up
  // again would give 5.
  int inits = 0;
  for (const auto& element : first->Elements()) inits += static_cast<TestElement&>(*element).Inits;
  EXPECT_EQ(inits, 3) << "each element is set up once, when it is made";

  Pager->SetData({std::make_shared<Row>(std::vector{6})}, 0, true);
  EXPECT_FALSE(first) << "a clearing reload destroys the cells made before";
  EXPECT_EQ(Shown(), (std::vector{6}));
}

TEST_F(ScrollControllerTest, ARecordWhoseTemplateIdNoTemplateHasIsAnError) {
  // The only template has id 2, so the search for 9 fails and the exception leaves SetData.
  EXPECT_THROW(Pager->SetData({std::make_shared<Row>(std::vector{1}, 9)}, 0, false), std::out_of_range);
}

}  // namespace
}  // namespace plumbay
