/*
 * Gives the wire models accessors that can be read without testing for an absent field, by filling
 * that field on first access.
 */
#include "modules/awards/wire_models.h"

namespace plumbay::awards {
namespace {

// An absent value reads as an empty one, which is then kept.
template <class Value>
const Value& OrEmpty(std::optional<Value>& value) {
  // Fills the model's own field, so writing the model after a read gives an empty value where
  // there was none. The reference points into the model and must not outlive it.
  if (!value) value.emplace();
  return *value;
}

}  // namespace

const std::map<std::string, std::string>& AwardsCatalogAwardMetaModel::Localization() {
  return OrEmpty(localization);
}

const std::map<std::string, std::string>& AwardsCatalogAwardMetaModel::UiParams() {
  return OrEmpty(uiParams);
}

uint32_t AwardsCatalogResponseAwardModel::GetCrc(std::size_t index) const {
  // A list of one checksum answers index 0, and index 1 gives 0.
  return crc && index < crc->size() ? (*crc)[index] : 0;
}

const std::vector<std::string>& AwardsCatalogResponseModel::Cdn() { return OrEmpty(cdn); }

const std::vector<std::shared_ptr<AwardsCatalogResponseAwardModel>>& AwardsCatalogResponseModel::Content() {
  return OrEmpty(content);
}

const std::vector<std::shared_ptr<UserAwardsResponseAwardModel>>& UserAwardsResponseModel::Awards() {
  return OrEmpty(awards);
}

const std::vector<std::shared_ptr<UserClaimedAwardModel>>& UserClaimedAwardsModel::Awards() {
  return OrEmpty(awards);
}

const std::vector<std::shared_ptr<AwardsMigrationResponseAwardModel>>&
AwardsMigrationResponseModel::Awards() {
  return OrEmpty(awards);
}

}  // namespace plumbay::awards
