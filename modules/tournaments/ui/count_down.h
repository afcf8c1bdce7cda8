// The time left to a tournament's end, shown once a real second on the server's clock until it reaches 0,
// as the banner and the boards window show it. The text's object is shown with the first step.
#pragma once

#include <memory>

#include "engine/scene/routine.h"
#include "engine/ui/text/text.h"

namespace plumbay {

class FormatterUtils;
class TimeStampController;

Routine InnerTimer(Ref<Text> text, int64_t finishDate, std::shared_ptr<FormatterUtils> formatter,
                   std::shared_ptr<TimeStampController> time);

}  // namespace plumbay
