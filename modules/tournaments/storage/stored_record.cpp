/*
 * Passes a stored record that could not be read to the tournament analytics, under its key.
 */
#include "modules/tournaments/storage/stored_record.h"

#include "modules/tournaments/analytics/tournaments_analytics.h"

namespace plumbay::TournamentsStorage {

void ReportUnreadable(const std::string& key, const std::string& /*error*/) {
  TournamentsAnalytics::OnError(key, "parse_error");
}

}  // namespace plumbay::TournamentsStorage
