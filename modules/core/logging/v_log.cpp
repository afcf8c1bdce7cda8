#include "modules/core/logging/v_log.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "modules/core/extensions/collection_ext.h"

namespace plumbay {

VLog& VLog::GetCurrent() { return Global<VLog>(); }

void VLog::Save() { GetCurrent()._serialized = GetCurrent()._logs; }

void VLog::SetLogEnabled(std::string_view tag, bool isEnabled) {
  const auto known = std::ranges::find(_logs, tag, &LogPair::Key);
  if (known == _logs.end()) {
    _logs.push_back({std::string(tag), isEnabled});
  } else {
    known->Value = isEnabled;
  }
}

bool VLog::IsLogEnabled(std::string_view tag) const {
  const auto known = std::ranges::find(_logs, tag, &LogPair::Key);
  return known != _logs.end() && known->Value;
}

void VLog::DeclareTags(std::initializer_list<std::string_view> tags) {
  for (const std::string_view tag : tags) AddOnce(GetCurrent()._declaredTags, std::string(tag));
}

void VLog::UpdateLogTags(std::vector<std::string>& tags) {
  tags = GetCurrent()._declaredTags;
  std::ranges::sort(tags, {}, [](const std::string& tag) { return std::pair(ToLower(tag), tag); });
}

}  // namespace plumbay
