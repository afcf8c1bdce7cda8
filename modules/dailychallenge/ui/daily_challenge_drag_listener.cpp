/*
 * Registers the listener's type, based on Behaviour, with no fields of its own.
 */
#include "modules/dailychallenge/ui/daily_challenge_drag_listener.h"

#include "engine/base/type_table.h"

namespace plumbay {

void DailyChallengeDragListener::Describe(TypeBuilder<DailyChallengeDragListener>& type) {
  type.Base<Behaviour>();
}

}  // namespace plumbay
