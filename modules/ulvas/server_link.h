// The asset service's address and patience. All times are seconds.
#pragma once

#include "modules/backend/server_settings.h"

namespace plumbay {

class UlvasServerLink : public BaseServerLink {
 public:
  static constexpr std::string_view ModuleNameConst = "Ulvas";

  static void Describe(TypeBuilder<UlvasServerLink>& type);

  std::string ModuleName() const override { return std::string(ModuleNameConst); }

  // Ends with "/api/v2/"; empty when there is no server.
  std::string GetLink() const override { return _link; }
  void SetLink(std::string link) { _link = std::move(link); }

  // Limits each exchange, each wait for a free slot and each read from the cache.
  int GetTimeout() const override { return _timeOut; }
  void SetTimeout(int seconds) { _timeOut = seconds; }

  std::vector<int> GetRequestDelays() const override { return _requestDelays; }

  float GetRequestStartedTimeOutSeconds() const { return _requestStartedTimeOutSeconds; }
  void SetRequestStartedTimeOutSeconds(float seconds) { _requestStartedTimeOutSeconds = seconds; }
  float GetRequestDoesntProgressTimeOutSeconds() const { return _requestDoesntProgressTimeOutSeconds; }
  void SetRequestDoesntProgressTimeOutSeconds(float seconds) {
    _requestDoesntProgressTimeOutSeconds = seconds;
  }

 protected:
  void OnLoaded() override;

 private:
  int _timeOut = 0;
  std::vector<int> _requestDelays = {30, 60, 120, 240, 300};
  float _requestStartedTimeOutSeconds = 5;
  float _requestDoesntProgressTimeOutSeconds = 10;
  std::string _link;
};

}  // namespace plumbay
