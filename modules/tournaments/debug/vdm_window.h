// For a developers' menu: grants tournament awards by id, so that award pictures and the collection can be
// checked without winning a tournament. The claims wait until every picture has answered, so that the
// collection opens on pictures that are there.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/routine_scope.h"
#include "modules/tournaments/controllers/awards_service.h"

namespace plumbay {

class TournamentsVdmWindow {
 public:
  void SetData(std::shared_ptr<IAwardsService> awards) { _awards = std::move(awards); }

  // Ids separated by spaces; a piece that is no unsigned number is award 0.
  void SetAward(std::string_view input);
  // As when the window is disabled.
  void Stop() { _routines.Stop(); }

 private:
  static Routine ClaimAwards(std::shared_ptr<IAwardsService> awards, std::vector<ClaimAwardModel> records);

  std::shared_ptr<IAwardsService> _awards;
  RoutineScope _routines;
};

}  // namespace plumbay
