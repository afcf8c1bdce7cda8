// A button label that switches between a few localized texts by state: "next" on every page but the last and
// "done" there, or the three-way label of a map's level button. A state that does not change sets no text, so
// a label can be reset to None to have its text set again.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace plumbay {

class Text;

class LiveOpsMultiTextButtonBase : public Behaviour {
 public:
  static void Describe(TypeBuilder<LiveOpsMultiTextButtonBase>& type);

 protected:
  Ref<Text> _text;
};

class LiveOpsMultiTextButtonTwoStates : public LiveOpsMultiTextButtonBase {
 public:
  enum class State { None = 0, Next = 1, Done = 2 };

  static void Describe(TypeBuilder<LiveOpsMultiTextButtonTwoStates>& type);

  State CurrentState() const { return _state; }
  // Sets the text only when the state changes; None keeps the text.
  void SetState(State state);
  // Sets the text again for the present state.
  void Refresh();

 private:
  std::string _keyNext;
  std::string _keyDone;
  State _state = State::None;
};

class LiveOpsMultiTextButtonThreeStates : public LiveOpsMultiTextButtonBase {
 public:
  enum class State { None = 0, GoNext = 1, Current = 2, GoBack = 3 };

  static void Describe(TypeBuilder<LiveOpsMultiTextButtonThreeStates>& type);

  State CurrentState() const { return _state; }
  // Sets the text only when the state changes; None keeps the text.
  void SetState(State state);

 private:
  State _state = State::None;
  std::string _keyGoNext;
  std::string _keyCurrent;
  std::string _keyGoBack;
};

}  // namespace plumbay
