/*
 * Checks that Euler angles in degrees come back from a rotation in the same form, so 315 must not
 * return as -45.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace plumbay {
namespace {

TEST(Math, EulerAnglesComeBackAndAYawTurnsForwardToTheRight) {
  for (const Vector3 angles : {Vector3(0, 315, 0), Vector3(30, 200, 10), Vector3(90, 45, 0), Vector3(0)}) {
    EXPECT_LT(glm::distance(ToEulerAngles(FromEulerAngles(angles)), angles), 0.05f);
  }
  EXPECT_LT(glm::distance(FromEulerAngles({0, 90, 0}) * Vector3(0, 0, 1), Vector3(1, 0, 0)), 1e-5f);
}

}  // namespace
}  // namespace plumbay
