// What an element asks of the layout along one axis. Apart from layout.h, so that a rectangle can keep what
// it last asked of its parent's group.
#pragma once

namespace plumbay {

// A negative value is no opinion.
struct LayoutSizes {
  static constexpr float Unset = -1;

  float Min = Unset;
  float Preferred = Unset;
  float Flexible = Unset;  // Its weight when spare room is shared out.

  bool operator==(const LayoutSizes&) const = default;
};

}  // namespace plumbay
