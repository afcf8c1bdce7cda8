#pragma once

#include "engine/ui/text/text.h"

namespace plumbay {

// A count of things that wait for the player. Its object is active only while there are any.
class CounterBadge : public Behaviour {
 public:
  static void Describe(TypeBuilder<CounterBadge>& type) {
    type.Base<Behaviour>().Field("text", &CounterBadge::_text);
  }

  void SetCount(int count) {
    Owner().SetActive(count > 0);
    _text->SetText(count > 0 ? std::to_string(count) : "");
  }

 private:
  Ref<Text> _text;
};

}  // namespace plumbay
