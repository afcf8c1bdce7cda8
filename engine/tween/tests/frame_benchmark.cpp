/*
 * Measures the time of a frame with 5000 idle objects, 300 of them moved by endless tweens, and
 * counts the heap allocations made meanwhile. The replaced global operators count for the whole
 * program.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/scene/behaviour.h"
#include "engine/scene/frame_loop.h"
#include "engine/tween/tween.h"

namespace {
std::size_t allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  return std::malloc(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace plumbay {
namespace {

void FrameWithIdleObjectsAndTweens(benchmark::State& state) {
  for (int i = 0; i < 5000; ++i) {
    const Ref<SceneObject> object = SceneObject::Create("Idle");
    object->AddComponent<Behaviour>();
    if (i < 300) Tweens::Move(*object, Vector3(1), 1).SetLoops(Endless, Loop::ThereAndBack);
  }
  // The first frame runs uncounted, so what the tweens set up when they begin stays out of the
  // figure.
  FrameLoop::RunFrame(1.0 / 60);
  const std::size_t before = allocations;
  for (auto _ : state) FrameLoop::RunFrame(1.0 / 60);
  const std::size_t during = allocations - before;
  // A total over all the iterations, not an average for one frame.
  state.counters["allocations"] = static_cast<double>(during);
  FrameLoop::Shutdown();
}
BENCHMARK(FrameWithIdleObjectsAndTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plumbay
