#pragma once

#include "game/services/analytics/screen_names.h"

namespace plumbay {

// What a play button needs of the default mode. Bound in the project's context under this interface.
class IAppStateSender {
 public:
  virtual ~IAppStateSender() = default;

  // Whether there is a level to continue.
  virtual bool IsSaveExists() const = 0;
  // A new game deletes the saved level.
  virtual void RequestLevelStart(bool isNewGame, GScreenName source) = 0;
};

}  // namespace plumbay
