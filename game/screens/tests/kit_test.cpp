/*
 * Checks the kit's parts one by one on objects made from their templates or put together in code.
 * Presses are made by raising Clicked or calling OnPointerDown directly, so neither layout nor hit
 * testing comes between a test and the handler. Parts that move are carried forward with RunFor.
 */
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/ui/canvas/canvas.h"
#include "game/screens/buttons/buttons_controller.h"
#include "game/screens/kit/advanced_ui_gradient.h"
#include "game/screens/kit/canvas_helpers.h"
#include "game/screens/kit/mirel_rounded_ui_element.h"
#include "game/screens/kit/mirel_toggle.h"
#include "game/screens/kit/motion.h"
#include "game/screens/kit/rect_transform_extensions.h"
#include "game/screens/register_types.h"
#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

using namespace testing;

class KitTest : public EngineTest {
 protected:
  KitTest() { RegisterGameScreensTypes(); }

  template <class T>
  static Ref<T> Make(const std::string& name) {
    return Instantiate(Assets::Load<T>(name));
  }
};

struct Tally : Tracked {
  void Add(int amount) { Total += amount; }
  int Total = 0;
};

TEST_F(KitTest, AButtonForgetsListenersByOwnerAndValue) {
  const auto button = Make<MirelButton>("ui/kit/icon_button");
  Tally tally;
  // The same listener subscribes three times, twice with an equal value: one click adds 1 + 1 + 10
  // = 12.
  for (const int amount : {1, 1, 10}) button->Subscribe(&tally, &Tally::Add, amount);
  button->GetComponent<Button>()->Clicked();
  EXPECT_EQ(tally.Total, 12);

  // Removes both subscriptions with the value 1 and leaves the one with 10, so the next click
  // makes 12 + 10 = 22.
  button->Unsubscribe(&tally, &Tally::Add, 1);
  button->GetComponent<Button>()->Clicked();
  EXPECT_EQ(tally.Total, 22);
}

TEST_F(KitTest, AButtonFitsItsCaptionUpToALimit) {
  const auto button = Make<ExtendedMirelButton>("ui/kit/button_primary");
  button->SetTitle("OK");
  const float textWidth = button->GetTextBounds().width;
  button->SetWidthByTextConstrain(48, 120);
  EXPECT_FLOAT_EQ(button->Rectangle().Width(), textWidth + 48);

  button->SetTitle("Try once more");
  button->SetWidthByTextConstrain(48, 120);
  EXPECT_FLOAT_EQ(button->Rectangle().Width(), 120);
  // Of the limit of 120, 48 are margin, so 72 remain for the longer caption.
  EXPECT_LE(button->GetTextBounds().width, 72);
}

TEST_F(KitTest, OnlyButtonsThatAskForItFadeFirst) {
  const auto column = Make<ButtonsController>("ui/kit/button_column");
  std::string heard;
  const Action act = [&] { heard += "act "; };
  // These buttons must be gone after the next call, which is why four children are counted below
  // and not five.
  column->CreateButtons({{"stale"}}, nullptr);
  column->CreateButtons({{"a", "", ButtonType::Blue, act, true},
                         {"b", "", ButtonType::White, act, false},
                         {"c", "", ButtonType::Transparent, nullptr, true},
                         {"d", "", ButtonType::Blue, nullptr, false}},
                        [&](const Action& then) { heard += "fade ", then(); });
  column->Subscribe();
  EXPECT_EQ(column->Owner().ChildCount(), 4);
  for (const auto& button : column->GetComponentsInChildren<Button>()) button->Clicked();
  // In turn: a fades and acts, b acts at once, c fades with no action of its own to follow, and d
  // adds nothing.
  EXPECT_EQ(heard, "fade act act fade ");
}

TEST_F(KitTest, AToggleIgnoresPressesWhileItsKnobMoves) {
  const auto toggle = Make<MirelToggle>("ui/kit/toggle");
  const RectTransform& knob = RectOf(*toggle->Owner().Find("Handle"));
  std::vector<bool> heard;
  toggle->Subscribe([&](bool isOn) { heard.push_back(isOn); });
  toggle->SetStartValue(true);
  // A start value moves the knob at once and is not reported to the listener, as the list below
  // shows.
  EXPECT_EQ(knob.AnchoredPosition().x, 10);

  // The presses come at 0, 0.15 and 0.25 s. The second finds the knob still moving and is dropped;
  // the third counts and switches back on.
  for (const double seconds : {0.15, 0.1, 0.1}) {
    toggle->OnPointerDown({});
    RunFor(seconds);
  }
  EXPECT_THAT(heard, ElementsAre(false, true));

  // Called 0.1 s into the slide that the third press began.
  toggle->SetStartValue(false);
  RunFor(0.3);
  EXPECT_EQ(knob.AnchoredPosition().x, -10) << "a start value ends the slide and keeps the distance";
}

TEST_F(KitTest, ARowThatEndsItsGroupHidesItsSeparator) {
  const auto row = Make<MirelRoundedUiElement>("screens/sheet/row");
  using enum ButtonRounding;
  for (const ButtonRounding rounding : {Bottom, None, Around, Top}) {
    row->SetRounding(rounding);
    EXPECT_EQ(row->Owner().Find("Separator")->IsActiveSelf(), rounding == None || rounding == Top);
    // The bottom row gets its rounding by turning the background upside down.
    EXPECT_EQ(row->Owner().Find("Background")->LocalScale().y, rounding == Bottom ? -1 : 1);
  }
}

TEST_F(KitTest, AGradientRunsFromTheBottomUp) {
  const auto gradient = Make<AdvancedUIGradient>("ui/kit/backdrop");
  // The stops lie at -1 and 1, while the mesh covers 0 to 1. Its bottom is therefore halfway, near
  // 127.5 of 255, and its top is white.
  gradient->Gradient = {{-1, Color::Black()}, {1, Color::White()}};
  gradient->ManualUpdate();
  const UiMesh& mesh = gradient->GetComponent<Graphic>()->GetMesh();
  EXPECT_THAT(mesh.Indices, ElementsAre(0, 2, 1, 1, 2, 3));
  EXPECT_NEAR(mesh.Vertices.at(1).Tint.R, 128, 1);
  EXPECT_EQ(mesh.Vertices.at(2).Tint.R, 255);
}

TEST_F(KitTest, DecorationsMoveWhileTheGameIsPaused) {
  const auto object = SceneObject::Create("Star");
  object->AddComponent<MovingObject>();
  object->AddComponent<RotatingObject>();
  // At scale 0 game time stands still, so the decorations have to run on unscaled time.
  Time::SetScale(0);
  RunFor(0.25);
  EXPECT_EQ(object->LocalPosition().y, 300);
  EXPECT_NEAR((object->LocalRotation() * Vector3(0, 1, 0)).x, 1, 0.02) << "a quarter turn, clockwise";
  RunFor(1.1);
  EXPECT_EQ(object->LocalPosition().y, 0);
}

TEST_F(KitTest, CornersAreSharesOfTheOuterRectangle) {
  const auto outer = SceneObject::Create("Outer");
  RectOf(*outer).SetSizeDelta({200, 100});
  RectTransform& inner = RectOf(*SceneObject::Create("Inner", outer));
  // On the outer 200 by 100 the lower left corner is 50/200 and 25/100, and the upper right is
  // 200/200 and (100 - 50)/100.
  inner.SetOffsets({50, 25}, {0, -50});
  const auto corners = RectTransformExtensions::GetLocalCornersNormalized(inner, RectOf(*outer));
  EXPECT_EQ(corners[0], Vector3(0.25f, 0.25f, 0));
  EXPECT_EQ(corners[2], Vector3(1, 0.5f, 0));
}

TEST_F(KitTest, ACanvasFollowsTheMainCameraUntilItIsDestroyed) {
  const char* scene = R"({"children": [{"name": "Eye", "components": {"Camera": {"main": true}}}]})";
  ASSERT_FALSE(WriteFile(Folder() / "assets/scenes/Room.json", AsBytes(scene)));
  Assets::AddFolder(Folder() / "assets");
  Scenes::SetList({"Room"});
  const auto object = SceneObject::Create("Canvas");
  const auto canvas = object->AddComponent<Canvas>();
  object->AddComponent<SetupCameraToCanvas>();
  // The canvas has to outlive the scene change to pick up the new scene's camera.
  object->KeepAcrossScenes();

  Scenes::Load("Room");
  EXPECT_EQ(canvas->WorldCamera()->Owner().Name(), "Eye");
  object->DestroyNow();
  // A handler left on this shared event would be called at the next scene load for an object that
  // is gone.
  EXPECT_FALSE(Scenes::Loaded().HasHandlers());
}

}  // namespace
}  // namespace plumbay
