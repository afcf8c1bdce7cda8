// Opens the current tournament from a deep link whose target is one of the tournaments' own.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules/tournaments/util/deep_link.h"

namespace plumbay {

class ITournamentsUiController;

class TournamentsDeepLinkController {
 public:
  explicit TournamentsDeepLinkController(std::shared_ptr<ITournamentsUiController> ui) : _ui(std::move(ui)) {}

  bool OpenTournamentsScreenFromDeeplink(std::string_view deeplink);
  bool ProceedDeepLink(const std::optional<BaseDeepLink>& deeplink);

 private:
  const std::vector<std::string> _tournamentsDeepLinks{"tournaments", "universal"};
  std::shared_ptr<ITournamentsUiController> _ui;
};

}  // namespace plumbay
