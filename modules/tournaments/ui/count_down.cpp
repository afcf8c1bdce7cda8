#include "modules/tournaments/ui/count_down.h"

#include "modules/tournaments/backend/time_stamp_controller.h"
#include "modules/tournaments/util/formatter_utils.h"

namespace plumbay {

Routine InnerTimer(Ref<Text> text, int64_t finishDate, std::shared_ptr<FormatterUtils> formatter,
                   std::shared_ptr<TimeStampController> time) {
  text->Owner().SetActive(true);
  while (text) {
    const int64_t remaining = std::max<int64_t>(0, finishDate - time->ServerTimeStamp());
    text->SetText(formatter->FormatTime(TimeSpan(remaining * TimeSpan::TicksPerSecond)));
    if (remaining == 0) co_return;
    co_await RealSeconds(1);
  }
}

}  // namespace plumbay
