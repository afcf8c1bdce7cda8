// What a frame of a full board costs in the default window, waiting for the driver to finish.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/render/frame/plan.h"
#include "engine/render/tests/sample_board.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"

namespace plumbay {
namespace {

// About 250 meshes.
struct Stage {
  ~Stage() { FrameLoop::Shutdown(); }

  void Turn(SceneObject& object) { object.SetEulerAngles({55, ++Angle, 0}); }
  void Draw() {
    Display.Draw();
    glFinish();
  }

  Window Display{{.IsOffscreen = true}};
  SampleBoard Board{6, 12};
  float Angle = 0;
};

void AtRest(benchmark::State& state) {
  Stage stage;
  stage.Draw();
  for (auto _ : state) stage.Draw();
}

void OneTileMoving(benchmark::State& state) {
  Stage stage;
  stage.Draw();
  for (auto _ : state) {
    stage.Turn(stage.Board.TopTile->Owner());
    stage.Draw();
  }
}

void EverythingChanging(benchmark::State& state) {
  Stage stage;
  stage.Draw();
  for (auto _ : state) {
    stage.Board.View->SetBackgroundColor({Repeat(stage.Angle += 0.1f, 1), 1, 1});
    stage.Draw();
  }
}

// Our own part of a changed frame, short of the calls to the driver.
void RecordingAndPlanning(benchmark::State& state) {
  Stage stage;
  Frame frame;
  PlanTrace before;
  for (auto _ : state) {
    stage.Turn(stage.Board.TopTile->Owner());
    frame.RecordScreen();
    Plan plan(frame, nullptr, {450, 975});
    benchmark::DoNotOptimize(plan.Trace.DifferenceFrom(before));
    before = std::move(plan.Trace);
  }
}

BENCHMARK(AtRest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OneTileMoving)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EverythingChanging)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RecordingAndPlanning)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace plumbay
