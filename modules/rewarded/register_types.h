#pragma once

namespace plumbay {

void RegisterRewardedTypes();

}  // namespace plumbay
