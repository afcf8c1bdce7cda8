/*
 * Chooses a localization key by state and writes its translation to the label. Both buttons store
 * the new state first and leave the label alone when the state is unchanged or None. Only the
 * two-state button can write its text again without a change of state, through Refresh.
 */
#include "modules/liveops/ui/components/live_ops_text_buttons.h"

#include "engine/ui/text/text.h"
#include "modules/liveops/localization/live_ops_localization.h"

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

void LiveOpsMultiTextButtonTwoStates::SetState(State state) {
  // The exchange stores the new state before Refresh runs, since Refresh picks the key from
  // _state.
  if (std::exchange(_state, state) != state) Refresh();
}

void LiveOpsMultiTextButtonTwoStates::Refresh() {
  if (!_text || _state == State::None) return;
  _text->SetText(LiveOpsLocalization::GetTranslationWithFix(_state == State::Next ? _keyNext : _keyDone));
}

void LiveOpsMultiTextButtonThreeStates::Describe(TypeBuilder<LiveOpsMultiTextButtonThreeStates>& type) {
  using Self = LiveOpsMultiTextButtonThreeStates;
  type.Base<LiveOpsMultiTextButtonBase>()
      .OptionalField("keyGoNext", &Self::_keyGoNext)
      .OptionalField("keyCurrent", &Self::_keyCurrent)
      .OptionalField("keyGoBack", &Self::_keyGoBack);
}

void LiveOpsMultiTextButtonThreeStates::SetState(State state) {
  // The state is stored even when there is no label, so CurrentState stays right.
  if (std::exchange(_state, state) == state || !_text) return;
  const std::string* key = nullptr;
  switch (state) {
    case State::GoNext:
      key = &_keyGoNext;
      break;
    case State::Current:
      key = &_keyCurrent;
      break;
    case State::GoBack:
      key = &_keyGoBack;
      break;
    case State::None:
      // Leaves while key is still null, so the dereference below is reached only with a key
      // chosen.
      return;
  }
  _text->SetText(LiveOpsLocalization::GetTranslationWithFix(*key));
}

}  // namespace plumbay
