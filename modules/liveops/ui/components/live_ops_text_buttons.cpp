#include "modules/liveops/ui/components/live_ops_text_buttons.h"

#include "engine/ui/text/text.h"

namespace plumbay {

void LiveOpsMultiTextButtonBase::Describe(TypeBuilder<LiveOpsMultiTextButtonBase>& type) {
  type.Base<Behaviour>().Field("text", &LiveOpsMultiTextButtonBase::_text);
}

void LiveOpsMultiTextButtonTwoStates::Describe(TypeBuilder<LiveOpsMultiTextButtonTwoStates>& type) {
  using Self = LiveOpsMultiTextButtonTwoStates;
  type.Base<LiveOpsMultiTextButtonBase>()
      .OptionalField("keyNext", &Self::_keyNext)
      .OptionalField("keyDone", &Self::_keyDone);
}

void LiveOpsMultiTextButtonThreeStates::Describe(TypeBuilder<LiveOpsMultiTextButtonThreeStates>& type) {
  using Self = LiveOpsMultiTextButtonThreeStates;
  type.Base<LiveOpsMultiTextButtonBase>()
      .OptionalField("keyGoNext", &Self::_keyGoNext)
      .OptionalField("keyCurrent", &Self::_keyCurrent)
      .OptionalField("keyGoBack", &Self::_keyGoBack);
}

}  // namespace plumbay
