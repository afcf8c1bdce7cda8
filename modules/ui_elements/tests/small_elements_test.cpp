/*
 * Puts pages of small interface elements on the screen and checks their pixels, sizes, animations
 * and callbacks. Open starts the windows if the test has not done so, and places one page under
 * them; The then finds a component on that page by its object's name. Most checks let a set time
 * pass and then look, so the durations in a test belong to its meaning. Callbacks made by Note
 * write into a shared list, which shows their order and whether one ran twice or not at all.
 */
#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_element.h"
#include "modules/core/context/project_context.h"
#include "modules/core/data/preferences_data_provider.h"
#include "modules/core_graphics/arabic_support.h"
#include "modules/themes/settings/themes_catalog.h"
#include "modules/ui_elements/animations/particle_system_scale_setter.h"
#include "modules/ui_elements/banner/base_banner.h"
#include "modules/ui_elements/device_specific/device_specific_value.h"
#include "modules/ui_elements/gradients/gradient_mesh_effects.h"
#include "modules/ui_elements/gradients/ui_gradient.h"
#include "modules/ui_elements/graphics/color_provider.h"
#include "modules/ui_elements/graphics/raw_image_utils.h"
#include "modules/ui_elements/layout/setup_main_camera_to_canvas.h"
#include "modules/ui_elements/progress/progress_bar_animation.h"
#include "modules/ui_elements/tests/windows_test.h"
#include "modules/ui_elements/toast/toast_controller.h"

namespace plumbay {

// Records the hooks in the order they are called and becomes active, with animation, whenever its
// state is updated.
class GalleryBanner : public BaseBanner<Text> {
 public:
  std::vector<std::string> Hooks;

 private:
  void OnInitialize() override {}
  void OnBecomeVisible() override { Hooks.emplace_back("visible"); }
  void OnSubscribe() override { Hooks.emplace_back("subscribe"); }
  void OnUnsubscribe() override { Hooks.emplace_back("unsubscribe"); }
  void OnFocused() override { Hooks.emplace_back("focused"); }
  void UpdateBannerState() override { SetBannerState(BannerState::Active, /*animated=*/true); }
};

namespace {

using namespace testing;

class WindowsContext : public ProjectContext {
  // Looks the manager up in the scene, so the windows must have been started before this context
  // is added.
  void InitContainer() override { Bind<IWindowsManager>(Scene::FindComponent<WindowsManager>()); }
};

class SmallElementsTest : public WindowsTest {
 protected:
  SmallElementsTest() {
    RegisterTypes<GalleryBanner>();
    Assets::AddFolder("content");
    _themes.Init(std::make_shared<PreferencesDataProvider>(std::make_shared<LibraryJsonProvider>()),
                 Assets::Load<ThemesCatalog>("themes/catalog"));
  }

  void Open(const std::string& page = "small_elements") {
    // A test that needs the windows earlier may start them itself; they are not started twice.
    if (!_windows) StartWindows("ui/ready_made_windows");
    RunFrames();
    _page = Instantiate(Assets::Load<SceneObject>("gallery/" + page), &_windows->Owner());
    RunFrames();
  }

  template <class T>
  T& The(std::string_view name) {
    // The name and the component must both exist on the open page, as neither result is checked.
    return *_page->FindDescendant(name)->GetComponent<T>();
  }
  // The pixel at these shares of an object's rectangle.
  Color32 PixelOf(std::string_view name, Vector2 share) {
    const Rect bounds = ScreenSpace::BoundsOf(The<RectTransform>(name));
    // Shares run from the lower left corner, so {0.5, 0.05} is the middle of the lower edge.
    return PixelAt(bounds.Min() + bounds.Size() * share);
  }
  Action Note(std::string event) {
    return [this, event = std::move(event)] { _notes.push_back(event); };
  }

  ThemeManager _themes;
  Ref<SceneObject> _page;
  std::vector<std::string> _notes;
};

TEST_F(SmallElementsTest, TheRingFillsClockwiseAndKeepsItsCapsAtAnySize) {
  Open();
  The<RoundedProgressBar>("Ring").SetProgress(0.679f);
  // The percentage is cut and not rounded: 67.9 gives 67.
  EXPECT_EQ(TextOf("Ring"), "67%");
  // Filling clockwise from the top, the ring passes its right side at 25 percent and would reach
  // the left at 75, so at 67.9 the right is filled and the left is not.
  EXPECT_THAT(PixelOf("Ring", {0.955f, 0.5f}), IsColor("#2E86ED"));
  EXPECT_THAT(PixelOf("Ring", {0.045f, 0.5f}), IsColor("#DFE6EF"));

  The<LayoutElement>("Counter").SetMinWidth(102);
  The<RoundedProgressBar>("Counter").UpdateSize();
  The<RoundedProgressBar>("Counter").SetProgress(0.25f, "12");
  EXPECT_THAT(PixelOf("Counter", {0.955f, 0.475f}), IsColor("#2E86ED")) << "the cap, just past the arc's end";

  The<ToastController>("Toast").OnInit(
      {"You are offline", "Connect to the internet to see today's challenge."});
  The<ToastController>("Toast").PlayShow();
  The<GalleryBanner>("Banner").Initialize();
  The<GalleryBanner>("Banner").Show();
  // Early enough to catch the toast and the banner on their way in.
  RunFor(0.17);
  Screenshot("small_elements_arriving");
  RunFor(1);
  Screenshot("small_elements");
  // The hand's upward direction now points right, a quarter turn clockwise.
  EXPECT_NEAR((The<RectTransform>("Hand").Owner().LocalRotation() * Vector3(0, 1, 0)).x, 1, 0.01f);
}

TEST_F(SmallElementsTest, TheCounterTicksToItsTotalAndWaitsWhileDisabled) {
  Open();
  auto& counter = The<ProgressBarAnimation>("Counter");
  const Image& arc = *counter.Owner().Find("Arc")->GetComponent<Image>();
  std::vector<int> ticks;
  const Connection counting = counter.OnCurrentSeconds.Connect([&](int count) { ticks.push_back(count); });
  counter.Play(4, 0);
  RunFor(2.02);
  EXPECT_EQ(TextOf("Counter"), "2");
  // No time passes between the two changes, so the lower maximum must leave no trace in the ticks.
  counter.UpdateMaximumValue(3);
  counter.UpdateMaximumValue(6);
  RunFor(2);
  // The arc was half full at 2 of 4. Two of the four seconds then left fill half of the rest,
  // which makes 0.75; a plain 4 of 6 would be 0.67.
  EXPECT_NEAR(arc.FillAmount(), 0.75f, 0.02f);

  counter.SetEnabled(false);
  // These three seconds must bring no ticks. After them the count goes on from where it stood and
  // reaches 6 without a gap.
  RunFor(3);
  counter.SetEnabled(true);
  RunFor(5);
  EXPECT_THAT(ticks, ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_FALSE(counter.IsPlay());
}

TEST_F(SmallElementsTest, GradientsOfManyPointsReplaceTheMesh) {
  Open();
  const UiMesh& radial = The<Image>("Sunrise").GetMesh();
  EXPECT_EQ(radial.Vertices.size(), 145u);
  // 864 indices make 288 triangles, far more than a plain image needs.
  EXPECT_EQ(radial.Indices.size(), 144u * 6);
  EXPECT_THAT(PixelOf("Sunrise", {0.5f, 0.5f}), IsColor("#FFF3B0", 6));
  // Both points lie about 0.225 of the size from the centre, one to the right and one below, so
  // they must share a colour.
  for (const Vector2 onFirstRing : {Vector2(0.725f, 0.499f), Vector2(0.5f, 0.275f)}) {
    EXPECT_THAT(PixelOf("Sunrise", onFirstRing), IsColor("#FF9F33", 8));
  }
  EXPECT_THAT(PixelOf("Sunrise", {0.05f, 0.05f}), IsColor("#EEF4FB"));

  EXPECT_THAT(PixelOf("Spectrum", {0.004f, 0.5f}), IsColor("#2E86ED"));
  EXPECT_THAT(PixelOf("Spectrum", {0.5f, 0.5f}), IsColor("#34BE78"));
  _themes.SetTheme(99);
  EXPECT_THAT(PixelOf("Spectrum", {0.5f, 0.5f}), IsColor("#EEF4FB")) << "this theme lacks the keys";
}

TEST_F(SmallElementsTest, TheTwoColourGradientRunsUpwardsAtAngleZero) {
  Open();
  auto& gradient = The<UIGradient>("Tinted");
  // Reads the red of the corner at (-100, 50) of a 200 by 100 image, after the gradient has been
  // applied anew.
  const auto redInTopLeft = [&](float angle, bool ignoreRatio) {
    gradient.Angle = angle;
    gradient.IgnoreRatio = ignoreRatio;
    gradient.ManualUpdate();
    const auto& vertices = The<Image>("Tinted").GetMesh().Vertices;
    return std::ranges::find(vertices, Vector3(-100, 50, 0), &Vertex::Position)->Tint.R;
  };
  // At angle 0 the red end is at the top; at 90 it is on the right, so the left corner has none.
  EXPECT_EQ(redInTopLeft(0, true), 255);
  EXPECT_EQ(redInTopLeft(90, false), 0);
  EXPECT_NEAR(redInTopLeft(45, true), 127.5, 1);
  // When the ratio counts, 45 degrees is stretched to the direction (2, 1) / √5, or (0.8944,
  // 0.4472). The corner at (-0.5, 0.5) then gets 255 * 0.276, about 70, instead of the middle
  // value.
  EXPECT_NEAR(redInTopLeft(45, false), 255 * (0.5 - 0.8944 / 2 + 0.4472 / 2), 1);
}

TEST_F(SmallElementsTest, AToastSlidesInReportsItsCrossAndLeavesWhenTold) {
  Open();
  auto& toast = The<ToastController>("Toast");
  const float restingY = toast.Rectangle().AnchoredPosition().y;
  toast.OnInit({"Offline", "Try later.", Note("cross"), ToastColors::FromTheme()});
  toast.OnSubscribe();
  toast.PlayShow(Note("interrupted"));
  // The toast starts 142 above its resting place, at once and before a frame has run.
  EXPECT_EQ(toast.Rectangle().AnchoredPosition().y, restingY + 142);
  // Each call cuts the one before it short, and the callback of an animation that was cut short is
  // dropped: "interrupted" does not appear in the notes.
  toast.PlayHide(Note("interrupted"));
  toast.PlayShow(Note("shown"));
  Settle();
  EXPECT_EQ(toast.Rectangle().AnchoredPosition().y, restingY);
  EXPECT_EQ(toast.Rectangle().Height(), 90);

  TapOn("close");
  // The cross just reports. The toast stays until PlayHide is called.
  EXPECT_TRUE(IsVisible("Toast"));
  toast.PlayHide(Note("hidden"));
  Settle();
  EXPECT_FALSE(toast.Owner().IsActiveSelf());
  EXPECT_THAT(_notes, ElementsAre("shown", "cross", "hidden"));
}

TEST_F(SmallElementsTest, AToastOnATabletIsNarrowAndGrowsWithItsText) {
  UseDevice(ScreenMetrics::Tablet());
  _localization.Controller->SetLanguage("ar");
  Open();
  _page->SetLocalScale({-1, 1, 1});
  // The label holds text that went through Fix, so the word looked for must go through it as well.
  const std::string firstWord = ArabicSupport::Fix("اتصل");
  auto& toast = The<ToastController>("Toast");
  toast.OnInit({ArabicSupport::Fix("لا يوجد اتصال"),
                ArabicSupport::Fix(
                    "اتصل بالإنترنت لكي ترى تحدي اليوم وتجمع الجوائز وتنافس اللاعبين الآخرين في البطولة")});
  // Without the animation, a few frames are enough for the layout to be final.
  toast.PlayShow({}, /*needAnimation=*/false);
  RunFrames();
  Screenshot("small_elements_tablet");
  EXPECT_EQ(toast.Rectangle().Width(), 355);
  EXPECT_GT(toast.Rectangle().Height(), 90);
  const std::vector<std::string> lines = LinesOf("Description");
  ASSERT_GT(lines.size(), 1u);
  // The sentence's first word must be on the upper line, although Arabic is laid out from the
  // right.
  EXPECT_THAT(lines.front(), HasSubstr(firstWord));
}

TEST_F(SmallElementsTest, ABannerTakesThePointerOnlyOnceItHasArrived) {
  Open();
  auto& banner = The<GalleryBanner>("Banner");
  const Connection clicks = The<Button>("Banner").Clicked.Connect(Note("click"));
  banner.Initialize();
  banner.Subscribe();
  // The second call must have no effect: the hooks below list "subscribe" once.
  banner.Subscribe();
  banner.Show();
  EXPECT_EQ(banner.Owner().LocalScale(), Vector3(1.3f));
  RunFor(0.4);
  // The banner is still arriving, so this tap is lost. By the next one it has arrived, without any
  // further wait here.
  TapOn("Banner");
  EXPECT_THAT(_notes, IsEmpty());
  TapOn("Banner");
  EXPECT_THAT(_notes, ElementsAre("click"));

  FrameLoop::SetFocus(false);
  FrameLoop::SetFocus(true);
  banner.Unsubscribe();
  banner.Hide();
  // Checked right after Hide, with no frame between.
  EXPECT_FALSE(banner.Owner().IsActiveSelf());
  EXPECT_THAT(banner.Hooks, ElementsAre("subscribe", "visible", "focused", "unsubscribe"));
  EXPECT_THROW(banner.SetBannerState(BannerState::None, false), std::out_of_range);
}

TEST_F(SmallElementsTest, ABannerTransitionThatIsCutShortStillEndsAndCallsBackOnce) {
  Open();
  const auto banner = _page->Find("Banner"), offer = banner->Find("Offer"), result = banner->Find("Result");
  DefaultBannerAnimation animation(banner, nullptr);
  animation.Show(true, Note("shown"));
  // Cuts the showing short at once. Unlike the toast, this animation still calls back for what it
  // cut, so "shown" comes before "swapped".
  animation.ChangeView(offer, result, Note("swapped"), Note("changed"));
  RunFor(0.85);
  EXPECT_TRUE(result->IsActiveSelf());
  // Not yet faded back in, so the Hide that follows interrupts the change of view, whose "changed"
  // must come before "hidden".
  EXPECT_LT(The<CanvasGroup>("Banner").Alpha(), 0.3f);
  animation.Hide(true, Note("hidden"));
  animation.Show(true, Note("shown again"));
  animation.Hide(false, Note("hidden again"));
  // Long enough for any leftover of the animations to end; a callback that ran twice would show in
  // the notes.
  RunFor(2);
  EXPECT_FALSE(banner->IsActiveSelf());
  EXPECT_THAT(_notes, ElementsAre("shown", "swapped", "changed", "hidden", "shown again", "hidden again"));
}

TEST_F(SmallElementsTest, AFadingCardShowsNoSeamInItsShadow) {
  Open();
  _page->Find("Toast")->SetActive(true);
  The<CanvasGroup>("Toast").SetAlpha(0.5f);
  RunFrames();
  // If parts of the card overlapped, they would blend twice at half alpha and the lower edge would
  // differ from the middle.
  EXPECT_THAT(PixelOf("Toast", {0.5f, 0.05f}), IsColor(ToColor(PixelOf("Toast", {0.5f, 0.5f})), 4));
}

TEST_F(SmallElementsTest, APressSwapsAButtonsTwoSetsOfGraphics) {
  Open();
  Settle();
  EXPECT_THAT(PixelOf("Switch", Vector2(0.5f)), IsColor("#2E86ED"));
  // The pointer is pressed and not released, so the other set of graphics has to stay.
  Press(BoundsOf("Switch").Center());
  Settle();
  EXPECT_THAT(PixelOf("Switch", Vector2(0.5f)), IsColor("#34BE78"));
}

TEST_F(SmallElementsTest, PlacesFollowTheParentAndTheNeighbours) {
  Open("placement");
  EXPECT_EQ(The<RectTransform>("Quarter").AnchoredPosition().y, 400 - 800);
  EXPECT_EQ(The<RectTransform>("Box").Width(), 10);
  EXPECT_EQ(The<RectTransform>("Between").AnchoredPosition().y, 700);
  // Moving the neighbour is enough: one run of frames later, the object between has followed from
  // 700 to 800.
  The<RectTransform>("Bottom").SetAnchoredY(200);
  RunFrames();
  EXPECT_EQ(The<RectTransform>("Between").AnchoredPosition().y, 800);

  EXPECT_NEAR(ScreenSpace::BoundsOf(The<RectTransform>("Hairline")).height, 21, 0.01f);
  EXPECT_NEAR(The<LayoutElement>("Hairline").PreferredHeight(), 16, 0.01f);
  EXPECT_EQ(The<LayoutElement>("Hairline").MinHeight(), LayoutSizes::Unset);

  EXPECT_EQ(The<VerticalLayoutGroup>("Column").Spacing(), 4);
  EXPECT_EQ(The<LayoutElement>("Cell").PreferredHeight(), 40);
  auto& grid = The<GridLayoutGroup>("Grid");
  // The grid takes its cell size when the settings are applied to it, so this is done by hand here
  // and again in the tablet test.
  Assets::Load<DeviceSpecificGridLayoutSettings>("gallery/grid_cells")->Apply(grid);
  EXPECT_EQ(grid.CellSize(), Vector2(50));
}

TEST_F(SmallElementsTest, PlacesFollowATabletAsItTurns) {
  UseDevice(ScreenMetrics::Tablet());
  // Started ahead of Open, because the context added next looks for the window manager.
  StartWindows("ui/ready_made_windows");
  SceneObject::Create("Project")->AddComponent<WindowsContext>();
  Open("placement");
  EXPECT_EQ(The<RectTransform>("Box").Width(), 20);
  EXPECT_EQ(The<VerticalLayoutGroup>("Column").Spacing(), 8);
  EXPECT_EQ(The<LayoutElement>("Cell").PreferredHeight(), 60);
  // Turns the device with the page still open, so the same objects must take new values: the box
  // goes from 20 to 30 and the spacing from 8 to 12.
  UseDevice(ScreenMetrics::Tablet(), {800, 600});
  Settle();
  EXPECT_EQ(The<RectTransform>("Box").Width(), 30);
  EXPECT_EQ(The<VerticalLayoutGroup>("Column").Spacing(), 12);
  EXPECT_EQ(The<LayoutElement>("Cell").LayoutPriority(), 2);
  auto& grid = The<GridLayoutGroup>("Grid");
  Assets::Load<DeviceSpecificGridLayoutSettings>("gallery/grid_cells")->Apply(grid);
  EXPECT_EQ(grid.CellSize(), Vector2(90, 60));
  EXPECT_EQ(The<RectTransform>("Quarter").AnchoredPosition().y, 0);
}

TEST_F(SmallElementsTest, ACameraIsShownUntilTheLatestWaitIsOver) {
  Open("effects");
  auto& utils = The<RawImageUtils>("effects");
  utils.RenderForSeconds(1, true);
  EXPECT_EQ(The<RawImage>("Picture").GetTexture()->Width(), 101);
  RunFor(0.7);
  // Asked at 0.7 seconds, this wait ends at 1.7. At 1.4 the picture must still be there, although
  // the first wait ended at 1, and at 1.8 it must be gone.
  utils.RenderForSeconds(1, false);
  RunFor(0.7);
  EXPECT_TRUE(IsVisible("Picture"));
  RunFor(0.4);
  EXPECT_FALSE(IsVisible("Picture"));
  // A picture this narrow is refused, which Initialize reports by returning false.
  The<RectTransform>("Picture").SetWidth(1.9f);
  EXPECT_FALSE(utils.Initialize());
}

TEST_F(SmallElementsTest, ParticlesAreSizedForTheCameraAndTheirFadePausesWithThem) {
  Open("effects");
  auto& effect = The<ParticleSystemScaleSetter>("effects");
  auto& sparks = The<ParticleSystem>("Sparks");
  effect.Setup(8);
  EXPECT_EQ(sparks.Owner().LocalScale(), Vector3(3));
  EXPECT_EQ(sparks.GravityModifier(), 6);
  EXPECT_EQ(sparks.StartLifetime(), 5);

  effect.PlayParticles(false);
  RunFor(4);
  // The three seconds of the pause must not count towards the fade: seven seconds after the start
  // the alpha is still 1, and it is 0 once 4 + 1.6 seconds have been played.
  effect.PauseParticles();
  RunFor(3);
  effect.PlayParticles(false);
  EXPECT_EQ(sparks.OwnMaterial()->Alpha(), 1);
  RunFor(1.6);
  // Playing on with false leaves the faded material as it is; true, below, starts afresh with full
  // alpha.
  effect.PlayParticles(false);
  EXPECT_EQ(sparks.OwnMaterial()->Alpha(), 0);
  effect.PlayParticles(true);
  EXPECT_EQ(sparks.OwnMaterial()->Alpha(), 1);
  effect.StopParticles();
  EXPECT_TRUE(sparks.IsStopped());
}

TEST_F(SmallElementsTest, AKeptCanvasFacesEachScenesMainCameraAndAColourComesFromTheGraphicBeside) {
  for (const std::string scene : {"first", "second"}) {
    const std::string json =
        R"({"children": [{"name": "Camera", "components": {"Camera": {"main": true}}}]})";
    // The result is true on failure, and without its scenes the test cannot go on.
    ASSERT_FALSE(WriteFile(Folder() / "assets/scenes" / (scene + ".json"), AsBytes(json)));
  }
  Assets::AddFolder(Folder() / "assets");
  Scenes::SetList({"first", "second"});
  Scenes::Load(0);
  const Ref<SceneObject> overlay = SceneObject::Create("Overlay");
  // The overlay survives the loading of the second scene, while the first scene's camera does not,
  // so the canvas has to find the new one.
  overlay->KeepAcrossScenes();
  const Ref<Canvas> canvas = overlay->AddComponent<Canvas>();
  overlay->AddComponent<SetupMainCameraToCanvas>();
  const Ref<Camera> first = Camera::Main();
  EXPECT_EQ(canvas->WorldCamera().Get(), first.Get());
  Scenes::Load(1);
  RunFrames();
  EXPECT_FALSE(first);
  EXPECT_EQ(canvas->WorldCamera().Get(), Camera::Main().Get());

  const Ref<ColorProviderGraphic> provider = overlay->AddComponent<ColorProviderGraphic>();
  // With no graphic beside it yet, the provider answers with the clear colour. It must notice the
  // image added afterwards.
  EXPECT_EQ(provider->GetColor(), Color::Clear());
  overlay->AddComponent<Image>()->SetColor(Color(0.2f, 0.5f, 0.9f, 1));
  EXPECT_EQ(static_cast<const IColorProvider&>(*provider).GetColor(), Color(0.2f, 0.5f, 0.9f, 1));
}

}  // namespace
}  // namespace plumbay
