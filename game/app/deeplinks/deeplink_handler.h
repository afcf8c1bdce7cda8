// Offers the link that the app was opened with to the features, in order: when the menu opens, and whenever
// the focus comes back. A link is offered once, taken or not. A link comes from outside the game, so one
// longer than any address a browser would hand over is dropped unread, with a line in the log.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace plumbay {

class IDeeplinkController {
 public:
  virtual ~IDeeplinkController() = default;
  // Whether it knew the link and opened its screen.
  virtual bool TryOpenDeeplink(const std::string& deeplink) = 0;
};

// The link the app was opened with, which the native side keeps until it is cleared.
class DeeplinkStorage {
 public:
  std::string GetDeeplink() const;
  void ClearDeepLink();
};

class DeeplinkHandler : public virtual Tracked {
 public:
  static constexpr std::size_t MaxDeeplinkLength = 8192;

  explicit DeeplinkHandler(std::vector<std::shared_ptr<IDeeplinkController>> features = {});

  bool TryOpenScreenFromNativeDeeplink();
  // Refused during an advert, and anywhere but on the main menu.
  bool ProcessDeeplink(const std::string& deeplink) const;
  static bool CanOpenDeepLinkOnMainScene();

 private:
  std::vector<std::shared_ptr<IDeeplinkController>> _deeplinkFeatures;
  DeeplinkStorage _storage;
};

}  // namespace plumbay
