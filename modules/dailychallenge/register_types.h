#pragma once

namespace plumbay {

void RegisterDailyChallengeTypes();

}  // namespace plumbay
