/*
 * Puts the container into the global context first, then binds each service under its interface,
 * and calls Initialize last, so that the six bindings exist when it runs.
 */
#include "tests/native_support/native_services.h"

namespace plumbay {

NativeServices::NativeServices(std::shared_ptr<AdsManager> ads) : Ads(std::move(ads)) {
  GlobalContext::Instance().RegisterContext(Context);
  Context.BindWithImplementation<IMirelAppController>(App);
  Context.BindWithImplementation<IMirelAbController>(Ab);
  Context.BindWithImplementation<IConfigController>(Config);
  Context.BindWithImplementation<IMirelUtils>(Utils);
  Context.BindWithImplementation<IAdsManager>(Ads);
  Context.BindWithImplementation<IMirelHelpDesk>(HelpDesk);
  Context.Initialize();
}

}  // namespace plumbay
