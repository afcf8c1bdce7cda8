// Keeps asking for unread replies cheap: only while the player has opened the help desk lately, at an
// interval, never twice at once, and not again after replies were found until the player has looked.
#pragma once

#include <optional>

#include "engine/base/date_time.h"

namespace plumbay {

class IConfigController;

class UnreadMessagesPoller {
 public:
  // An answer that leaves the last count standing.
  static constexpr int UnknownCount = -1;

  // Takes over the limits that the configuration sets.
  void Configure(const IConfigController& config);

  void RequestUnreadMessagesCount();
  void OnAnswer(int count);
  int MessagesCount() const { return _messagesCount; }

  void OnOpened();
  // Asks at once, whatever the interval.
  void OnClosed();

 private:
  DateTime LastOpened();

  int _daysFromLastOpen = 10;
  int _requestIntervalSeconds = 60;
  std::optional<DateTime> _lastOpened;  // Loaded on first use.
  DateTime _lastRequest;
  bool _isRequested = false;
  bool _isRequestBlocked = false;
  int _messagesCount = 0;
};

}  // namespace plumbay
