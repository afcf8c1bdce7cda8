#include "modules/ulvas/requests_headers_provider.h"

#include "engine/base/format.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "modules/core/localization/localization_listener.h"
#include "modules/wrappers/app/app_controller.h"

namespace plumbay {

std::string DefaultRequestsHeadersProvider::VAID() const { return _appController->Vaid(); }
std::string DefaultRequestsHeadersProvider::VUID() const { return _appController->Vuid(); }
int DefaultRequestsHeadersProvider::RAM() const { return Application::SystemMemoryMegabytes(); }
std::string DefaultRequestsHeadersProvider::AppVersion() const { return Application::Version(); }

std::string DefaultRequestsHeadersProvider::ScreenResolution() const {
  return Format("{0}x{1}", Screen::Width(), Screen::Height());
}

std::string DefaultRequestsHeadersProvider::Locale() const { return _localization->GetLanguageCode(); }

}  // namespace plumbay
