#include "engine/render/window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <thread>
#include <utility>

#include "engine/assets/scenes.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/system_library.h"
#include "engine/base/threads.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/device/graphics_device.h"
#include "engine/render/device/mip_levels.h"
#include "engine/scene/frame_loop.h"

namespace plumbay {
namespace {

constexpr int OffscreenWidth = 450;
// The smallest texts of the screens are of 10 points: smaller than two thirds of a pixel a point, they are
// no longer read. A phone's screen of 411 points across then takes a window at least 275 wide.
constexpr float LeastPixelsPerPoint = 2.0f / 3;
constexpr float ShareOfDisplay = 0.9f;
// The window system is handed a copy of the icon, and the library keeps one of its own: a taskbar or a
// switcher shows it no larger.
constexpr int LargestIcon = 128;

struct AttachedWindow {
  Ref<Window> Value;
};

std::optional<PointerButton> PointerButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return PointerButton::Primary;
    case SDL_BUTTON_RIGHT:
      return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE:
      return PointerButton::Middle;
    default:
      return std::nullopt;
  }
}

EditKey EditKeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return EditKey::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EditKey::Enter;
    default:
      return EditKey::None;
  }
}

Vector2Int Fit(Vector2 shape, Vector2 room) {
  const float scale = std::min(room.x / shape.x, room.y / shape.y);
  return glm::max(Vector2Int(shape * scale + 0.5f), 1);
}

// The device's shorter side and density stay; its longer one follows the window, beyond the range only where
// that keeps the screen as high as the window: a window wider than the widest shape shows the picture's edges
// at its sides, while a higher one gets a higher screen, so that what is anchored at the top and the bottom
// stays at the window's edges.
ScreenMetrics Shaped(const ScreenMetrics& device, Vector2Int window, AspectRange aspects) {
  if (aspects.Greatest <= 0) return device;
  const bool isUpright = device.Height >= device.Width;
  const float windowAspect = isUpright ? static_cast<float>(window.y) / static_cast<float>(window.x)
                                       : static_cast<float>(window.x) / static_cast<float>(window.y);
  const float aspect =
      isUpright ? std::max(windowAspect, aspects.Least) : std::clamp(windowAspect, 1.0f, aspects.Greatest);
  const int shorter = std::min(device.Width, device.Height);
  const int longer = static_cast<int>(std::lround(static_cast<float>(shorter) * aspect));
  ScreenMetrics shaped = device;
  (isUpright ? shaped.Height : shaped.Width) = longer;
  return shaped;
}

// The smallest window that shows the screen at LeastPixelsPerPoint, lying as the device does now: its shorter
// side holds the screen's shorter one, and its longer side the screen at its squarest shape. A device that
// turns when the window is wider than high finds the same room on its side, and the window system is told
// of the shape that it lies in, or it would hold a window on its side to the height of one upright.
Vector2Int LeastWindow(const WindowOptions& options, bool isLandscape) {
  const ScreenMetrics& device = options.Device;
  const float shorterSide = static_cast<float>(std::min(device.Width, device.Height));
  const float longerSide = static_cast<float>(std::max(device.Width, device.Height));
  const float squarest = options.Aspects.Greatest > 0 ? options.Aspects.Least : longerSide / shorterSide;
  const float shorter = std::ceil(shorterSide / device.Density * LeastPixelsPerPoint);
  const Vector2Int least(shorter, std::ceil(shorter * std::max(squarest, 1.0f)));
  return (device.Height >= device.Width) != isLandscape ? least : Vector2Int(least.y, least.x);
}

Vector2Int ComfortableSize(Vector2 shape) {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  return Fit(shape, Vector2(display.w, display.h) * ShareOfDisplay);
}

// Closing a window would unload the graphics driver, which loses the tables it has built each time: a leak.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t /*size*/, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& name : libraries) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

struct UrlProgramMissing {
  std::atomic<bool> IsReported = false;
};

// The library hands a link to xdg-open without knowing whether there is one to take it.
bool OpenUrl(const std::string& url) {
  constexpr std::string_view Program = "xdg-open";
  const char* path = SDL_getenv("PATH");
  for (const std::string& folder : Split(path ? path : "", ':')) {
    if (!folder.empty() && access((std::filesystem::path(folder) / Program).c_str(), X_OK) == 0)
      return SDL_OpenURL(url.c_str()) == 0;
  }
  if (!Global<UrlProgramMissing>().IsReported.exchange(true))
    Log::Warning(fmt::format("Links cannot be opened: there is no {} program to open them with.", Program));
  return false;
}

struct EglLibrary {
  static constexpr const char* Soname = "libEGL.so.1";
  decltype(&eglGetPlatformDisplay) GetPlatformDisplay;
  decltype(&eglInitialize) Initialize;
  decltype(&eglTerminate) Terminate;
  decltype(&eglGetCurrentDisplay) GetCurrentDisplay;
  decltype(&eglGetCurrentSurface) GetCurrentSurface;
  decltype(&eglQueryString) QueryString;
  decltype(&eglSurfaceAttrib) SurfaceAttrib;
  decltype(&eglGetProcAddress) GetProcAddress;
};

bool FillEgl(const SystemLibrary& library, EglLibrary& egl) {
  return library.Find("eglGetPlatformDisplay", egl.GetPlatformDisplay) &&
         library.Find("eglInitialize", egl.Initialize) && library.Find("eglTerminate", egl.Terminate) &&
         library.Find("eglGetCurrentDisplay", egl.GetCurrentDisplay) &&
         library.Find("eglGetCurrentSurface", egl.GetCurrentSurface) &&
         library.Find("eglQueryString", egl.QueryString) &&
         library.Find("eglSurfaceAttrib", egl.SurfaceAttrib) &&
         library.Find("eglGetProcAddress", egl.GetProcAddress);
}

// How the window's surface is shown. Where it keeps its picture from one frame to the next, a frame copies
// only what changed onto it; where the driver takes the changed rectangles with the swap, the window system
// is handed only those.
class WindowSwap {
 public:
  WindowSwap() = default;
  // Of the current context's surface.
  static WindowSwap OfCurrent() {
    WindowSwap swap;
    const EglLibrary* egl = OpenSystemLibrary<EglLibrary, FillEgl>();
    if (!egl) return swap;
    swap._display = egl->GetCurrentDisplay();
    swap._surface = egl->GetCurrentSurface(EGL_DRAW);
    if (swap._display == EGL_NO_DISPLAY || swap._surface == EGL_NO_SURFACE) return swap;
    swap._keepsPicture =
        egl->SurfaceAttrib(swap._display, swap._surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
    // The two extensions name the same function.
    constexpr std::pair<std::string_view, const char*> SwapsWithDamage[] = {
        {"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
        {"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}};
    const char* extensions = egl->QueryString(swap._display, EGL_EXTENSIONS);
    for (const std::string& extension : Split(extensions ? extensions : "", ' ', SplitOptions::RemoveEmpty)) {
      for (const auto& [name, function] : SwapsWithDamage) {
        if (extension == name && !swap._swapWithDamage)
          swap._swapWithDamage =
              reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(egl->GetProcAddress(function));
      }
    }
    return swap;
  }

  bool KeepsPicture() const { return _keepsPicture; }

  // With the rectangles, from the bottom left, that changed since the last frame; none: all of it.
  void Swap(SDL_Window* window, std::span<const PixelRect> damage) const {
    if (damage.empty() || !_swapWithDamage) {
      SDL_GL_SwapWindow(window);
      return;
    }
    std::vector<EGLint> rects;
    rects.reserve(damage.size() * 4);
    for (const PixelRect& rect : damage) rects.insert(rects.end(), {rect.X, rect.Y, rect.Width, rect.Height});
    _swapWithDamage(_display, _surface, rects.data(), static_cast<EGLint>(damage.size()));
  }

 private:
  EGLDisplay _display = EGL_NO_DISPLAY;
  EGLSurface _surface = EGL_NO_SURFACE;
  bool _keepsPicture = false;
  PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC _swapWithDamage = nullptr;
};

// The graphics driver is loaded as the window is made, and a software driver spends most of that linking its
// compiler's library. Reaching the window system before that is mostly waiting, so meanwhile a worker loads
// the driver by opening a display of no window on it.
class DriverLoading {
 public:
  DriverLoading() = default;
  DriverLoading(const DriverLoading&) = delete;
  DriverLoading& operator=(const DriverLoading&) = delete;
  ~DriverLoading() { Close(); }

  // Before the window's own display starts the driver: two at once might each set up its shared state.
  void Finish() {
    if (_worker.joinable()) _worker.join();
  }
  // Once the window's display holds the driver, which then stays loaded.
  void Close() {
    Finish();
    if (_display != EGL_NO_DISPLAY) _egl->Terminate(std::exchange(_display, EGL_NO_DISPLAY));
  }

 private:
  void Load() {
    _egl = OpenSystemLibrary<EglLibrary, FillEgl>();
    if (!_egl) return;
    // Drivers other than Mesa's have no such display, and are loaded with the window.
    const EGLDisplay display =
        _egl->GetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display != EGL_NO_DISPLAY && _egl->Initialize(display, &major, &minor) == EGL_TRUE)
      _display = display;
  }

  const EglLibrary* _egl = nullptr;
  EGLDisplay _display = EGL_NO_DISPLAY;
  std::jthread _worker{[this] { Load(); }};
};

// The video system, for as long as this lives.
struct Video {
  explicit Video(bool isOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                            SDL_HINT_OVERRIDE);
    // A real window turns an interrupt into an orderly quit; a test or a script is simply ended.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Without a display the library falls back, unasked, on a driver that shows nothing.
    const std::string_view driver = hasStarted ? SDL_GetCurrentVideoDriver() : "";
    const bool isBlind =
        (driver == "offscreen" || driver == "dummy") && !isOffscreen && !SDL_getenv("SDL_VIDEODRIVER");
    if (hasStarted && !isBlind) return;
    SDL_Quit();
    throw WindowError("There is no display to open a window on.");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

}  // namespace

// The system's window and its OpenGL context.
class Window::Native {
 public:
  explicit Native(const WindowOptions& options)
      : _driver(options.IsOffscreen ? nullptr : std::make_unique<DriverLoading>()),
        _video(options.IsOffscreen) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Offscreen, the picture is never copied to the system's window.
    Vector2Int size = options.IsOffscreen ? Vector2Int(1) : options.Size;
    const Vector2Int least = LeastWindow(options, false);
    if (size == Vector2Int(0))
      size = glm::max(ComfortableSize({options.Device.Width, options.Device.Height}), least);
    if (_driver) _driver->Finish();
    _window.reset(SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(Handle()));
    if (_driver) _driver->Close();
    if (!_context)
      throw WindowError(fmt::format("OpenGL ES 3.0 is needed but not available ({}).", SDL_GetError()));
    if (options.IsOffscreen) return;
    SetLeastSize(least);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    _swap = WindowSwap::OfCurrent();
  }

  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;
  // Before the context goes, which would take the driver with it.
  ~Native() { KeepDriverLoaded(); }

  SDL_Window* Handle() const { return _window.get(); }
  const WindowSwap& Swap() const { return _swap; }

  void SetLeastSize(Vector2Int least) const { SDL_SetWindowMinimumSize(Handle(), least.x, least.y); }

  Vector2Int PixelSize() const {
    Vector2Int size{0};
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return glm::max(size, 1);
  }

  // The mouse is reported in these, which on a dense display are larger than pixels.
  Vector2Int PointSize() const {
    Vector2Int size{0};
    SDL_GetWindowSize(Handle(), &size.x, &size.y);
    return glm::max(size, 1);
  }

  void SetIcon(const Bitmap& icon) const {
    if (icon.Rgba.empty()) return;
    // The library only reads the pixels.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.Rgba.data()), icon.Width, icon.Height,
                                           32, icon.Width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(Handle(), surface);
    SDL_FreeSurface(surface);
  }

 private:
  // Only for a window of the system's: tests and tools open many windows offscreen, on a loaded driver.
  std::unique_ptr<DriverLoading> _driver;
  Video _video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
  WindowSwap _swap;
};

Window::Window(WindowOptions options) : _options(std::move(options)), _size(_options.Size) {
  if (!_options.IsOffscreen) {
    Open();
    _size = _native->PixelSize();
  } else if (_size == Vector2Int(0)) {
    _size = {OffscreenWidth, OffscreenWidth * _options.Device.Height / _options.Device.Width};
  }
  Attach();
  if (_options.IsOffscreen) return;
  if (_options.Opening) ShowOpening(*_options.Opening);
  if (_options.Icon) DecodeIcon();
}

void Window::ShowOpening(const OpeningPicture& opening) {
  const bool isKept = _device->ShowOpening(opening, _size, _picture);
  SDL_GL_SwapWindow(_native->Handle());
  // Only now, so that the first picture waits for no texture.
  if (!isKept) _device->KeepOpening(opening, _picture);
}

void Window::DecodeIcon() {
  // Meanwhile the main thread draws: decoding on it held the splash up by a frame.
  Workers::Run([decode = std::exchange(_options.Icon, nullptr),
                show = Guarded(this, [this](const Bitmap& icon) { _native->SetIcon(icon); })] {
    MainThread::Post([icon = ShrunkImage(decode(), LargestIcon), show]() mutable { show(icon); });
  });
}

Window::~Window() = default;

void Window::Open() {
  if (_native) return;
  _native = std::make_unique<Native>(_options);
  _device = std::make_unique<GraphicsDevice>(_options.ProgramFolder);
}

GraphicsDevice& Window::Device() {
  Open();
  return *_device;
}

void Window::Attach() {
  Global<AttachedWindow>().Value = this;
  _scenesChanging = Scenes::Changing().Connect([this] {
    FitScreen();
    if (_device) _device->FreeScenePictures();
  });
  if (!_options.IsOffscreen) Application::SetUrlOpener(OpenUrl);
  FitScreen();
}

Window* Window::Attached() { return Global<AttachedWindow>().Value.Get(); }

Vector2Int Window::LeastSize() const { return LeastWindow(_options, _isLandscape); }

void Window::FitScreen() {
  // With both allowed the window decides; with neither, the device stays as it lies.
  const bool portrait = Screen::AllowsPortrait(), landscape = Screen::AllowsLandscape();
  if (_options.CanRotate && (portrait || landscape)) {
    const bool wasLandscape = std::exchange(_isLandscape, landscape && (!portrait || _size.x > _size.y));
    if (!_options.IsOffscreen && _native && wasLandscape != _isLandscape) _native->SetLeastSize(LeastSize());
  }
  // The screen takes the window's shape at once, and the open screens lay themselves out again for it, as the
  // next one would be laid out.
  const ScreenMetrics shape =
      Shaped(_isLandscape ? _options.Device.Rotated() : _options.Device, _size, _options.Aspects);
  const bool isReshaped = std::exchange(_shape, shape) != shape;
  Screen::SetMetrics(_shape);

  Vector2Int size = Fit(Screen::Size(), _size);
  // Rounding must not leave a black line along an edge.
  if (glm::all(glm::lessThanEqual(_size - size, Vector2Int(2)))) size = _size;
  _picture = {(_size.x - size.x) / 2, (_size.y - size.y) / 2, size.x, size.y};
  if (isReshaped) ScreenReshaped();
}

void Window::Minimize() {
  if (!_options.IsOffscreen) SDL_MinimizeWindow(_native->Handle());
}

void Window::BringToFront() {
  if (_options.IsOffscreen) return;
  SDL_RestoreWindow(_native->Handle());
  SDL_RaiseWindow(_native->Handle());
}

void Window::Resize(Vector2Int size) {
  if (!_options.IsOffscreen) SDL_SetWindowSize(_native->Handle(), size.x, size.y);
  _size = _options.IsOffscreen ? size : _native->PixelSize();
  FitScreen();
}

DrawReport Window::Draw() {
  const DrawReport report = Device().DrawScreen({_picture.Width, _picture.Height});
  if (_options.IsOffscreen || (!_needsShowing && report.Area.IsEmpty())) return report;
  // A small change over a still screen is copied alone onto the last frame, where the window keeps it.
  std::vector<PixelRect> damage;
  if (!std::exchange(_needsShowing, false) && _native->Swap().KeepsPicture())
    damage = WindowDamage(report.Parts, _size, _picture);
  _device->CopyToWindow(_size, _picture, damage);
  _native->Swap().Swap(_native->Handle(), damage);
  return report;
}

void Window::DrawForCapture() {
  // The scene may have been changed since the last frame.
  if (!FrameLoop::IsInFrame()) FrameLoop::On(Phase::Layout)();
  Draw();
}

Bitmap Window::Capture() {
  DrawForCapture();
  return _device->ReadScreen();
}

Bitmap Window::CaptureWindow() {
  DrawForCapture();
  return _device->ReadWindow(_size, _picture);
}

Bitmap Window::CaptureOpening() {
  return _options.Opening ? Device().ReadOpening(*_options.Opening, _size, _picture) : Bitmap();
}

bool Window::PollEvents(std::chrono::milliseconds wait) {
  Open();
  bool hadEvents = false;
  SDL_Event event;
  if (wait > wait.zero() && SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())) == 1) {
    Handle(event);
    hadEvents = true;
  }
  for (; SDL_PollEvent(&event); hadEvents = true) Handle(event);
  FitScreen();
  Screen::GetSleepTimeout() == SleepTimeout::NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  return hadEvents;
}

void Window::WakeUp() {
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      _pointer = ToScreen(event.button.x, event.button.y);
      if (const auto button = PointerButtonOf(event.button.button);
          button && Rect::FromCorners({0, 0}, Screen::Size()).Contains(_pointer)) {
        Input::PostPress(_pointer, *button);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (const auto button = PointerButtonOf(event.button.button))
        Input::PostRelease(ToScreen(event.button.x, event.button.y), *button);
      break;
    case SDL_MOUSEMOTION:
      _pointer = ToScreen(event.motion.x, event.motion.y);
      Input::PostMove(_pointer);
      break;
    case SDL_MOUSEWHEEL:
      Input::PostScroll(_pointer, {event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) Input::PostBackKey();
      Input::PostEditKey(EditKeyOf(event.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      Input::PostText(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window.event);
      break;
    case SDL_QUIT:
      Application::Quit();
      break;
    default:
      break;
  }
}

void Window::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (!_options.IsOffscreen) _size = _native->PixelSize();
      FitScreen();
      [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
      _needsShowing = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetFocus(kind == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      SetMinimized(kind == SDL_WINDOWEVENT_MINIMIZED);
      break;
    default:
      break;
  }
}

void Window::SetFocus(bool hasFocus) {
  if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
  // The real release would go to another window.
  if (!hasFocus) {
    for (const PointerButton button :
         {PointerButton::Primary, PointerButton::Secondary, PointerButton::Middle})
      Input::PostRelease(_pointer, button);
  }
  FrameLoop::SetFocus(hasFocus);
}

void Window::SetMinimized(bool isMinimized) {
  if (std::exchange(_isMinimized, isMinimized) == isMinimized) return;
  _needsShowing = true;
  FrameLoop::SetPaused(isMinimized);
}

Vector2 Window::ToScreen(int x, int y) const {
  const Vector2 pixelsPerPoint =
      _options.IsOffscreen ? Vector2(1) : Vector2(_size) / Vector2(_native->PointSize());
  const Vector2 pixel = (Vector2(x, y) + 0.5f) * pixelsPerPoint;
  const Vector2 share = (pixel - Vector2(_picture.X, _picture.Y)) / Vector2(_picture.Width, _picture.Height);
  return Vector2(share.x, 1 - share.y) * Screen::Size();
}

}  // namespace plumbay
