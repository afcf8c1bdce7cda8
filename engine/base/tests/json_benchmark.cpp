// How long an object of many members takes to read, as a configuration of that size would at start-up.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace plumbay {
namespace {

std::string ObjectOf(std::int64_t count) {
  std::string text = "{";
  for (std::int64_t i = 0; i < count; ++i)
    text += fmt::format(R"({}"value_{:06}":{})", i == 0 ? "" : ",", i, i);
  return text + "}";
}

void ReadObject(benchmark::State& state) {
  const std::string text = ObjectOf(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ParseJson(text));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadObject)->Arg(10'000)->Arg(30'000)->Arg(300'000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace plumbay
