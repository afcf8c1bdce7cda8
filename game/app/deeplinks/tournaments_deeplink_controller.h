// Offers a link to the tournaments plug-in, whose module knows its own link grammar; without the plug-in no
// link is taken.
#pragma once

#include "game/app/deeplinks/deeplink_handler.h"

namespace plumbay {

class TournamentsDeeplinkController : public IDeeplinkController {
 public:
  bool TryOpenDeeplink(const std::string& deeplink) override;
};

}  // namespace plumbay
