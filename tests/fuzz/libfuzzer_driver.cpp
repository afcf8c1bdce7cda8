/*
 * Lets libFuzzer drive the shared fuzz target: the setup hook runs once and stores the target's
 * seeds as corpus files, then the engine calls the second hook with each input it tries.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "tests/fuzz/fuzz_target.h"

// Writes the seeds into the corpus folder, which is the first argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  plumbay::Log::SetEcho(false);
  // Without a folder as first argument the fuzzing starts with no seeds.
  if (*argc < 2 || !std::filesystem::is_directory((*argv)[1])) return 0;
  int index = 0;
  for (const auto& seed : plumbay::FuzzSeeds()) {
    std::ofstream(std::filesystem::path((*argv)[1]) / ("seed" + std::to_string(index++)), std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plumbay::FuzzOne({data, size});
  return 0;
}
