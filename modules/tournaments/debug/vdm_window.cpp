/*
 * Reads award ids from a text field and claims them in one batch through a routine, which first
 * asks for each thumbnail and then waits frame by frame for the answers. SetData has to come
 * before a grant, since without a service the input is ignored.
 */
#include "modules/tournaments/debug/vdm_window.h"

#include "engine/base/strings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_input.h"
#include "modules/tournaments/controllers/awards_controller.h"
#include "modules/tournaments/tournaments_controller.h"

namespace plumbay {

void TournamentAwardGrants::SetAward(std::string_view input) {
  if (!_awards) return;
  std::vector<ClaimAwardModel> records;
  for (const std::string& piece : Split(input, ' ')) {
    // "5 x 9" gives awards 5, 0 and 9.
    records.push_back(TournamentsHelper::GetClaimAwardModel(ParseAwardId(piece).value_or(0)));
  }
  _routines.Start(ClaimAwards(_awards, std::move(records)));
}

// Takes its arguments by value because the routine outlives the call that starts it.
Routine TournamentAwardGrants::ClaimAwards(std::shared_ptr<IAwardsService> awards,
                                           std::vector<ClaimAwardModel> records) {
  // Starts at the full count, since a picture may answer inside the request. It is shared so that
  // late answers still have a counter after the routine is stopped.
  const auto waiting = std::make_shared<int>(static_cast<int>(records.size()));
  for (const ClaimAwardModel& record : records) {
    awards->ProvideSprite(
        record.AwardId(), AwardResourceType::Thumbnail, [waiting](const Ref<Sprite>&) { --*waiting; },
        [waiting] { --*waiting; });
  }
  while (*waiting > 0) co_await NextFrame();
  awards->ClaimAwards(records, true);
}

void TournamentsVdmWindow::Describe(TypeBuilder<TournamentsVdmWindow>& type) {
  type.Base<Behaviour>()
      .Field("awardsButton", &TournamentsVdmWindow::_awardsButton)
      .Field("inputField", &TournamentsVdmWindow::_inputField);
}

void TournamentsVdmWindow::SetData(const TournamentsInitializationData& data) {
  _grants.SetData(data.AwardsManager);
}

void TournamentsVdmWindow::SetAward() { _grants.SetAward(_inputField->GetText()); }

void TournamentsVdmWindow::OnEnabled() { _awardsButton->Clicked.Add(this, &TournamentsVdmWindow::SetAward); }

void TournamentsVdmWindow::OnDisabled() {
  if (_awardsButton) _awardsButton->Clicked.RemoveAll(this);
  // A grant still waiting for pictures is abandoned here, before its claims are made.
  _grants.Stop();
}

}  // namespace plumbay
