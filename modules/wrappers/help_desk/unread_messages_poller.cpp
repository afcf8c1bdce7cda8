#include "modules/wrappers/help_desk/unread_messages_poller.h"

#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/config/config_controller.h"
#include "modules/wrappers/storage/wrapper_save_helper.h"

namespace plumbay {
namespace {

constexpr std::string_view LastOpenedKey = "LastZendeskOpened";

}  // namespace

void UnreadMessagesPoller::Configure(const IConfigController& config) {
  _requestIntervalSeconds = config.GetConfigValue("zendesk_requests_interval_sec", _requestIntervalSeconds);
  _daysFromLastOpen = config.GetConfigValue("zendesk_days_after_ticket", _daysFromLastOpen);
}

void UnreadMessagesPoller::RequestUnreadMessagesCount() {
  if (_isRequested || _isRequestBlocked) return;
  const DateTime now = Clock::UtcNow();
  if (now - _lastRequest <= TimeSpan::FromSeconds(_requestIntervalSeconds)) return;
  if (now - LastOpened() >= TimeSpan::FromDays(_daysFromLastOpen)) return;

  _isRequested = true;
  _lastRequest = now;
  AndroidInvoker::CallStatic(AndroidModule::HelpDesk, "CheckTickets");
}

void UnreadMessagesPoller::OnAnswer(int count) {
  _isRequested = false;
  if (count != UnknownCount) _messagesCount = count;
  if (count > 0) _isRequestBlocked = true;
}

void UnreadMessagesPoller::OnOpened() {
  _lastOpened = Clock::UtcNow();
  _isRequestBlocked = false;
  WrapperSaveHelper::Save(LastOpenedKey, *_lastOpened);
}

void UnreadMessagesPoller::OnClosed() {
  _lastRequest = DateTime::MinValue();
  RequestUnreadMessagesCount();
}

// A player who never opened the help desk has the zero date, and is not polled. One whose date was lost may
// have replies waiting, and counts as having opened it just now.
DateTime UnreadMessagesPoller::LastOpened() {
  if (!_lastOpened) _lastOpened = WrapperSaveHelper::TryToReadDateTime(LastOpenedKey);
  if (!_lastOpened) _lastOpened = Clock::UtcNow().AddSeconds(-(_requestIntervalSeconds + 1.0));
  return *_lastOpened;
}

}  // namespace plumbay
