// The door to the help centre and to the player's tickets, which the native side shows, and the count of
// replies that the player has not read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ordered_map.h"
#include "modules/core/context/initialize.h"
#include "modules/wrappers/help_desk/unread_messages_poller.h"

namespace plumbay {

class IMirelHelpDesk : public virtual IVInitialize {
 public:
  virtual void ShowHelpCenter(int themeId) = 0;
  // A field that goes with every ticket from now on.
  virtual void SetCustomParameter(std::string_view key, std::string_view value) = 0;
};

// Showing and polling throw VNotInitializedException before Initialize.
class MirelHelpDesk : public VInitializeBase, public IMirelHelpDesk {
 public:
  // Ids of ticket fields.
  static constexpr std::string_view TournamentKey = "360009075998";
  static constexpr std::string_view VuidKey = "360012974318";

  MirelHelpDesk();

  // The native screens have one theme, so the id is not sent.
  void ShowHelpCenter(int themeId) override;
  void ShowUserTickets(int themeId);
  void SetCustomParameter(std::string_view key, std::string_view value) override;

  // Cheap to call often: the poller decides whether the native side is asked.
  void RequestUnreadMessagesCount();
  int MessagesCount() const { return _poller.MessagesCount(); }

  void Dependencies(DependencyList& list) const override;

  Event<int> UpdateMessagesCount;
  Event<> HelpDeskClosed;

 protected:
  void OnInitialize() override;

 private:
  void RequireInitialized() const;
  void Show(std::string_view method);
  void SetAbGroups(const std::vector<std::string>& groups);
  void OnNativeMessage(std::string_view name, std::string_view data);
  void OnFocusChanged(bool hasFocus);

  OrderedMap<std::string, std::string> _customKeys;
  UnreadMessagesPoller _poller;
  bool _isOpened = false;  // Shown, and the app has not had the focus since.
};

}  // namespace plumbay
