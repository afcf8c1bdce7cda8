// What the asset service is told of the device in the module's tests.
#pragma once

#include <string>

#include "modules/ulvas/requests_headers_provider.h"

namespace plumbay {

struct PlainHeaders : IRequestsHeadersProvider {
  std::string VAID() const override { return "100100"; }
  std::string VUID() const override { return "tok1"; }
  int RAM() const override { return 4096; }
  std::string Platform() const override { return "linux"; }
  std::string AppVersion() const override { return "1.1.0"; }
  std::string ScreenResolution() const override { return "1080x2340"; }
  std::string Locale() const override { return "en"; }
  std::string Status() const override { return "published"; }
};

}  // namespace plumbay
