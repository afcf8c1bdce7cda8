#pragma once

namespace plumbay {

// The module's stored records and downloaded documents, by name.
void RegisterLiveOpsTypes();

}  // namespace plumbay
