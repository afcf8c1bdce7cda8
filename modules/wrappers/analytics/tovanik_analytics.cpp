#include "modules/wrappers/analytics/tovanik_analytics.h"

#include <mutex>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "modules/wrappers/bridge/android_invoker.h"
#include "modules/wrappers/bridge/mirel_dispatcher.h"

namespace plumbay {
namespace {

// Other control characters go out unchanged, as the receiving side has always had them.
void AppendEscaped(std::string& out, std::string_view text) {
  for (const char character : text) {
    switch (character) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        out += character;
    }
  }
}

struct HeldEvent {
  std::string Id;
  std::string Json;
  bool WithConsentParams = false;
};

// The events that wait for the live holds to end.
struct Holds {
  std::mutex Mutex;
  int Count = 0;
  std::vector<HeldEvent> Waiting;
};

Holds& SharedHolds() { return Global<Holds>(); }

void Dispatch(const HeldEvent& event) {
  if (event.WithConsentParams) {
    AndroidInvoker::CallStatic(AndroidModule::Consent, "SendEventWithConsentParams", {event.Id});
  } else {
    AndroidInvoker::CallStatic(AndroidModule::Analytics, "AnalyticsSendEvent", {event.Id, event.Json});
  }
}

}  // namespace

TovanikAnalytics::KeptFirst::KeptFirst(std::function<void()> keep) : _keep(std::move(keep)) {
  const std::lock_guard lock(SharedHolds().Mutex);
  ++SharedHolds().Count;
}

TovanikAnalytics::KeptFirst::~KeptFirst() {
  try {
    if (_keep) _keep();
  } catch (const std::exception& error) {
    Log::Error(std::string("What analytics events tell of could not be kept first: ") + error.what());
  }
  std::vector<HeldEvent> released;
  {
    const std::lock_guard lock(SharedHolds().Mutex);
    if (--SharedHolds().Count == 0) released = std::exchange(SharedHolds().Waiting, {});
  }
  for (const HeldEvent& event : released) Dispatch(event);
}

void TovanikAnalytics::HandledException(std::string_view module, std::string_view source,
                                        std::string_view reason, OptionalText version, OptionalText object,
                                        OptionalText message) {
  Create("game_handled_exception")
      .AddParam("module", module)
      .AddParam("source", source)
      .AddParam("reason", reason)
      .AddParamIfNotNull("object", object)
      .AddParamIfNotNull("message", message)
      .AddParamIfNotNull("version", version)
      .Send();
}

void TovanikAnalytics::HandledException(std::string_view module, std::string_view source,
                                        HandledExceptionReason reason, OptionalText version,
                                        OptionalText object, OptionalText message) {
  HandledException(module, source, NameOf(reason), version, object, message);
}

void TovanikAnalytics::WrappersException(std::string_view source, HandledExceptionReason reason,
                                         OptionalText object, OptionalText message) {
  HandledException("wrapper", source, reason, MirelDispatcher::WrapperVersion, object, message);
}

bool TovanikAnalytics::IsSpecialChar(char character) {
  return std::string_view("\b\t\n\r\"\\").find(character) != std::string_view::npos;
}

std::string TovanikAnalytics::RemoveInvalidJsonFieldSymbols(std::string_view text) {
  std::string cleaned(text);
  std::erase_if(cleaned, IsSpecialChar);
  return cleaned;
}

TovanikAnalytics& TovanikAnalytics::AddParam(std::string_view key, std::string_view value) {
  AppendKey(key);
  _parameters += '"';
  AppendEscaped(_parameters, value);
  _parameters += '"';
  return *this;
}

TovanikAnalytics& TovanikAnalytics::AddParamIfNotNull(std::string_view key, OptionalText value) {
  return value ? AddParam(key, *value) : *this;
}

TovanikAnalytics& TovanikAnalytics::AddParamWithValidation(std::string_view key, std::string_view value) {
  return AddParam(key, RemoveInvalidJsonFieldSymbols(value));
}

void TovanikAnalytics::Send(bool withConsentParams) const {
  HeldEvent event{_eventId, "{" + _parameters + "}", withConsentParams};
  {
    const std::lock_guard lock(SharedHolds().Mutex);
    if (SharedHolds().Count > 0) {
      SharedHolds().Waiting.push_back(std::move(event));
      return;
    }
  }
  Dispatch(event);
}

void TovanikAnalytics::AppendKey(std::string_view key) {
  if (!_parameters.empty()) _parameters += ',';
  _parameters.append("\"").append(key).append("\":");
}

}  // namespace plumbay
