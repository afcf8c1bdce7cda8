#include "engine/scene/clock_follower.h"

#include <algorithm>

#include "engine/base/global.h"

namespace plumbay {
namespace {

struct Followers {
  int count = 0;
};

}  // namespace

void ClockFollower::Set(bool following) {
  if (following == _following) return;
  _following = following;
  int& count = Global<Followers>().count;
  // One that outlives a reset of the globals is not counted against the next game.
  count = following ? count + 1 : std::max(0, count - 1);
}

bool ClockFollower::Anyone() { return Global<Followers>().count > 0; }

}  // namespace plumbay
