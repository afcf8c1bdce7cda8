/*
 * Posts pointer and key events, then steps the frame loop by hand until the game has taken them.
 * Waits, taps and drags all run through RunFrame, which first gives busy workers some real time,
 * then advances the game by a sixtieth of a second, and during a monkey run also notes the top
 * screens. Named targets are looked up among the visible objects, and a tap is posted at the
 * centre of the one found.
 */
#include "tools/drive/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "engine/base/threads.h"
#include "engine/input/input.h"
#include "engine/net/http_request.h"
#include "engine/render/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "modules/core/context/project_context.h"
#include "modules/ui/windows/windows_manager.h"

namespace plumbay {
namespace {

// At 60 frames a second the sweep of a drag lasts 0.2 seconds.
constexpr int DragFrames = 12;
constexpr float LongestMonkeyPause = 0.3f;  // Seconds.
constexpr int LargestWindowSide = 4096;     // Pixels.

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

// A button that takes taps and that a press on its centre reaches, rather than a cover over it.
bool Answers(const ScreenSpace::VisibleObject& candidate) {
  const Ref<Button> button = candidate.Object->GetComponent<Button>();
  if (!button || !button->IsInteractable()) return false;
  // The graphic that is hit may be a child of the button, such as its label, so lying inside the
  // button's object is enough.
  const Ref<Graphic> hit = ScreenSpace::GraphicAt(candidate.Bounds.Center());
  return hit && hit->Owner().IsInside(*candidate.Object);
}

}  // namespace

void Driver::Wait(double seconds) {
  // Half a frame is taken off so that rounding cannot add one: 0.1 seconds is six frames, as the
  // clock is short of 0.0917 after the fifth and past it after the sixth.
  const double end = Time::RealNow() + seconds - FrameSeconds / 2;
  while (Time::RealNow() < end) RunFrame();
}

void Driver::WaitFor(const std::string& what, const std::function<bool()>& condition) {
  using namespace std::chrono;
  steady_clock::duration waited{};
  double spent = 0;
  // Tested before any frame runs, so a condition that already holds costs no time.
  while (!condition()) {
    // There are two budgets: 7200 frames that were not held up, and a minute of real time in
    // frames that were. Using up either one ends the wait.
    if (spent >= PatienceSeconds || waited >= LongestWaitForWorkers)
      throw DriveError("Waited in vain for " + what);
    const auto start = steady_clock::now();
    if (RunFrame())
      waited += steady_clock::now() - start;
    else
      spent += FrameSeconds;
  }
}

void Driver::Tap(const std::string& name) {
  // Of several of that name, such as the levels of a map, the one that would answer: a button that takes taps
  // and that a press on its centre reaches.
  for (const ScreenSpace::VisibleObject& candidate : ScreenSpace::VisibleObjects()) {
    if (candidate.Object->Name() == name && Answers(candidate)) return TapAt(candidate.Bounds.Center());
  }
  // No button answers, so the tap goes to a visible object of that name even if it is disabled or
  // covered.
  const auto target = ScreenSpace::FindVisible(name);
  if (!target) throw DriveError("Nothing visible is named " + name);
  TapAt(target->Bounds.Center());
}

void Driver::TapAt(Vector2 position) {
  Input::PostPress(position);
  Input::PostRelease(position);
  DeliverInput();
}

void Driver::Drag(Vector2 from, Vector2 to) {
  Press(from);
  Sweep([=](float share) { return Lerp(from, to, share); });
}

void Driver::Press(Vector2 position) {
  Input::PostPress(position);
  DeliverInput();
}

// Press must come first: it has put the pointer at share 0, so the moves begin at 1/12 and end at
// 1, where the release is posted.
void Driver::Sweep(const std::function<Vector2(float)>& path) {
  for (int frame = 1; frame <= DragFrames; ++frame) {
    Input::PostMove(path(static_cast<float>(frame) / DragFrames));
    DeliverInput();
  }
  Input::PostRelease(path(1));
  DeliverInput();
}

void Driver::HandOverLink(const std::string& link) {
  if (!_handOverLink) throw DriveError("Links cannot be handed over here");
  _handOverLink(link);
  RunFrame();
}

void Driver::Open(const std::string& type) {
  const TypeInfo* window = Types::Find(type);
  if (!window) throw DriveError("No type is named " + type);
  const auto windows = ProjectContext::TryGetInstance<WindowsManager>();
  if (!windows) throw DriveError("No screens are showing");
  if (!windows->Open(*window, {})) throw DriveError("The screens have no window " + type);
  RunFrame();
}

void Driver::Back() {
  Input::PostBackKey();
  DeliverInput();
}

std::map<std::string, int> Driver::Monkey(int count) {
  // From here on RunFrame notes screens. One that is already on top is counted as well, since the
  // set of earlier tops starts empty.
  _screensOpened.emplace();
  _topScreens.clear();
  NoteTopScreens();
  for (int done = 0; done < count; ++done) {
    const int percent = _random.Next(100);
    if (percent < 45) {
      TapAt(RandomButtonOrPoint());
    } else if (percent < 90) {
      // Drawn in its own statement, because C++ leaves the order of arguments open and the same
      // random numbers could otherwise swap the two ends.
      const Vector2 from = RandomPoint();
      Drag(from, RandomPoint());
    } else if (percent < 95) {
      Back();
    } else {
      FrameLoop::SetFocus(false);
      Wait(_random.Range(0.0f, LongestMonkeyPause));
      FrameLoop::SetFocus(true);
    }
    Wait(_random.Range(0.0f, LongestMonkeyPause));
  }
  std::map<std::string, int> opened = std::move(*_screensOpened);
  _screensOpened.reset();
  return opened;
}

void Driver::NoteTopScreens() {
  std::set<std::string> tops;
  for (const Ref<WindowsManager>& windows : Scene::FindComponents<WindowsManager>()) {
    if (const auto top = windows->GetTop()) tops.insert(top->ScreenId());
  }
  for (const std::string& screen : tops) {
    // Only arrivals count: a screen that stays on top for 100 frames adds 1, and one that is left
    // and returned to adds 2.
    if (!_topScreens.contains(screen)) ++(*_screensOpened)[screen];
  }
  _topScreens = std::move(tops);
}

void Driver::ResizeWindow(int width, int height) {
  if (!Window::Attached()) throw DriveError("There is no window to resize");
  if (std::min(width, height) < 1 || std::max(width, height) > LargestWindowSide)
    throw DriveError(fmt::format("A window's sides are 1 to {} pixels", LargestWindowSide));
  Window::Attached()->Resize({width, height});
  RunFrame();
}

void Driver::Shot(const std::filesystem::path& file) {
  if (!Window::Attached()) throw DriveError("There is no window to take a picture of");
  SavePng(Window::Attached()->CaptureWindow(), file);
}

void Driver::Tree(std::ostream& out) {
  for (const auto& [object, bounds] : ScreenSpace::VisibleObjects()) {
    // An empty string padded to twice the depth makes the indent: depth 3 gives six spaces.
    out << fmt::format("{:{}}{} [{:.0f} {:.0f} {:.0f}x{:.0f}]", "", 2 * DepthOf(*object), object->Name(),
                       bounds.x, bounds.y, bounds.width, bounds.height);
    if (const auto text = object->GetComponent<Text>()) out << " \"" << text->GetText() << '"';
    if (const auto button = object->GetComponent<Button>(); button && button->IsInteractable())
      out << " button";
    out << '\n';
  }
}

bool Driver::RunFrame() {
  const bool held = PaceWorkers();
  FrameLoop::RunFrame(FrameSeconds);
  if (_screensOpened) NoteTopScreens();
  return held;
}

bool Driver::PaceWorkers() {
  using namespace std::chrono;
  const auto end = steady_clock::now() + duration<double>(FrameSeconds);
  while (Workers::AreBusy() || Http::IsBusy()) {
    // The frame's real time is up while work remains. With no work the loop is skipped, and frames
    // are not slowed at all.
    if (steady_clock::now() >= end) return true;
    std::this_thread::sleep_for(100us);
  }
  return false;
}

void Driver::DeliverInput() {
  while (Input::HasPendingEvents()) RunFrame();
}

Vector2 Driver::RandomPoint() { return Vector2{_random.Value(), _random.Value()} * Screen::Size(); }

// Blind taps would hardly ever leave the first screen, and taps on buttons under a pop-up's cover would
// seldom get past a pop-up of several pages.
Vector2 Driver::RandomButtonOrPoint() {
  // The random point keeps the list from being empty; with three answering buttons it is one
  // choice in four.
  std::vector<Vector2> points{RandomPoint()};
  for (const ScreenSpace::VisibleObject& candidate : ScreenSpace::VisibleObjects()) {
    if (Answers(candidate)) points.push_back(candidate.Bounds.Center());
  }
  return points[_random.Next(static_cast<int>(points.size()))];
}

}  // namespace plumbay
