#include "modules/ulvas/server_link.h"

namespace plumbay {

void UlvasServerLink::Describe(TypeBuilder<UlvasServerLink>& type) {
  type.Base<BaseServerLink>()
      .Field("timeOut", &UlvasServerLink::_timeOut)
      .Field("requestDelays", &UlvasServerLink::_requestDelays)
      .Field("requestStartedTimeOutSeconds", &UlvasServerLink::_requestStartedTimeOutSeconds)
      .Field("requestDoesntProgressTimeOutSeconds", &UlvasServerLink::_requestDoesntProgressTimeOutSeconds)
      .Field("link", &UlvasServerLink::_link);
}

void UlvasServerLink::OnLoaded() {
  // Without a time-out, a request that waits for the CDN list might never be answered.
  if (_timeOut <= 0) throw std::invalid_argument("timeOut must be positive");
  if (_requestDelays.empty()) throw std::invalid_argument("requestDelays must not be empty");
}

}  // namespace plumbay
