// The reminders of the current event that the game may schedule: one at 18:58 on chosen days of the event,
// the start on day 0, the second day, and five, three and one days before the end. Two on one moment keep the
// stronger; only then are those whose condition fails dropped, so such a moment may end with none. The module
// schedules nothing itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace plumbay {

class LiveOpsEvent;
class LiveOpsSettings;

struct NotificationData {
  std::uint32_t Id = 0;  // The hash of the title key's name.
  std::string Title;
  std::string Text;
  DateTime TimeToShow;
  int Priority = 0;  // 1 to 5; higher wins at one moment.
  bool Condition = false;
};

class LiveOpsSubControllerNotifier {
 public:
  // None when the module is off, or there is no initialised current event with valid texts.
  static std::optional<std::vector<NotificationData>> GetNotifications(
      bool isEnabled, const std::shared_ptr<LiveOpsEvent>& event);
};

enum class SoundPlacement { ButtonClick = 0, TrophySound = 1, WinSound = 2 };

namespace LiveOpsSubControllerSounds {

// The module's own sound settings, when the settings ask for them; else the game's must hold its sounds.
void Initialize(const LiveOpsSettings& settings);
// Any other placement plays nothing.
void PlaySound(SoundPlacement placement);

}  // namespace LiveOpsSubControllerSounds

}  // namespace plumbay
