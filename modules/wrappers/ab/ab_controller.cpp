/*
 * Keeps the group of each A/B test as the native side reports it. Initialising registers the
 * message listener and then starts the native module; each update is parsed whole and then applied
 * test by test. GroupUpdated is raised for each new or changed group, and ActualGroupsUpdated once
 * after them, on the first update even if it changed nothing. Until that update, GetGroup throws.
 */
#include "modules/wrappers/ab/ab_controller.h"

#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"
#include "modules/wrappers/bridge/wrapper_context.h"

namespace plumbay {
namespace {

using TestGroup = std::pair<std::string, std::string>;

// An update that cannot be read is reported, and changes nothing.
std::vector<TestGroup> ParseUpdate(std::string_view text) {
  std::vector<TestGroup> groups;
  try {
    ReadJsonText(text, [&](const JsonReader& update) {
      update.ForEachMember([&](const std::string& test, const JsonReader& group) {
        // The entry is added before its value is read, so a value that fails leaves a half-filled
        // one. The clear below removes it, along with the tests read before it.
        ReadConfigValue(group, groups.emplace_back(test, "").second);
      });
    });
  } catch (const JsonError&) {
    TovanikAnalytics::WrappersException(MirelAbController::Tag, HandledExceptionReason::parse_error,
                                        "abTestsJson", text);
    groups.clear();
  }
  return groups;
}

}  // namespace

MirelAbController::MirelAbController() { WrapperContext::BindWithImplementation<IMirelAbController>(this); }

std::optional<std::string> MirelAbController::GetGroup(std::string_view testName) const {
  if (!IsInitialized())
    throw MirelInitializationException("Application needs to wait for event AllTestsStarted");
  const std::string* group = _actualGroups.Find(testName);
  return group ? std::optional(*group) : std::nullopt;
}

std::vector<std::string> MirelAbController::ActualGroups() const {
  std::vector<std::string> groups;
  for (const auto& [test, group] : _actualGroups) {
    if (!group.empty()) groups.push_back(group);
  }
  return groups;
}

void MirelAbController::Dependencies(DependencyList& list) const {
  list.Add<IMirelAppController, IConfigController>();
}

void MirelAbController::OnInitialize() {
  MirelDispatcher::RegisterListener(this, &MirelAbController::OnNativeMessage);
  AndroidInvoker::CallStatic(AndroidModule::Ab, "AbTestInit");
}

void MirelAbController::OnNativeMessage(std::string_view name, std::string_view data) {
  if (name != "VABTestUpdated") return;
  bool changed = false;
  // |= calls SetGroup for each test, where || would stop at the first change.
  for (const auto& [test, group] : ParseUpdate(data)) changed |= SetGroup(test, group);

  const bool isFirst = !IsInitialized();
  // Comes before the event, so that its handlers can already call GetGroup.
  if (isFirst) SetInitialized();
  if (isFirst || changed) ActualGroupsUpdated(ActualGroups());
}

bool MirelAbController::SetGroup(const std::string& test, const std::string& group) {
  if (const std::string* known = _actualGroups.Find(test); known && *known == group) return false;
  // Stored before the event, so a handler that asks for the group gets the new one.
  _actualGroups.Set(test, group);
  GroupUpdated(test, group);
  return true;
}

}  // namespace plumbay
