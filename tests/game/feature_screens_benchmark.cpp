// The frames of fast flicks along the feature modules' long screens in the build with features on the sample
// servers: the spring event's map of seventeen levels in three stages, and the tournament's leaderboard with
// a hundred players, whose state the sample is given for it. Each is drawn every frame in an offscreen window
// as the desktop's run loop draws it. A frame is one FrameLoop::RunFrame, drawing included; its own work is
// its time less the time spent inside OpenGL calls, the glFinish that ends its drawing among them. Counters
// are in microseconds, over every frame of every run; each run is a fresh launch that flicks from one end of
// the screen's list to the other and back. The slow frames, at or above the 99th percentile, are taken apart
// by the frame loop's phases.
#include "tests/game/driver_time.h"
// The timed definitions come first, so that nothing else declares the OpenGL functions differently.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/app/feature_build.h"
#include "game/app/plumbay_project_context.h"
#include "game/features/live_ops/live_ops_wrapper.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "modules/tournaments/tournaments_controller.h"
#include "tests/game/frame_costs.h"
#include "tests/whole_game_support/game_test.h"
#include "tools/sample_servers/sample_servers.h"

namespace plumbay {
namespace {

namespace fs = std::filesystem;

// A day of the sample's event, tournament and month.
const DateTime SampleDay(2026, 12, 15, 12, 0, 0, DateTimeKind::Utc);
constexpr int Players = 100;
constexpr int TutorialPages = 3;
// Flicks each way: more than either list needs to reach its end, so that the last ones push against it.
constexpr int Flicks = 12;
constexpr int FlickFrames = 4;
constexpr int FramesBetweenFlicks = 2;
constexpr int SettleFrames = 60;
constexpr float FlickX = 540, FlickLow = 500, FlickHigh = 1900;

class FeaturesStage : public GameTest {
 public:
  void TestBody() override {}

  // The frames of the flicks, from the screen's opening on a fresh launch; empty, with the fault, if the
  // screen could not be reached or its list did not move end to end. The list starts at its top or bottom.
  std::vector<OwnWork> FlickAlong(std::string& fault) {
    try {
      PlugAllIn();
      OpenScreen();
    } catch (const DriveError& error) {
      fault = error.what();
      return {};
    }
    const Ref<ScrollView> list = FindLongestList();
    if (!list) {
      fault = "The screen has no list that scrolls";
      return {};
    }
    std::vector<OwnWork> frames;
    const bool fromTop = list->NormalizedPosition().y > 0.5F;
    // Towards the top of a list the finger moves down.
    for (const bool down : {!fromTop, fromTop}) {
      for (int flick = 0; flick < Flicks; ++flick) Flick(down, frames);
      for (int settle = 0; settle < SettleFrames; ++settle) frames.push_back(TimeOwnWork(*_phases));
      const float reached = list->NormalizedPosition().y, expected = down ? 1.0F : 0.0F;
      if (std::abs(reached - expected) > 0.05F)
        fault += fmt::format("The flicks reached {:.2f} of the list, not {}. ", reached, expected);
    }
    for (const std::string& exception : TakeExceptions()) fault += exception + "\n";
    if (!fault.empty()) frames.clear();
    return frames;
  }

 protected:
  // The sample content, after `change` has had its way with a copy of it.
  explicit FeaturesStage(const std::function<void(const fs::path&)>& change = nullptr) {
    Against = Opponent::None;
    Clock::SetVirtual(SampleDay);
    fs::path content = PLUMBAY_SAMPLE_CONTENT;
    if (change) {
      content = Folder() / "sample_content";
      fs::copy(PLUMBAY_SAMPLE_CONTENT, content, fs::copy_options::recursive);
      change(content);
    }
    _servers.emplace(content, SampleSettings{.Packs = PLUMBAY_BUILT_PACKS,
                                             .Month = {{SampleDay.Month(), SampleDay.Year()}},
                                             .ClockStart = SampleDay.ToUnixSeconds()});
  }

  virtual void OpenScreen() = 0;

 private:
  void AddAssets() override {
    AddFeatureAssets(ParseFeatureConfigs(_servers->FeatureConfigs("")), Folder() / "feature_assets");
  }

  // Every feature, as the build with features plugs them in.
  void PlugAllIn() {
    LaunchToMenu();
    _drawing = FrameLoop::On(Phase::Draw).Connect([] {
      Window::Attached()->Draw();
      glFinish();
    });
    _phases.emplace();
    PlumbayProjectContext& context = *Scene::FindComponent<PlumbayProjectContext>();
    for (const CreationStep step : CreationSteps()) (context.*step)();
  }

  // The one that holds the most.
  static Ref<ScrollView> FindLongestList() {
    Ref<ScrollView> longest;
    for (const Ref<ScrollView>& scroll : Scene::FindComponents<ScrollView>()) {
      if (!scroll->Scrolls(AxisY) || !scroll->Content()) continue;
      if (!longest || scroll->Content()->Size().y > longest->Content()->Size().y) longest = scroll;
    }
    return longest;
  }

  void Flick(bool down, std::vector<OwnWork>& frames) {
    const Vector2 from{FlickX, down ? FlickHigh : FlickLow}, to{FlickX, down ? FlickLow : FlickHigh};
    Input::PostPress(from);
    frames.push_back(TimeOwnWork(*_phases));
    for (int frame = 1; frame <= FlickFrames; ++frame) {
      Input::PostMove(Lerp(from, to, static_cast<float>(frame) / FlickFrames));
      frames.push_back(TimeOwnWork(*_phases));
    }
    Input::PostRelease(to);
    for (int frame = 0; frame <= FramesBetweenFlicks; ++frame) frames.push_back(TimeOwnWork(*_phases));
  }

  std::optional<SampleServers> _servers;
  Connection _drawing;
  std::optional<PhaseClock> _phases;
};

// The event's map, its tutorial already seen.
class MapStage : public FeaturesStage {
  void OpenScreen() override {
    const Ref<LiveOpsController> controller =
        ProjectContext::GetInstance<LiveOpsWrapper>()->LiveOpsControllerInstance();
    Player.WaitFor("the started event", [&] {
      const auto event = controller->CurrentEvent();
      return event && event->State() == LiveOpsEventState::Started && event->IsEventInitialized() &&
             event->PackagesValidation().IsPackagesValidAll();
    });
    controller->CommonProgressController().CompleteTutorial(LiveOpsEventType::map);
    if (!controller->OpenLiveOpsFromBanner()) throw DriveError("The event screen does not open");
    Player.Await("event_screen");
    Player.Wait(1);
  }
};

// The tournament's screen, opened by its link, with a hundred players and the sample player at the middle.
class BoardStage : public FeaturesStage {
 public:
  BoardStage()
      : FeaturesStage([](const fs::path& content) { FillBoard(content / "tournaments/state.json"); }) {}

 private:
  static void FillBoard(const fs::path& file) {
    nlohmann::json state = nlohmann::json::parse(ReadTextFile(file).value());
    nlohmann::json scores = nlohmann::json::array();
    for (int place = 0; place < Players; ++place) {
      const bool me = place == Players / 2;
      scores.push_back({{"u", me ? "Sample player" : fmt::format("Player {}", place + 1)},
                        {"ts", (Players - place) * 10}});
      if (me) scores.back()["p"] = true;
    }
    state["tournament"]["scores"] = scores;
    // Past the games that place a new player in a group.
    state["tournament"]["games_left"] = 0;
    if (WriteFile(file, AsBytes(state.dump()))) throw DriveError("cannot write " + file.string());
  }

  void OpenScreen() override {
    Player.WaitFor("the tournament's screen", [] {
      TournamentsController* const tournaments = TournamentsController::Instance();
      return tournaments && tournaments->CurrentTournament() &&
             tournaments->OpenTournamentsScreenFromDeeplink("game://tournaments");
    });
    Player.Wait(2);
    // The first opening brings the tutorial, which its last page's button closes.
    for (int page = 0; page < TutorialPages && ScreenSpace::FindVisible("next"); ++page) {
      Player.Tap("next");
      Player.Wait(0.5);
    }
    Player.Wait(1);
  }
};

// Each iteration is one run along the list and back; its time is the sum of its frames' own work.
template <class Stage>
void FramesOfFastFlicks(benchmark::State& state) {
  Stage stage;
  std::vector<OwnWork> own;
  for ([[maybe_unused]] auto run : state) {
    std::string fault;
    const std::vector<OwnWork> frames = stage.FlickAlong(fault);
    if (frames.empty()) {
      state.SkipWithError(fault.c_str());
      break;
    }
    Microseconds total{0};
    for (const OwnWork& frame : frames) total += frame.Whole;
    own.insert(own.end(), frames.begin(), frames.end());
    state.SetIterationTime(std::chrono::duration<double>(total).count());
  }
  CountOwnWork(state, own);
}
BENCHMARK(FramesOfFastFlicks<MapStage>)
    ->Name("FramesOfFastFlicksAlongAnEventMap")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FramesOfFastFlicks<BoardStage>)
    ->Name("FramesOfFastFlicksAlongAFullLeaderboard")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumbay
