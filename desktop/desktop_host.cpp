#include "desktop/desktop_host.h"

#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "desktop/shipped_files.h"
#include "desktop/start_error.h"
#include "engine/assets/assets.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/threads.h"
#include "engine/platform/application.h"
#include "engine/render/register_types.h"
#include "engine/render/sprite.h"
#include "engine/scene/frame_loop.h"
#include "modules/core/screen/screen_utils.h"

namespace plumbay {
namespace {

// The splash's backdrop, which its first scene shows while it waits for the answer about consent. None unless
// its template shades from one colour at the bottom to another at the top, which is all that the window can
// paint before its first frame. Read as the splash nests it, so that the file is read once.
std::optional<OpeningPicture> SplashBackdrop() {
  try {
    const Json& backdrop = *Assets::Shipped().ReadTemplate("ui/kit/backdrop").json;
    const Json& keys = backdrop.at("components").at("AdvancedUIGradient").at("gradient");
    const auto colorAt = [&](size_t index, double time) -> std::optional<Color> {
      const Json& key = keys.at(index);
      if (key.at("time").get<double>() != time) return std::nullopt;
      return Color::Parse(key.at("color").get<std::string>());
    };
    if (keys.size() != 2) return std::nullopt;
    const std::optional<Color> bottom = colorAt(0, 0), top = colorAt(1, 1);
    if (!bottom || !top) return std::nullopt;
    return OpeningPicture{*bottom, *top};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The picture that the splash shows, whose file the window decodes for its icon on a worker: loaded here, on
// the main thread, so that the splash finds it loaded and the file is read once.
std::function<Bitmap()> ShippedIcon() {
  RegisterRenderTypes();
  const Ref<Sprite> sprite = Assets::Load<Sprite>("art/icon");
  std::shared_ptr<const Bytes> file = sprite ? sprite->GetTexture()->EncodedFile() : nullptr;
  return [file = std::move(file)] { return file ? DecodeImage(*file) : Bitmap(); };
}

// Offscreen is for tests and tools, which leave the player's folders alone.
std::filesystem::path ProgramFolder(DesktopHost::Display display) {
  const std::filesystem::path cache = Application::CacheFolder();
  if (display == DesktopHost::Display::Offscreen || cache.empty()) return {};
  return cache / "programs";
}

// The graphics driver keeps the shaders that it compiles in the user's cache folder. Offscreen it keeps none,
// unless whoever runs it names a folder for them.
void KeepNoDriverShadersOffscreen(DesktopHost::Display display) {
  if (display == DesktopHost::Display::Offscreen && !std::getenv("MESA_SHADER_CACHE_DIR"))
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

// From the squarest to the longest of the phones and tablets that the layouts are made for. A phone stays
// longer than 3:2, which would make it a tablet.
constexpr AspectRange PhoneAspects{1.6f, 2.34f};
constexpr AspectRange TabletAspects{4.0f / 3, 16.0f / 9};

WindowOptions WindowFor(const Options& options, DesktopHost::Display display) {
  KeepNoDriverShadersOffscreen(display);
  return {.Title = "Plumbay",
          .Icon = display == DesktopHost::Display::Window ? ShippedIcon() : nullptr,
          .Device = options.IsTablet ? ScreenMetrics::Tablet() : ScreenMetrics::Phone(),
          .Aspects = options.IsTablet ? TabletAspects : PhoneAspects,
          .CanRotate = options.IsTablet,
          .IsOffscreen = display == DesktopHost::Display::Offscreen,
          .ProgramFolder = ProgramFolder(display),
          .Opening = SplashBackdrop()};
}

void BringWindowToFront() {
  if (Window* window = Window::Attached()) window->BringToFront();
}

// The data folder is kept from its first read on: the stand-in reads the player's identity there.
std::shared_ptr<DesktopStandIn> StandInFor(const Options& options) {
  Application::SetDataFolder(options.DataFolder);
  return std::make_shared<DesktopStandIn>(options);
}

int Refuse(const ProgramInfo& program, const std::exception& reason) {
  std::cerr << program.Name << ": " << reason.what() << '\n';
  return EXIT_FAILURE;
}

}  // namespace

DesktopHost::DesktopHost(const Options& options, Display display)
    : _lock(options.DataFolder), _native(StandInFor(options)), _window(WindowFor(options, display)) {
  // The terminal is the player's. The console's information lines, which a phone keeps in its system log
  // for developers, stay off it; warnings and errors, which tell of something the player meets, reach it.
  Log::SetEchoFrom(LogLevel::Warning);
  // Only now that the window is open may threads start (`DataFolderLock::AnswerCalls`).
  _lock.AnswerCalls([] { MainThread::Post(BringWindowToFront); });
  _native->KeepSession();
  if (const auto refused = DataFolderLock::WhyNotWritable(options.DataFolder)) {
    Log::Warning(
        fmt::format("Progress cannot be saved: the data folder {} cannot be written ({}: {}). The game "
                    "can be played, but nothing of it is kept.",
                    options.DataFolder.string(), refused->Folder.string(), refused->Reason));
    Application::SetUnwritableDataFolder(*refused);
  }
  if (!options.Language.empty()) Application::SetPreferredLanguages({options.Language});
  if (options.Seed) SharedRandom::Seed(*options.Seed);
  NativeBridge::SetHost(_native);
  _native->BackgroundRequested.Add(&_window, &Window::Minimize);
  // A phone's shape is known for the whole run, but a window's changes: a new detector measures it afresh,
  // and the safe area, kept for a while unless the width changes, is measured again. The device stays the
  // one asked for, however large a long window makes a phone's screen.
  const bool isTablet = options.IsTablet;
  ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorKnown>(isTablet));
  _window.ScreenReshaped.Add(&_window, [isTablet] {
    ScreenUtils::SetDeviceTypeDetector(std::make_shared<DeviceTypeDetectorKnown>(isTablet));
    ScreenUtils::SafeAreaForce();
  });
}

DesktopHost::~DesktopHost() {
  _lock.StopAnswering();
  FrameLoop::Shutdown();
  Log::SetEchoFrom(LogLevel::Info);
}

void DesktopHost::HandOverDeeplink(const std::string& link) {
  _native->AnswerDeeplink(link);
  FrameLoop::SetFocus(false);
  FrameLoop::SetFocus(true);
}

int RunProgram(const ProgramInfo& program, int argumentCount, char** arguments,
               const std::function<int(const Options&)>& run) {
  try {
    const auto options = ParseOptions(program, {arguments + 1, arguments + argumentCount}, std::cout);
    if (!options) return EXIT_SUCCESS;
    CheckShippedFiles();
    return run(*options);
  } catch (const BroughtToFront& running) {
    std::cout << program.Name << ": " << running.what() << '\n';
    return EXIT_SUCCESS;
  } catch (const StartError& error) {
    return Refuse(program, error);
  } catch (const WindowError& error) {
    return Refuse(program, error);
  }
}

}  // namespace plumbay
