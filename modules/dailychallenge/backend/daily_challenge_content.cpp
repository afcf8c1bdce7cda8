#include "modules/dailychallenge/backend/daily_challenge_content.h"

#include <algorithm>

namespace plumbay {

void DailyChallengeContent::Describe(TypeBuilder<DailyChallengeContent>& type) {
  type.Field("date", &DailyChallengeContent::date)
      .Field("dc_path", &DailyChallengeContent::dc_path)
      .Field("updated_at", &DailyChallengeContent::updated_at)
      .Field("award_id", &DailyChallengeContent::award_id);
}

void CdnResponseUrls::Describe(TypeBuilder<CdnResponseUrls>& type) {
  type.Field("cdn", &CdnResponseUrls::cdn);
}

void CdnResponse::Describe(TypeBuilder<CdnResponse>& type) {
  type.Field("success", &CdnResponse::success)
      .Field("content", &CdnResponse::content)
      .Field("errors", &CdnResponse::errors);
}

namespace {

std::pair<std::string_view, std::string_view> MonthAndYear(std::string_view date) {
  const std::size_t split = date.find('_');
  if (split == std::string_view::npos) return {date, {}};
  return {date.substr(0, split), date.substr(split + 1)};
}

int Sign(int comparison) { return (comparison > 0) - (comparison < 0); }

}  // namespace

int CompareContent(const DailyChallengeContent& first, const DailyChallengeContent& second) {
  const auto [firstMonth, firstYear] = MonthAndYear(first.date);
  const auto [secondMonth, secondYear] = MonthAndYear(second.date);
  if (const int years = Sign(firstYear.compare(secondYear)); years != 0) return -years;
  return -Sign(firstMonth.compare(secondMonth));
}

void SortContents(std::vector<DailyChallengeContent>& contents) {
  std::ranges::stable_sort(
      contents, [](const auto& first, const auto& second) { return CompareContent(first, second) < 0; });
}

}  // namespace plumbay
