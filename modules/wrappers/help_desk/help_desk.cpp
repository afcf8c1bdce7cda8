/*
 * Opens the native help desk with a set of custom fields and keeps the unread count up to date
 * through a poller. The fields gather in a map, from callers and from the A/B groups, and are sent
 * whenever a screen is shown. Opening sets a flag that the next gain of focus clears, which is how
 * closing is noticed. Native answers and configuration updates are passed to the poller.
 */
#include "modules/wrappers/help_desk/help_desk.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/frame_loop.h"
#include "modules/core/context/context_errors.h"
#include "modules/wrappers/ab/ab_controller.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"
#include "modules/wrappers/bridge/wrapper_context.h"

namespace plumbay {
namespace {

constexpr std::string_view AbGroupsKey = "360009076018";

// Null when there are none.
NativeValue FieldsAsJson(const OrderedMap<std::string, std::string>& fields) {
  if (fields.empty()) return {};
  std::vector<std::string> members;
  for (const auto& [key, value] : fields) {
    // Only the value goes through the symbol filter. The key is written as it stands, so it must
    // be one that needs no escaping.
    members.push_back(
        fmt::format(R"("{}":"{}")", key, TovanikAnalytics::RemoveInvalidJsonFieldSymbols(value)));
  }
  return "{" + Join(members, ",") + "}";
}

}  // namespace

MirelHelpDesk::MirelHelpDesk() { WrapperContext::BindWithImplementation<IMirelHelpDesk>(this); }

void MirelHelpDesk::ShowHelpCenter(int /*themeId*/) { Show("ShowHelpCenter"); }
void MirelHelpDesk::ShowUserTickets(int /*themeId*/) { Show("ShowUserTickets"); }

// Works before initialisation too, since it only stores the field for the next time a screen is
// shown.
void MirelHelpDesk::SetCustomParameter(std::string_view key, std::string_view value) {
  _customKeys.Set(key, value);
}

void MirelHelpDesk::RequestUnreadMessagesCount() {
  RequireInitialized();
  _poller.RequestUnreadMessagesCount();
}

void MirelHelpDesk::Dependencies(DependencyList& list) const { list.Add<IMirelAppController>(); }

void MirelHelpDesk::OnInitialize() {
  FrameLoop::FocusChanged().Add(this, &MirelHelpDesk::OnFocusChanged);
  MirelDispatcher::RegisterListener(this, &MirelHelpDesk::OnNativeMessage);
  AndroidInvoker::CallStatic(AndroidModule::HelpDesk, "Initialize");
  SetInitialized();

  // These two services are awaited by callback instead of being listed as dependencies, so the
  // help desk is usable before they start.
  WrapperContext::AddCallback<IMirelAbController>(Guarded(this, [this](Ref<IMirelAbController> tests) {
    // Subscribes and then applies the present groups, because an update raised before this point
    // would otherwise be missed.
    tests->ActualGroupsUpdated.Add(this, &MirelHelpDesk::SetAbGroups);
    SetAbGroups(tests->ActualGroups());
  }));
  WrapperContext::AddCallback<IConfigController>(Guarded(this, [this](Ref<IConfigController> config) {
    config->ConfigUpdated.Add(this, [this, config] { _poller.Configure(*config); });
    _poller.Configure(*config);
  }));
}

void MirelHelpDesk::RequireInitialized() const {
  if (!IsInitialized()) throw VNotInitializedException(typeid(*this));
}

void MirelHelpDesk::Show(std::string_view method) {
  // Comes first, so that a call made too early throws without marking the help desk as opened.
  RequireInitialized();
  _poller.OnOpened();
  _isOpened = true;
  AndroidInvoker::CallStatic(AndroidModule::HelpDesk, std::string(method), {FieldsAsJson(_customKeys)});
}

void MirelHelpDesk::SetAbGroups(const std::vector<std::string>& groups) {
  SetCustomParameter(AbGroupsKey, Join(groups, ","));
}

void MirelHelpDesk::OnNativeMessage(std::string_view name, std::string_view data) {
  if (name != "VTicketsCountUpdated") return;
  // The data is a bare number here, not a JSON object: "3" gives 3, and text that is no number
  // counts as unknown.
  _poller.OnAnswer(ParseNumber<int>(data).value_or(UnreadMessagesPoller::UnknownCount));
  UpdateMessagesCount(MessagesCount());
}

void MirelHelpDesk::OnFocusChanged(bool hasFocus) {
  // The flag is exchanged only when focus is gained, so the loss of focus as the help desk opens
  // leaves it set. The return then clears it, and HelpDeskClosed is raised once; later changes of
  // focus find it false and do nothing.
  if (!hasFocus || !std::exchange(_isOpened, false)) return;
  _poller.OnClosed();
  HelpDeskClosed();
}

}  // namespace plumbay
