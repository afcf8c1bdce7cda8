/*
 * Receives configurations as native messages, parses them into a key table and decides when to
 * publish. Publishing needs two things, a received configuration and a finished wait, and both the
 * message and the timeout end in the same check, so they may come in either order. The first
 * publication also initialises the service, which opens the look-ups.
 */
#include "modules/wrappers/config/mirel_config.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "modules/wrappers/analytics/tovanik_analytics.h"
#include "modules/wrappers/app/app_controller.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"
#include "modules/wrappers/bridge/native_message.h"
#include "modules/wrappers/bridge/wrapper_context.h"

namespace plumbay {
namespace {

constexpr float UpdateTimeoutSeconds = 3;

void Report(HandledExceptionReason reason, TovanikAnalytics::OptionalText object, std::string_view message) {
  TovanikAnalytics::WrappersException(MirelConfig::Tag, reason, object, message);
}

// A text that cannot be read, or is too large, is reported and has no values.
ConfigValues ParseConfig(const std::string& text) {
  ConfigValues values;
  if (text.empty()) {
    Report(HandledExceptionReason::no_data, std::nullopt, "empty config json from module");
    return values;
  }
  // Checked before parsing, so that an oversized text costs no parse.
  if (text.size() > MaxConfigurationBytes) {
    Report(
        HandledExceptionReason::invalid_value, "_configJson",
        fmt::format("the configuration holds {} bytes, more than the {} allowed; none of its values is used",
                    text.size(), MaxConfigurationBytes));
    return values;
  }
  try {
    Json config = ParseJson(text);
    if (!config.is_object()) throw JsonError("expected an object");
    for (auto& [key, value] : config.get_ref<Json::object_t&>()) values.Set(key, std::move(value));
  } catch (const JsonError& error) {
    Report(HandledExceptionReason::parse_error, "_configJson", error.what());
    values.Clear();
  }
  return values;
}

bool IsForThisVersion(const ConfigValues& config) {
  const Json* version = config.Find("config_app_version");
  // JSON equality also compares kinds, so a version sent as a number does not match the text.
  return version && *version == Application::Version();
}

}  // namespace

MirelConfig::MirelConfig() {
  WrapperContext::BindWithImplementation<IConfigController>(this);
  WrapperContext::BindWithImplementation<ConfigTimeoutHandler>(&_timeoutHandler);
  _timeoutHandler.TimeoutReached.Add(this, &MirelConfig::InvokeConfigUpdate);
  _timeoutHandler.Start(UpdateTimeoutSeconds);
}

MirelConfig::~MirelConfig() = default;

void MirelConfig::Dependencies(DependencyList& list) const { list.Add<IMirelAppController>(); }

void MirelConfig::OnInitialize() {
  // Registered before ConfigInit, so that an answer sent during that call is heard.
  MirelDispatcher::RegisterListener(this, &MirelConfig::OnNativeMessage);
  AndroidInvoker::CallStatic(AndroidModule::Config, "ConfigInit");
}

bool MirelConfig::ReadValue(std::string_view key, const std::function<void(const JsonReader&)>& read) const {
  // Also guards the pointer below: the service is initialised only after a configuration has been
  // stored.
  if (!IsInitialized()) throw MirelInitializationException("Wait for ConfigUpdated event");
  const Json* member = _config->Find(key);
  if (!member) return false;
  try {
    read(JsonReader(*member));
    return true;
  } catch (const JsonError& error) {
    Report(HandledExceptionReason::parse_error, key, error.what());
    // The caller gets the same answer as for a missing key, so a half-converted value is dropped
    // and the default applies.
    return false;
  }
}

void MirelConfig::OnNativeMessage(std::string_view name, std::string_view data) {
  if (name == "VConfigReceived") OnConfigUpdated(NativeMessage::Text(data, "config"));
}

void MirelConfig::OnConfigUpdated(const std::string& configJson) {
  // Replaces the whole table rather than merging, so keys that the new text lacks fall back to the
  // callers' defaults. After a text that cannot be read, that goes for all keys.
  _config = std::make_unique<const ConfigValues>(ParseConfig(configJson));
  _isConfigLoaded = true;
  // Has to come before the publishing check, which asks whether the wait is over. Say a cached
  // configuration for another version arrives after one second: it is held. If one for this
  // version follows at two seconds, the wait stops and that one is published; if none does, the
  // timeout publishes the held one at three.
  if (IsForThisVersion(*_config)) _timeoutHandler.Stop();
  InvokeConfigUpdate();
}

void MirelConfig::InvokeConfigUpdate() {
  // A timeout with nothing received ends here, and the first configuration to arrive later is then
  // published at once.
  if (!IsConfigLoaded()) return;
  // Comes before the event, because handlers of ConfigUpdated look values up and would otherwise
  // get the exception.
  if (!IsInitialized()) SetInitialized();
  ConfigUpdated();
}

}  // namespace plumbay
