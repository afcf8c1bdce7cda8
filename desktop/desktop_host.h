// Everything the game expects of the device it runs on, set up from the options. When it goes, the engine is
// shut down, and only then is the data folder free for another copy.
#pragma once

#include <memory>

#include "desktop/data_folder_lock.h"
#include "desktop/desktop_stand_in.h"
#include "desktop/options.h"
#include "engine/render/window.h"

namespace plumbay {

class DesktopHost {
 public:
  enum class Display { Window, Offscreen };

  // Throws StartError or WindowError.
  DesktopHost(const Options& options, Display display);
  ~DesktopHost();

  Window& GetWindow() { return _window; }
  // As a tapped link reaches the running game: the native side keeps it, and the window comes back into
  // focus.
  void HandOverDeeplink(const std::string& link);

 private:
  DataFolderLock _lock;
  std::shared_ptr<DesktopStandIn> _native;
  Window _window;
};

// A program's main: reads the options and calls `run`. A refused start is one line on standard error.
int RunProgram(const ProgramInfo& program, int argumentCount, char** arguments,
               const std::function<int(const Options&)>& run);

}  // namespace plumbay
