// Loads every shipped asset. Each that fails has logged one line naming its file and the fault.
#include "engine/assets/assets.h"
#include "engine/scene/frame_loop.h"
#include "game/app/register_types.h"

int main() {
  using namespace plumbay;
  RegisterGameAppTypes();
  int failures = 0;
  for (const std::string& name : Assets::Shipped().Names()) failures += Assets::Load<Object>(name) ? 0 : 1;
  FrameLoop::Shutdown();
  return failures == 0 ? 0 : 1;
}
