// For a developers' menu: grants tournament awards by id, so that award pictures and the collection can be
// checked without winning a tournament. The claims wait until every picture has answered, so that the
// collection opens on pictures that are there. Nothing in the module opens the window; a debug menu that
// shows it hands it the module's data first.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine_scope.h"
#include "modules/tournaments/controllers/awards_service.h"

namespace plumbay {

class Button;
class TextInput;
struct TournamentsInitializationData;

class TournamentAwardGrants {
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

// The window: a field for the ids and a button that grants them. It listens to the button while enabled.
class TournamentsVdmWindow : public Behaviour {
 public:
  static void Describe(TypeBuilder<TournamentsVdmWindow>& type);

  // Only the awards service is used.
  void SetData(const TournamentsInitializationData& data);
  void SetAward();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<Button> _awardsButton;
  Ref<TextInput> _inputField;
  TournamentAwardGrants _grants;
};

}  // namespace plumbay
