// The frames of fast flicks along an event's map: the build with features on the sample servers, whose spring
// event is a map of seventeen levels in three stages, drawn every frame in an offscreen window as the
// desktop's run loop draws it. A frame is one FrameLoop::RunFrame, drawing included; its own work is its time
// less the time spent inside OpenGL calls, the glFinish that ends its drawing among them. Counters are in
// microseconds, over every frame of every run; each run is a fresh launch that flicks from the beach to the
// lighthouse and back.
#include "tests/game/driver_time.h"
// The timed definitions come first, so that nothing else declares the OpenGL functions differently.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/app/feature_build.h"
#include "game/app/plumbay_project_context.h"
#include "game/features/live_ops/live_ops_wrapper.h"
#include "modules/liveops/controller/live_ops_controller.h"
#include "tests/game/frame_costs.h"
#include "tests/whole_game_support/game_test.h"
#include "tools/sample_servers/sample_servers.h"

namespace plumbay {
namespace {

// A day of the sample's event and month.
const DateTime SampleDay(2026, 12, 15, 12, 0, 0, DateTimeKind::Utc);
// Flicks each way: more than the map needs to reach its end, so that the last ones push against it.
constexpr int Flicks = 8;
constexpr int FlickFrames = 4;
constexpr int FramesBetweenFlicks = 2;
constexpr int SettleFrames = 60;
constexpr float FlickX = 540, FlickLow = 500, FlickHigh = 1900;

class MapStage : public GameTest {
 public:
  MapStage() {
    Against = Opponent::None;
    Clock::SetVirtual(SampleDay);
    _servers.emplace(
        PLUMBAY_SAMPLE_CONTENT,
        SampleSettings{.Packs = PLUMBAY_BUILT_PACKS, .Month = {{SampleDay.Month(), SampleDay.Year()}}});
  }
  void TestBody() override {}

  // The frames of the flicks, from the map's opening on a fresh launch; empty, with the fault, if the map
  // could not be reached or did not move end to end.
  std::vector<Microseconds> FlickAlong(std::string& fault) {
    try {
      OpenMap();
    } catch (const DriveError& error) {
      fault = error.what();
      return {};
    }
    const Ref<ScrollView> map = FindMapScroll();
    if (!map) {
      fault = "The event screen has no scrolling map";
      return {};
    }
    std::vector<Microseconds> frames;
    // Towards the lighthouse the finger moves down.
    for (const bool up : {true, false}) {
      for (int flick = 0; flick < Flicks; ++flick) Flick(up, frames);
      for (int settle = 0; settle < SettleFrames; ++settle) frames.push_back(TimeOwnWork());
      const float reached = map->NormalizedPosition().y, expected = up ? 1.0F : 0.0F;
      if (std::abs(reached - expected) > 0.05F)
        fault += fmt::format("The flicks reached {:.2f} of the map, not {}. ", reached, expected);
    }
    for (const std::string& exception : TakeExceptions()) fault += exception + "\n";
    if (!fault.empty()) frames.clear();
    return frames;
  }

 private:
  void AddAssets() override {
    AddFeatureAssets(ParseFeatureConfigs(_servers->FeatureConfigs("")), Folder() / "feature_assets");
  }

  // Every feature, as the build with features plugs them in, and the event's tutorial already seen.
  void OpenMap() {
    LaunchToMenu();
    _drawing = FrameLoop::On(Phase::Draw).Connect([] {
      Window::Attached()->Draw();
      glFinish();
    });
    PlumbayProjectContext& context = *Scene::FindComponent<PlumbayProjectContext>();
    for (const CreationStep step : CreationSteps()) (context.*step)();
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

  static Ref<ScrollView> FindMapScroll() {
    for (const Ref<ScrollView>& scroll : Scene::FindComponents<ScrollView>()) {
      if (scroll->Owner().Name() == "Map") return scroll;
    }
    return nullptr;
  }

  static void Flick(bool up, std::vector<Microseconds>& frames) {
    const Vector2 from{FlickX, up ? FlickHigh : FlickLow}, to{FlickX, up ? FlickLow : FlickHigh};
    Input::PostPress(from);
    frames.push_back(TimeOwnWork());
    for (int frame = 1; frame <= FlickFrames; ++frame) {
      Input::PostMove(Lerp(from, to, static_cast<float>(frame) / FlickFrames));
      frames.push_back(TimeOwnWork());
    }
    Input::PostRelease(to);
    for (int frame = 0; frame <= FramesBetweenFlicks; ++frame) frames.push_back(TimeOwnWork());
  }

  std::optional<SampleServers> _servers;
  Connection _drawing;
};

void FramesOfFastFlicksAlongAnEventMap(benchmark::State& state) {
  MapStage stage;
  std::vector<double> own;
  for ([[maybe_unused]] auto run : state) {
    std::string fault;
    const std::vector<Microseconds> frames = stage.FlickAlong(fault);
    if (frames.empty()) {
      state.SkipWithError(fault.c_str());
      break;
    }
    Microseconds total{0};
    for (const Microseconds frame : frames) {
      own.push_back(frame.count());
      total += frame;
    }
    state.SetIterationTime(std::chrono::duration<double>(total).count());
  }
  CountOwnWork(state, own);
}
// Each iteration is one run along the map and back; its time is the sum of its frames' own work.
BENCHMARK(FramesOfFastFlicksAlongAnEventMap)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plumbay
