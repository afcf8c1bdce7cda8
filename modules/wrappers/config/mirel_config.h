// The native side first sends what it has cached, and later what it has fetched. A configuration made for
// this version of the app is published at once; any other only once a fresher one has had three seconds to
// arrive.
#pragma once

#include <memory>
#include <string>

#include "engine/base/ordered_map.h"
#include "modules/wrappers/config/config_controller.h"
#include "modules/wrappers/config/config_timeout_handler.h"

namespace plumbay {

// Found by hashing, however many there are.
using ConfigValues = OrderedMap<std::string, Json>;

class MirelConfig : public VInitializeBase, public IConfigController {
 public:
  static constexpr std::string_view Tag = "[config]";

  // The wait runs from here, not from Initialize.
  MirelConfig();
  ~MirelConfig() override;

  bool IsConfigLoaded() const { return _isConfigLoaded && _timeoutHandler.IsFinished(); }

  void Dependencies(DependencyList& list) const override;

 protected:
  void OnInitialize() override;
  bool ReadValue(std::string_view key, const std::function<void(const JsonReader&)>& read) const override;

 private:
  void OnNativeMessage(std::string_view name, std::string_view data);
  void OnConfigUpdated(const std::string& configJson);
  void InvokeConfigUpdate();

  bool _isConfigLoaded = false;
  std::unique_ptr<const ConfigValues> _config;
  ConfigTimeoutHandler _timeoutHandler;
};

}  // namespace plumbay
