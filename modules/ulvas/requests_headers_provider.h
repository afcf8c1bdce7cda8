// What the asset service is told about the device, so that it can choose a resource's variant.
#pragma once

#include <string>

#include "engine/base/enum_names.h"
#include "modules/core/context/service.h"

namespace plumbay {

class ILocalizationListener;
class IMirelAppController;

enum class StatusEnum { unpublished, published, draft, testing };
constexpr auto NamesOf(StatusEnum) {
  return NamesInOrder<StatusEnum>("unpublished", "published", "draft", "testing");
}

class IRequestsHeadersProvider {
 public:
  virtual ~IRequestsHeadersProvider() = default;

  virtual std::string VAID() const = 0;
  virtual std::string VUID() const = 0;
  virtual int RAM() const = 0;  // Megabytes.
  virtual std::string Platform() const = 0;
  virtual std::string AppVersion() const = 0;
  virtual std::string ScreenResolution() const = 0;
  virtual std::string Locale() const = 0;
  virtual std::string Status() const = 0;
};

class DefaultRequestsHeadersProvider : public IRequestsHeadersProvider {
 public:
  DefaultRequestsHeadersProvider(Service<IMirelAppController> appController,
                                 Service<ILocalizationListener> localization)
      : _appController(std::move(appController)), _localization(std::move(localization)) {}

  std::string VAID() const override;
  std::string VUID() const override;
  int RAM() const override;
  // The service knows no desktop, and the virtual device is a phone.
  std::string Platform() const override { return "android"; }
  std::string AppVersion() const override;
  std::string ScreenResolution() const override;
  std::string Locale() const override;
  std::string Status() const override { return std::string(NameOf(StatusEnum::published)); }

 private:
  Service<IMirelAppController> _appController;
  Service<ILocalizationListener> _localization;
};

}  // namespace plumbay
