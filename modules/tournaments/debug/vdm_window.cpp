#include "modules/tournaments/debug/vdm_window.h"

#include "engine/base/strings.h"
#include "modules/tournaments/controllers/awards_controller.h"

namespace plumbay {

void TournamentsVdmWindow::SetAward(std::string_view input) {
  if (!_awards) return;
  std::vector<ClaimAwardModel> records;
  for (const std::string& piece : Split(input, ' ')) {
    records.push_back(TournamentsHelper::GetClaimAwardModel(ParseAwardId(piece).value_or(0)));
  }
  _routines.Start(ClaimAwards(_awards, std::move(records)));
}

Routine TournamentsVdmWindow::ClaimAwards(std::shared_ptr<IAwardsService> awards,
                                          std::vector<ClaimAwardModel> records) {
  const auto waiting = std::make_shared<int>(static_cast<int>(records.size()));
  for (const ClaimAwardModel& record : records) {
    awards->ProvideSprite(
        record.AwardId(), AwardResourceType::Thumbnail, [waiting](const Ref<Sprite>&) { --*waiting; },
        [waiting] { --*waiting; });
  }
  while (*waiting > 0) co_await NextFrame();
  awards->ClaimAwards(records, true);
}

}  // namespace plumbay
