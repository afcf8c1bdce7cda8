// Offers the link that the app was opened with to the features, in turn. A link is offered once: it is used
// up even when the moment is wrong for it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace plumbay {

class IDeeplinkController {
 public:
  virtual ~IDeeplinkController() = default;

  // Whether it knew the link, and has opened its screen.
  virtual bool TryOpenDeeplink(const std::string& deeplink) = 0;
};

class DeeplinkHandler : public virtual Tracked {
 public:
  explicit DeeplinkHandler(std::vector<std::shared_ptr<IDeeplinkController>> features);

  // The menu calls this as it starts, and so does every return of the focus.
  bool TryOpenScreenFromNativeDeeplink();
  // Links open only over the main menu, and never over an advert.
  bool ProcessDeeplink(const std::string& deeplink);
  static bool CanOpenDeepLinkOnMainScene();

 private:
  void OnEngineFocusChanged(bool hasFocus);

  std::vector<std::shared_ptr<IDeeplinkController>> _deeplinkFeatures;
};

}  // namespace plumbay
