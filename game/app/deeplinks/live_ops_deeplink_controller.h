// Offers a link to the live-ops plug-in, which knows its own link grammar; without the plug-in no link is
// taken.
#pragma once

#include "game/app/deeplinks/deeplink_handler.h"

namespace plumbay {

class LiveopsDeeplinkController : public IDeeplinkController {
 public:
  bool TryOpenDeeplink(const std::string& deeplink) override;
};

}  // namespace plumbay
