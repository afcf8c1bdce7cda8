// Pictures of daily levels, which only the game can draw. Optional: without it the calendar's days show no
// pictures.
#pragma once

#include <functional>

#include "engine/base/date_time.h"
#include "engine/base/ref.h"

namespace plumbay {

class Image;
class Sprite;

class IDailyChallengeLevelPreviewProvider {
 public:
  virtual ~IDailyChallengeLevelPreviewProvider() = default;

  // The level of a completed day, for its calendar cell.
  virtual void GetCalendarDayLevelPreview(DateTime date, std::function<void(Ref<Sprite>)> onComplete) = 0;
  // The level just won, flown into the calendar.
  virtual void GetWinScreenLevelPreview(DateTime date, std::function<void(Ref<Sprite>)> onComplete) = 0;
  // The picture shown in `image` is no longer needed.
  virtual void UnloadSprite(DateTime date, const Ref<Image>& image) = 0;
};

}  // namespace plumbay
