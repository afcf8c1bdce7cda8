#include <SDL.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/base/files.h"
#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/device/graphics_device.h"
#include "engine/render/device/opening_picture.h"
#include "engine/render/device/surfaces.h"
#include "engine/render/device/window_copy.h"
#include "engine/render/run_loop.h"
#include "engine/scene/clock_follower.h"
#include "engine/scene/routine_scope.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

constexpr AspectRange PhoneShapes{1.6f, 2.34f};
constexpr AspectRange TabletShapes{4.0f / 3, 16.0f / 9};

class WindowTest : public RenderTest {
 protected:
  void Send(SDL_Event event) {
    GetWindow().PollEvents();
    SDL_PushEvent(&event);
    GetWindow().PollEvents();
    RunFrames();
  }
  void Click(int x, int y) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  void Tell(Uint8 kind) { Send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

  struct Shape {
    Vector2 Middle;  // In virtual pixels from the middle of the screen.
    Vector2 Size;
  };
  // Over the backdrop of a screen that is a third of its size in a window of 1000 by 780, between margins 320
  // wide.
  std::vector<Ref<SpriteRenderer>> ShowInMargins(Color backdrop, std::initializer_list<Shape> whites) {
    const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Owner().SetPosition({0, 0, -10});
    camera->SetOrthographicSize(Screen::Size().y / 2);  // A unit is a virtual pixel.
    camera->SetBackgroundColor(backdrop);
    std::vector<Ref<SpriteRenderer>> renderers;
    for (const Shape& shape : whites) {
      const Ref<SpriteRenderer> renderer = SceneObject::Create("White")->AddComponent<SpriteRenderer>();
      renderer->SetSprite(_white);
      renderer->Owner().SetPosition({shape.Middle, 0});
      renderer->Owner().SetLocalScale({shape.Size, 1});
      renderer->SetColor(Color::White());
      renderers.push_back(renderer);
    }
    RunFrames();
    return renderers;
  }

 private:
  std::shared_ptr<Sprite> _white = std::make_shared<Sprite>(
      Texture::FromRawData(1, 1, TextureFormat::Alpha8, Bytes{255}), SpriteLayout{.PixelsPerUnit = 1});
};

TEST_F(WindowTest, TheMouseIsAFingerOnTheVirtualScreenAndEscapeIsBack) {
  GetWindow().Resize({1000, 780});  // The phone is a third of its size, between bars 320 wide.
  Click(100, 100);
  EXPECT_FALSE(Input::IsPointerHeld());
  Click(320 + 100, 80);
  EXPECT_TRUE(Input::IsPointerHeld());
  EXPECT_LT(glm::distance(Input::PointerPosition(), Vector2(301.5f, 2098.5f)), 0.1f);

  Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_TRUE(Input::WasBackKeyPressed());
  Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  EXPECT_FALSE(Input::WasBackKeyPressed());
}

TEST_F(WindowTest, ATabletTurnsWithTheWindowIfTheGameAllows) {
  UseDevice(ScreenMetrics::Tablet(), {800, 600});
  EXPECT_EQ(Screen::Size(), Vector2(2048, 1536));
  EXPECT_EQ(Capture().Width, 800);

  Screen::SetOrientation(ScreenOrientation::Portrait);
  GetWindow().PollEvents();
  EXPECT_EQ(Screen::Size(), Vector2(1536, 2048));
  EXPECT_EQ(Capture().Width, 450);
}

TEST_F(WindowTest, ChangesOfFocusAndPauseReachTheGameOnce) {
  std::vector<std::string> heard;
  const Connection focus =
      FrameLoop::FocusChanged().Connect([&](bool on) { heard.push_back(on ? "focus" : "blur"); });
  const Connection pause =
      FrameLoop::PauseChanged().Connect([&](bool on) { heard.push_back(on ? "pause" : "resume"); });
  Click(100, 100);
  for (const Uint8 kind :
       {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    Tell(kind);
  }
  EXPECT_THAT(heard, testing::ElementsAre("blur", "pause", "resume", "focus"));
  EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(WindowTest, TheLoopRunsUntilTheWindowIsClosed) {
  const Connection closer = FrameLoop::On(Phase::End).Connect([] {
    SDL_Event quit{.type = SDL_QUIT};
    if (Time::FrameCount() == 3) SDL_PushEvent(&quit);
  });
  RunLoop(GetWindow());
  EXPECT_EQ(Time::FrameCount(), 4);
  EXPECT_TRUE(GetWindow().Draw().Area.IsEmpty()) << "The loop has drawn the picture";
}

using SteadyClock = std::chrono::steady_clock;

// The frames of a run of the loop by their number and end, and when it came to rest.
struct Rest {
  SteadyClock::time_point Start;
  std::vector<std::pair<std::int64_t, SteadyClock::time_point>> Frames;

  // The frames in its first seconds.
  std::vector<std::int64_t> FramesWithin(SteadyClock::duration within) const {
    std::vector<std::int64_t> numbers;
    for (const auto& [number, end] : Frames)
      if (end > Start && end < Start + within) numbers.push_back(number);
    return numbers;
  }
};

// Long enough to tell what the loop wakes for at rest, which it does each second for what follows the clock.
constexpr auto RestCounted = std::chrono::milliseconds(2200);

// Runs the loop until it has rested for RestCounted. It is at rest once it has been out of a frame for longer
// than any frame period, however long a frame took; the rest begins with the end of the last frame. The
// start-up is the machine's to take: a busy one may draw the first frames slowly, and until the loop has had
// a second without activity it does not rest. Fails the test if it has not come to rest within a minute.
Rest RunToRest(Window& window) {
  using namespace std::chrono_literals;
  constexpr SteadyClock::duration LongestPeriod = 500ms, LongestStart = 1min;
  Rest rest;
  std::atomic<SteadyClock::rep> lastFrame = SteadyClock::now().time_since_epoch().count(), restStart = 0;
  std::atomic<bool> inFrame = false;
  const Connection begun = FrameLoop::On(Phase::Begin).Connect([&] { inFrame = true; });
  const Connection counter = FrameLoop::On(Phase::End).Connect([&] {
    rest.Frames.emplace_back(Time::FrameCount(), SteadyClock::now());
    lastFrame = rest.Frames.back().second.time_since_epoch().count();
    inFrame = false;
  });
  const std::jthread watcher([&](const std::stop_token& stop) {
    const SteadyClock::time_point giveUp = SteadyClock::now() + LongestStart;
    while (!stop.stop_requested()) {
      const SteadyClock::time_point now = SteadyClock::now(), last{SteadyClock::duration(lastFrame)};
      if (restStart == 0 && !inFrame && now - last > LongestPeriod) restStart = lastFrame.load();
      if ((restStart != 0 && now > SteadyClock::time_point(SteadyClock::duration(restStart)) + RestCounted) ||
          now > giveUp) {
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
        return;
      }
      std::this_thread::sleep_for(10ms);
    }
  });
  RunLoop(window);
  EXPECT_NE(restStart, 0) << "The loop did not come to rest";
  rest.Start = SteadyClock::time_point(SteadyClock::duration(restStart));
  return rest;
}

class RestTest : public WindowTest {
 protected:
  // The first picture readies the driver's programs on a worker, whose answers are activity.
  RestTest() {
    Capture();
    Workers::WaitUntilIdle();
  }
};

TEST_F(RestTest, AtRestTheLoopWakesOnlyForWhatIsDue) {
  EXPECT_THAT(RunToRest(GetWindow()).FramesWithin(RestCounted), testing::IsEmpty());
}

TEST_F(RestTest, AtRestTheLoopWakesEachSecondForWhatFollowsTheClock) {
  ClockFollower clock;
  clock.Set(true);
  EXPECT_THAT(RunToRest(GetWindow()).FramesWithin(RestCounted), testing::Not(testing::IsEmpty()));
}

// A square at the screen's corner, in the colour last set.
class Swatch : public Drawable {
 public:
  Swatch() { StartDrawing(); }
  void Draw(DrawList& list) override {
    list.BeginOverlay(0);
    std::vector<Vertex> quad;
    for (const Vector2 corner : QuadCorners) quad.push_back({.Position = Vector3(corner * 100.0f, 0)});
    list.AddQuads(quad, Matrix4(1), {.Tint = Tint});
  }
  Color Tint{1, 1, 1, 1};
};

// Turns the swatch's colour each second, and notes in which frames; both outlive the routine.
Routine Countdown(Swatch* swatch, std::vector<std::int64_t>* ticks) {
  for (;;) {
    co_await Seconds(1);
    swatch->Tint = swatch->Tint == Color::White() ? Color{1, 0, 0, 1} : Color::White();
    ticks->push_back(Time::FrameCount());
  }
}

// As a countdown's new text: the frame that shows it is the only one, since nothing moves.
TEST_F(RestTest, AtRestAFrameDrawnForWhatWasDueIsTheOnlyOne) {
  Swatch swatch;
  std::vector<std::int64_t> ticks;
  RoutineScope routines;
  routines.Start(Countdown(&swatch, &ticks));
  const std::vector<std::int64_t> atRest = RunToRest(GetWindow()).FramesWithin(RestCounted);
  EXPECT_THAT(atRest, testing::Not(testing::IsEmpty()));
  EXPECT_THAT(atRest, testing::Each(testing::AnyOfArray(ticks)));
}

// Notes the frames in which the window is drawn.
class FrameRecorder : public Drawable {
 public:
  FrameRecorder() { StartDrawing(); }
  void Draw(DrawList& /*list*/) override { Frames.push_back(Time::FrameCount()); }
  std::vector<std::int64_t> Frames;
};

TEST_F(WindowTest, TheLoopDrawsNoSceneThatGivesWayBeforeItsFirstPicture) {
  ASSERT_FALSE(WriteFile(Folder() / "assets/scenes/Next.json", AsBytes(R"({"children": []})")));
  Assets::AddFolder(Folder() / "assets");
  Scenes::SetList({"Next"});
  Scenes::Load("Next");
  // The first scene asks for the next in its first frame, and that one, once drawn, for another.
  const Connection loads = FrameLoop::On(Phase::Update).Connect([] {
    if (Time::FrameCount() == 1 || Time::FrameCount() == 3) Scenes::Load("Next");
  });
  const Connection closer = FrameLoop::On(Phase::End).Connect([] {
    SDL_Event quit{.type = SDL_QUIT};
    if (Time::FrameCount() == 4) SDL_PushEvent(&quit);
  });
  FrameRecorder recorder;
  RunLoop(GetWindow());
  EXPECT_THAT(recorder.Frames, testing::ElementsAre(2, 3, 4, 5));
}

// Beyond them, the screen is as high as the window, so that its top and bottom are the window's.
TEST_F(WindowTest, TheScreenTakesTheWindowsShapeWithinTheShapesTheGameLaysItselfOutFor) {
  const struct {
    ScreenMetrics device;
    Vector2Int window;
    Vector2 screen;
    bool fills;
  } cases[] = {
      {ScreenMetrics::Phone(), {450, 975}, {1080, 2340}, true},
      {ScreenMetrics::Phone(), {500, 950}, {1080, 2052}, true},
      {ScreenMetrics::Phone(), {700, 922}, {1080, 1728}, false},    // Squarer than any phone.
      {ScreenMetrics::Phone(), {1600, 1003}, {1080, 1728}, false},  // A phone stays upright.
      {ScreenMetrics::Phone(), {300, 1000}, {1080, 3600}, true},    // Longer than any phone: longer still.
      {ScreenMetrics::Tablet(), {1280, 800}, {2458, 1536}, true},
      {ScreenMetrics::Tablet(), {800, 1280}, {1536, 2458}, true},
      {ScreenMetrics::Tablet(), {1000, 1000}, {1536, 2048}, false},
      {ScreenMetrics::Tablet(), {400, 1200}, {1536, 4608}, true},
      {ScreenMetrics::Tablet(), {1600, 400}, {2731, 1536}, false},  // Wider than any tablet.
      {ScreenMetrics::Tablet(), {1100, 1000}, {1690, 1536}, true},  // Squarer than any, on its side.
  };
  for (const auto& [device, window, screen, fills] : cases) {
    SCOPED_TRACE(testing::Message() << window.x << " by " << window.y);
    const bool isTablet = device == ScreenMetrics::Tablet();
    UseWindow({.Device = device,
               .Aspects = isTablet ? TabletShapes : PhoneShapes,
               .CanRotate = isTablet,
               .Size = window});
    EXPECT_EQ(Screen::Size(), screen);
    EXPECT_EQ(Screen::Density(), device.Density);
    const Bitmap picture = Capture();
    EXPECT_EQ(picture.Width == window.x && picture.Height == window.y, fills);
    const Bitmap shown = GetWindow().CaptureWindow();
    EXPECT_EQ(Vector2Int(shown.Width, shown.Height), window);
  }
}

// The open screen lays itself out again as soon as the window changes shape, so the screen takes it at once.
TEST_F(WindowTest, AResizedWindowShapesTheScreenAtOnceAndTellsOfEachNewShapeOnce) {
  ASSERT_FALSE(WriteFile(Folder() / "assets/scenes/Next.json", AsBytes(R"({"children": []})")));
  Assets::AddFolder(Folder() / "assets");
  Scenes::SetList({"Next"});
  UseWindow({.Device = ScreenMetrics::Phone(), .Aspects = PhoneShapes, .Size = {450, 975}});
  int reshaped = 0;
  const Connection counter = GetWindow().ScreenReshaped.Connect([&] { ++reshaped; });

  GetWindow().Resize({700, 922});
  GetWindow().PollEvents();
  EXPECT_EQ(Screen::Size(), Vector2(1080, 1728));
  Scenes::Load("Next");
  GetWindow().Resize({700, 922});
  EXPECT_EQ(reshaped, 1) << "A scene or a resize that finds the shape unchanged is no new shape";
  GetWindow().Resize({280, 1000});
  EXPECT_EQ(Screen::Size(), Vector2(1080, 3857));
  EXPECT_EQ(reshaped, 2);

  UseWindow(
      {.Device = ScreenMetrics::Tablet(), .Aspects = TabletShapes, .CanRotate = true, .Size = {800, 1280}});
  GetWindow().Resize({1280, 800});
  EXPECT_EQ(Screen::Size(), Vector2(2458, 1536));
}

// In the smallest window a point of the screen is still two thirds of a pixel, and no longer in a narrower or
// a shorter one.
TEST_F(WindowTest, TheSmallestWindowKeepsEveryScreenReadable) {
  struct Case {
    ScreenMetrics Device;
    AspectRange Aspects;
    Vector2Int Least;
  };
  for (const auto& [device, aspects, least] : {Case{ScreenMetrics::Phone(), PhoneShapes, {275, 440}},
                                               Case{ScreenMetrics::Tablet(), TabletShapes, {512, 683}},
                                               Case{ScreenMetrics::Phone(), {}, {275, 596}}}) {
    SCOPED_TRACE(testing::Message() << device.Width << " by " << device.Height);
    UseWindow({.Device = device, .Aspects = aspects, .CanRotate = device == ScreenMetrics::Tablet()});
    EXPECT_EQ(GetWindow().LeastSize(), least);
    const auto pixelsPerPoint = [&](Vector2Int window) {
      GetWindow().Resize(window);
      const Bitmap picture = Capture();
      return static_cast<float>(std::min(picture.Width, picture.Height)) /
             (static_cast<float>(std::min(Screen::Width(), Screen::Height())) / Screen::Density());
    };
    EXPECT_GE(pixelsPerPoint(least), 2.0f / 3);
    EXPECT_LT(pixelsPerPoint(least - Vector2Int(1, 0)), 2.0f / 3);
    EXPECT_LT(pixelsPerPoint(least - Vector2Int(0, least.y / 20)), 2.0f / 3);
  }
}

// A tablet on its side states the least size of that shape, so that the window system lets it be as small
// on its side as upright; turned back, the upright one.
TEST_F(WindowTest, ATabletOnItsSideStatesTheLeastSizeOfItsSide) {
  UseWindow({.Device = ScreenMetrics::Tablet(), .Aspects = TabletShapes, .CanRotate = true});
  for (const auto& [window, least] : {std::pair{Vector2Int(1000, 800), Vector2Int(683, 512)},
                                      std::pair{Vector2Int(683, 512), Vector2Int(683, 512)},
                                      std::pair{Vector2Int(800, 1000), Vector2Int(512, 683)}}) {
    GetWindow().Resize(window);
    EXPECT_EQ(GetWindow().LeastSize(), least) << window.x << " by " << window.y;
  }
  GetWindow().Resize({683, 512});
  const Bitmap picture = Capture();
  EXPECT_GE(static_cast<float>(picture.Height) / (Screen::Height() / Screen::Density()), 2.0f / 3)
      << "on its side at its least size, a point is still two thirds of a pixel";
}

TEST_F(WindowTest, TheMarginsCarryTheBackdropAlongThePicturesSidesButNotWhatTouchesThem) {
  constexpr Color backdrop = Color::FromBytes(0x33, 0x66, 0xcc);
  GetWindow().Resize({1000, 780});
  // A spark on the left side, a sixth of the length that the margin's colours are taken from.
  ShowInMargins(backdrop, {{{-Screen::Size().x / 2, 0}, Vector2(60)}});

  const Bitmap shown = GetWindow().CaptureWindow();
  EXPECT_THAT(shown.At(325, 390), IsColor(Color::White())) << "The spark is in the picture";
  for (const int x : {0, 160, 280, 999}) {
    for (int y = 0; y < shown.Height; y += 15) {
      EXPECT_THAT(shown.At(x, y), IsColor(backdrop, 4)) << x << ", " << y;
    }
  }
}

// A bar across the bottom of the screen, as a tab bar is, spans the window; a spark at one side still stays
// in the picture.
TEST_F(WindowTest, ABarAcrossTheScreenGoesOnAcrossTheMargins) {
  constexpr Color backdrop = Color::FromBytes(0x33, 0x66, 0xcc);
  GetWindow().Resize({1000, 780});
  // The bar is 150 virtual pixels high: rows 700 to 750 of the window, above 30 of backdrop.
  ShowInMargins(backdrop, {{{0, -Screen::Size().y / 2 + 165}, {Screen::Size().x + 2, 150}},
                           {{-Screen::Size().x / 2, 300}, Vector2(60)}});

  const Bitmap shown = GetWindow().CaptureWindow();
  for (const int x : {0, 160, 319, 680, 999}) {
    for (const int y : {702, 725, 748})
      EXPECT_THAT(shown.At(x, y), IsColor(Color::White(), 2)) << x << ", " << y;
    EXPECT_THAT(shown.At(x, 770), IsColor(backdrop, 4)) << "Below the bar: " << x;
  }
  for (const int x : {0, 160})
    EXPECT_THAT(shown.At(x, 290), IsColor(backdrop, 4)) << "Beside the spark: " << x;
}

// The rectangles are from the picture's top left and the window's bottom left.
TEST(WindowDamageTest, NamesTheWindowsPixelsOfWhatChangedUnlessTheWholeWindowIsDue) {
  struct Case {
    Vector2Int Window;
    PixelRect Place;
    std::vector<PixelRect> Changed, Expected;
  } const cases[] = {
      {{100, 200}, {0, 0, 100, 200}, {{10, 20, 30, 40}}, {{10, 140, 30, 40}}},
      {{100, 200}, {0, 0, 100, 200}, {{90, 190, 20, 20}}, {{90, 0, 10, 10}}},  // Cut to the picture.
      {{100, 200}, {0, 0, 100, 200}, {{0, 0, 5, 5}, {60, 100, 10, 10}}, {{0, 195, 5, 5}, {60, 90, 10, 10}}},
      {{100, 200}, {0, 0, 100, 200}, {{0, 0, 100, 120}}, {}},  // Most of the window.
      // With margins at the sides, a change in the middle reaches the window alone, and one at a side
      // changes the margins.
      {{300, 200}, {100, 0, 100, 200}, {{40, 20, 20, 10}}, {{140, 170, 20, 10}}},
      {{300, 200}, {100, 0, 100, 200}, {{40, 20, 20, 10}, {0, 100, 10, 10}}, {}},
      {{300, 200}, {100, 0, 100, 200}, {{94, 100, 3, 3}}, {}},
      {{100, 300}, {0, 50, 100, 200}, {{40, 100, 10, 10}}, {{40, 140, 10, 10}}},
      {{100, 300}, {0, 50, 100, 200}, {{40, 196, 10, 4}}, {}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(WindowDamage(test.Changed, test.Window, test.Place), test.Expected)
        << test.Window.x << " x " << test.Window.y << ", first at " << test.Changed[0].X << ", "
        << test.Changed[0].Y;
  }
}

// A window that keeps its last frame is handed only what moved, and then shows what a full copy would.
TEST_F(WindowTest, ASmallChangeCopiedOntoTheLastFrameShowsWhatAFullCopyWould) {
  constexpr Color backdrop = Color::FromBytes(0x33, 0x66, 0xcc);
  const Vector2Int size{1000, 780};
  const PixelRect place{320, 0, 360, 780};
  GetWindow().Resize(size);
  const std::vector<Ref<SpriteRenderer>> whites =
      ShowInMargins(backdrop, {{{-100, 600}, Vector2(60)}, {{200, -500}, Vector2(90)}});
  GraphicsDevice& device = GetWindow().Device();
  GetWindow().Draw();
  const auto read = [&](const FlatSurface& surface) {
    Bytes pixels(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.Framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  const FlatSurface kept(size), fresh(size);
  device.CopyToWindow(size, place, {}, kept.Framebuffer);
  const Bytes before = read(kept);

  // Off the middle, so that a copy upside down would miss it.
  whites[0]->Owner().SetPosition({-70, 630, 0});
  const DrawReport report = GetWindow().Draw();
  const std::vector<PixelRect> damage = WindowDamage(report.Parts, size, place);
  ASSERT_FALSE(damage.empty());
  int64_t area = 0;
  for (const PixelRect& rect : damage) area += int64_t{rect.Width} * rect.Height;
  EXPECT_LT(area, size.x * size.y / 200);

  device.CopyToWindow(size, place, damage, kept.Framebuffer);
  device.CopyToWindow(size, place, {}, fresh.Framebuffer);
  const Bytes shown = read(kept);
  EXPECT_FALSE(shown == before);
  EXPECT_TRUE(shown == read(fresh));
}

TEST_F(WindowTest, OpensOnAGradientOverThePictureAndItsMargins) {
  constexpr Color bottom = Color::FromBytes(0xDC, 0xEB, 0xFC), top = Color::FromBytes(0x18, 0x40, 0x80);
  UseWindow({.Device = ScreenMetrics::Phone(),
             .Aspects = PhoneShapes,
             .Size = {450, 975},
             .Opening = OpeningPicture{bottom, top}});
  const Bitmap shown = GetWindow().CaptureOpening();
  ASSERT_EQ(shown.Width, 450);
  ASSERT_EQ(shown.Height, 975);
  for (int y = 0; y < shown.Height; ++y) {
    const Color32 row = shown.At(0, y);
    for (const int x : {1, 224, 449}) ASSERT_EQ(shown.At(x, y), row) << x << ", " << y;
    if (y > 0) {
      EXPECT_GE(row.R, shown.At(0, y - 1).R) << "Redder towards the bottom: " << y;
    }
  }
  EXPECT_THAT(shown.At(0, 0), IsColor(top, 1));
  EXPECT_THAT(shown.At(0, 974), IsColor(bottom, 1));
  EXPECT_THAT(shown.At(0, 487), IsColor(Lerp(bottom, top, 0.5f), 1)) << "Halfway up";

  // Wider than the widest phone: the picture is 750 wide, between margins of 125 that carry its rows.
  GetWindow().Resize({1000, 1200});
  const Bitmap wider = GetWindow().CaptureOpening();
  for (const int x : {0, 124, 500, 999}) {
    EXPECT_THAT(wider.At(x, 0), IsColor(top, 3)) << x;
    EXPECT_THAT(wider.At(x, 600), IsColor(Lerp(bottom, top, 0.5f), 3)) << x;
    EXPECT_THAT(wider.At(x, 1199), IsColor(bottom, 3)) << x;
  }

  UseWindow({.Device = ScreenMetrics::Phone()});
  EXPECT_TRUE(GetWindow().CaptureOpening().Rgba.empty()) << "Without one the window opens black";
}

TEST_F(WindowTest, TheOpeningCopiedOntoTheWindowIsTheKeptPictureThatFramesCopy) {
  // Steep enough for runs of one row and of many.
  constexpr Color bottom = Color::FromBytes(0x10, 0xEB, 0xFC), top = Color::FromBytes(0xF0, 0xE0, 0xFB);
  for (const Vector2Int size : {Vector2Int(450, 975), Vector2Int(121, 262)}) {
    UseWindow({.Device = ScreenMetrics::Phone(),
               .Aspects = PhoneShapes,
               .Size = size,
               .Opening = OpeningPicture{bottom, top}});
    const Bitmap opening = GetWindow().CaptureOpening();
    const Bitmap copied = GetWindow().CaptureWindow();
    ASSERT_EQ(opening.Width, size.x);
    ASSERT_EQ(opening.Height, size.y);
    EXPECT_TRUE(opening.Rgba == copied.Rgba) << size.x << " x " << size.y;
  }
}

TEST_F(WindowTest, TheOpeningsRowsReachAFramebufferAsPaintedInEitherOrderOfChannels) {
  const OpeningPicture opening{Color::FromBytes(0x10, 0xEB, 0xFC), Color::FromBytes(0xF0, 0x20, 0x40)};
  const Vector2Int size(70, 90);  // Two strips and part of a third.
  GetWindow().Device();
  const auto read = [&](GLuint framebuffer) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x * size.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  const FlatSurface painted(size);
  PaintOpening(opening, painted);
  const std::vector<uint8_t> rows = read(painted.Framebuffer);
  for (const bool isBlueFirst : {false, true}) {
    const FlatSurface copied(size);
    CopyOpening(opening, copied.Framebuffer, size, isBlueFirst);
    const std::vector<uint8_t> shown = read(copied.Framebuffer);
    const size_t rowBytes = static_cast<size_t>(size.x) * 4;
    // The painted surface's first row is its top, and the framebuffer's its bottom.
    for (int y = 0; y < size.y; ++y) {
      ASSERT_TRUE(std::equal(rows.begin() + y * rowBytes, rows.begin() + (y + 1) * rowBytes,
                             shown.end() - (y + 1) * rowBytes))
          << "Row " << y << (isBlueFirst ? ", blue first" : "");
    }
  }
}

TEST(WindowDeathTest, WithoutADisplayThereIsOneSentence) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto open = [] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    try {
      const Window window({});
    } catch (const WindowError& error) {
      std::fputs(error.what(), stderr);
      std::_Exit(1);
    }
  };
  EXPECT_EXIT(open(), testing::ExitedWithCode(1), "There is no display to open a window on");
}

}  // namespace
}  // namespace plumbay
