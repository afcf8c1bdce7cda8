// The records that the content service sends: one catalogue entry per month pack, and the list of CDNs that
// hold the packs. Member names are the service's JSON keys.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/type_table.h"

namespace plumbay {

struct DailyChallengeContent {
  static void Describe(TypeBuilder<DailyChallengeContent>& type);

  // M_YYYY, as a month key.
  std::string date;
  // Below a CDN's base.
  std::string dc_path;
  // The pack's version, compared as text only.
  std::string updated_at;
  uint32_t award_id = 0;

  bool operator==(const DailyChallengeContent&) const = default;
};

// Later years first; within a year the month numbers compare as text, descending (9 ... 2, 12, 11, 10, 1).
// Stored catalogues and the windows rely on this order.
int CompareContent(const DailyChallengeContent& first, const DailyChallengeContent& second);
void SortContents(std::vector<DailyChallengeContent>& contents);

struct CdnResponseUrls {
  static void Describe(TypeBuilder<CdnResponseUrls>& type);

  std::optional<std::vector<std::string>> cdn;
};

struct CdnResponse {
  static void Describe(TypeBuilder<CdnResponse>& type);

  bool success = false;
  std::optional<CdnResponseUrls> content;
  std::vector<std::string> errors;
};

}  // namespace plumbay
