// The time left to a tournament's end on the server's clock, shown as it changes until it reaches 0, as the
// banner and the boards window show it, and shown afresh whenever the server tells its time. The text's
// object is shown as it starts.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/scene/routine_scope.h"
#include "engine/ui/text/text.h"

namespace plumbay {

class FormatterUtils;
class TimeStampController;

class TournamentCountDown {
 public:
  TournamentCountDown() = default;
  TournamentCountDown(const TournamentCountDown&) = delete;
  TournamentCountDown& operator=(const TournamentCountDown&) = delete;

  // On the shared routine runner, until Stop, the end or the text's going.
  void Start(Ref<Text> text, int64_t finishDate, std::shared_ptr<FormatterUtils> formatter,
             std::shared_ptr<TimeStampController> time);
  void Stop();

 private:
  Routine Count();

  Ref<Text> _text;
  int64_t _finishDate = 0;
  std::shared_ptr<FormatterUtils> _formatter;
  std::shared_ptr<TimeStampController> _time;
  Connection _serverTime;
  RoutineScope _routine;  // Last, so that it goes before what its routine uses.
};

}  // namespace plumbay
