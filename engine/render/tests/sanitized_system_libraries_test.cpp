// A sanitized program that meets only what system libraries are known to leave to the sanitizers, a leak or a
// race inside them, ends as it would unsanitized: without a report, quietly, with success.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "engine/render/tests/sample_images.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#ifdef __SANITIZE_THREAD__
namespace {
std::atomic<int> racesReported = 0;
}
// Called for each race that the sanitizer prints rather than suppresses.
extern "C" void __tsan_on_report(const void*) { ++racesReported; }
#endif

namespace plumbay {
namespace {

TEST(SanitizedSystemLibrariesTest, AWorkersLastSdlErrorIsNoLeak) {
#ifdef __SANITIZE_ADDRESS__
  testing::internal::CaptureStderr();
  // SDL frees a thread's error buffer only for threads that it started, so this one's stays behind.
  std::thread([] { SDL_SetError("a worker's error"); }).join();
  // The same check as at exit, which would otherwise end the test's process with a failure.
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
#else
  GTEST_SKIP() << "only the leak checker tells";
#endif
}

TEST(SanitizedSystemLibrariesTest, TimeZonesReloadedOnTwoThreadsAreNoRace) {
#ifdef __SANITIZE_THREAD__
  const char* const zone = std::getenv("TZ");
  const std::string kept = zone ? zone : "";
  // Each reload frees the zone's name that the last one copied, under a lock of glibc's own that the
  // sanitizer does not see. The flag is relaxed, so the sanitizer sees no order between the threads either.
  setenv("TZ", "UTC0", 1);
  static char first[] = "TZ=UTC0", second[] = "TZ=UTC1";
  std::atomic<bool> firstReloaded = false;
  std::thread one([&] {
    putenv(first);
    tzset();
    firstReloaded.store(true, std::memory_order_relaxed);
  });
  std::thread two([&] {
    while (!firstReloaded.load(std::memory_order_relaxed)) std::this_thread::yield();
    putenv(second);
    tzset();
  });
  one.join();
  two.join();
  EXPECT_EQ(racesReported, 0);
  if (zone)
    setenv("TZ", kept.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
#else
  GTEST_SKIP() << "only the thread sanitizer tells";
#endif
}

TEST(SanitizedSystemLibrariesTest, PicturesDecodedOnTwoThreadsShareSdlsPixelFormatWithoutARace) {
#ifdef __SANITIZE_THREAD__
  const Bytes file = SamplePng();
  // SDL keeps one description of each pixel format for all its surfaces, and hands it from thread to thread
  // under a spin lock of its own. Here one thread makes it and another decodes a picture of that format, with
  // nothing between them that the sanitizer sees, as on the main thread and a decoding worker.
  std::atomic<bool> made = false, decoded = false;
  std::thread maker([&] {
    SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    made.store(true, std::memory_order_relaxed);
    while (!decoded.load(std::memory_order_relaxed)) std::this_thread::yield();
    SDL_FreeFormat(format);
  });
  std::thread decoder([&] {
    while (!made.load(std::memory_order_relaxed)) std::this_thread::yield();
    EXPECT_EQ(DecodeImage(file).Rgba, SampleBitmap().Rgba);
    decoded.store(true, std::memory_order_relaxed);
  });
  maker.join();
  decoder.join();
  EXPECT_EQ(racesReported, 0);
#else
  GTEST_SKIP() << "only the thread sanitizer tells";
#endif
}

}  // namespace
}  // namespace plumbay
