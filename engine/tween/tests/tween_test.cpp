/*
 * Runs tweens, sequences, paths and eases through simulated frames and checks where the object
 * stands and which callbacks ran. Most tests slide one object along x at an even pace, so the
 * expected place follows from the time by simple proportion. Callbacks append letters to a shared
 * string, which thus records their order as well as their number.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <functional>

#include "tests/support/engine_test.h"

namespace plumbay {
namespace {

class TweenTest : public EngineTest {
 protected:
  ValueTween<float> Slide(float to, float seconds) {
    return Tweens::MoveLocalAlong(*_object, 0, to, seconds).SetEase(Ease::Linear);
  }
  float X() const { return _object->LocalPosition().x; }
  Action Say(char letter) {
    return [this, letter] { _said += letter; };
  }

  Ref<SceneObject> _object = SceneObject::Create("Object");
  std::string _said;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayButShowsAFromValueAtOnce) {
  // The object moves to 10 during the delay, so a start read at once would be wrong. Read at 1
  // second it gives 10 + 2 * 0.5 = 11 at 1.5, and 12 at the end.
  const Tween tween = Slide(2, 1).SetRelative().SetDelay(1).OnComplete(Say('c')).OnKill(Say('k'));
  _object->SetLocalPosition({10, 0, 0});
  RunFor(1.5);
  EXPECT_NEAR(X(), 11, 1e-3);
  RunFor(0.5);
  EXPECT_EQ(X(), 12);
  EXPECT_EQ(_said, "ck");
  EXPECT_FALSE(tween.IsActive());

  // From turns the slide round: 0 becomes the start, shown despite the delay, and the object's
  // place at the call, 12, becomes the end.
  Slide(0, 1).From().SetDelay(5);
  EXPECT_EQ(X(), 0);
  RunFor(6);
  EXPECT_EQ(X(), 12);
}

TEST_F(TweenTest, LoopsInThreeWays) {
  // After 1.25 loops of a slide from 0 to 4: a quarter of the way again is 1, a quarter of the way
  // back is 3, and a quarter on from 4 is 5. An endless tween has no end to jump to, so completing
  // it leaves these values.
  for (const auto& [kind, expected] :
       {std::pair{Loop::Restart, 1.0f}, {Loop::ThereAndBack, 3.0f}, {Loop::Incremental, 5.0f}}) {
    const Tween tween = Slide(4, 1).From(0).SetLoops(Endless, kind);
    RunFor(1.25);
    tween.Kill(Finish::Complete);
    EXPECT_NEAR(X(), expected, 1e-3);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, PausesRestartsAndIgnoresTheTimeScaleOnRequest) {
  // Game time stands still from here, so the sequence never gets to its '!' while the unscaled
  // slide goes on.
  Time::SetScale(0);
  const auto tween = Slide(1, 1).SetUnscaled().KeepAfterCompletion();
  Tweens::NewSequence(nullptr).AppendInterval(0.1f).OnComplete(Say('!'));
  RunFor(0.5);
  tween.Pause();
  RunFor(1);
  EXPECT_NEAR(X(), 0.5, 1e-3);
  tween.Complete();
  // Possible only because the slide is kept after completion. It also ends the pause: one of two
  // seconds from 10 to 20 gives 15.
  tween.RestartWith(10, 20, 2);
  RunFor(1);
  EXPECT_NEAR(X(), 15, 1e-3);
  EXPECT_TRUE(Tweens::IsTweening(*_object));
  EXPECT_EQ(_said, "");
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWhetherPlayedOrCompleted) {
  // From(0) on the first slide puts the object back for the second round, so both rounds must end
  // at 1 + 2 = 3.
  for (const bool completed : {false, true}) {
    _said.clear();
    const Sequence inner = Tweens::NewSequence(nullptr).Append(Slide(1, 0.1f).From(0)).OnComplete(Say('b'));
    const Sequence outer = Tweens::NewSequence(nullptr)
                               .AppendCallback(Say('a'))
                               .Append(inner)
                               .Append(Tweens::NewSequence(nullptr).OnComplete(Say('c')))
                               .Append(Slide(2, 0.2f).SetRelative())
                               .Join(Tweens::NewSequence(nullptr).AppendInterval(0.3f).OnComplete(Say('d')))
                               .OnComplete(Say('e'));
    // The inner sequence takes 0.1 and the empty one nothing. The joined interval starts with the
    // second slide at 0.1 and outlasts it, ending at 0.1 + 0.3 = 0.4.
    EXPECT_FLOAT_EQ(outer.Duration(), 0.4f);
    completed ? outer.Kill(Finish::Complete) : RunFor(0.4);
    EXPECT_EQ(_said, "abcde");
    EXPECT_EQ(X(), 3);
  }
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallbacksAndEasesAsAWhole) {
  Tweens::NewSequence(nullptr)
      .AppendCallback(Say('a'))
      .Append(Slide(1, 0.5f))
      .Append(Slide(4, 0.5f))
      .SetEase(Ease::InQuad)
      .SetLoops(Endless);
  // Half way through the third loop the ease gives 0.5² = 0.25, which is 0.25 seconds into the
  // first slide and so x = 0.5. Each of the three loops has said 'a' once.
  RunFor(2.5);
  EXPECT_EQ(_said, "aaa");
  EXPECT_NEAR(X(), 0.5, 1e-3);
}

TEST_F(TweenTest, AnEndlessSequenceStartsEachLoopFromItsStepsFromValues) {
  // A sweep that waits half a second in each loop and then runs from 2 to 10.
  const Sequence sweep = Tweens::NewSequence(nullptr).Insert(0.5, Slide(10, 1).From(2)).SetLoops(Endless);
  // The From value shows as soon as the sequence is built, before any frame has run.
  EXPECT_EQ(X(), 2);
  // At 0.25, 1, 1.75 (the second loop's wait), 2.25 and 2.75 seconds.
  for (const auto& [seconds, expected] :
       {std::pair{0.25, 2.0f}, {0.75, 6.0f}, {0.75, 2.0f}, {0.5, 4.0f}, {0.5, 8.0f}}) {
    RunFor(seconds);
    EXPECT_NEAR(X(), expected, 0.05f) << sweep.Elapsed();
  }
  EXPECT_TRUE(sweep.IsPlaying());
}

TEST_F(TweenTest, ASequenceOutlivesTheTargetOfAStepButNotItsOwn) {
  const Ref<SceneObject> owner = SceneObject::Create("Owner");
  Tweens::NewSequence(owner.Get())
      .Append(Slide(1, 1).OnComplete(Say('x')))
      .InsertCallback(0.5, [this] { _object->DestroyNow(); })
      .AppendCallback(Say('a'))
      .AppendCallback([owner] { owner->DestroyNow(); })
      .AppendCallback(Say('y'));
  // The slide loses its object at 0.5 and never says 'x', yet the sequence goes on to 'a' at 1
  // second. The next callback destroys the sequence's own target, which silences 'y' though it is
  // due at the same moment.
  RunFor(2);
  EXPECT_EQ(_said, "a");
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
  const Sequence sequence = Tweens::NewSequence(nullptr);
  // Both callbacks are due at time 0, so the kill must take effect between two steps of the same
  // frame.
  sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Say('x')).OnKill(Say('k'));
  RunFrames(2);
  EXPECT_EQ(_said, "k");
}

TEST_F(TweenTest, APathPassesThroughItsPoints) {
  Tweens::FollowPath(*_object, {{1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
  RunFor(0.5);
  // Both legs are equally long, so half the time leads exactly to the corner.
  EXPECT_LT(glm::distance(_object->Position(), Vector3(1, 1, 0)), 1e-3f);
  RunFor(0.5);
  EXPECT_EQ(_object->Position(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, ABezierPathKeepsAnEvenSpeedAndEndsOnItsLastPoint) {
  // Symmetric about x = 0.5, so its middle by length is the curve's middle.
  Tweens::FollowBezierPath(*_object, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 1, 40).SetEase(Ease::Linear);
  RunFor(0.5);
  EXPECT_LT(glm::distance(_object->Position(), Vector3(0.5f, 0.75f, 0)), 1e-2f);
  RunFor(0.5);
  EXPECT_EQ(_object->Position(), Vector3(1, 0, 0));

  // Control points bunched near the start would make a plain parameter rush through the rest.
  _object->SetLocalPosition(Vector3(0));
  Tweens::FollowLocalBezierPath(*_object, {{0.1f, 0, 0}, {0.2f, 0, 0}, {4, 0, 0}}, 1, 40)
      .SetEase(Ease::Linear);
  // An even speed makes a quarter of the 4 units, x = 1. The plain parameter 0.25 would give only
  // about 0.13.
  RunFor(0.25);
  EXPECT_NEAR(X(), 1, 0.02);
  // Each cubic stretch takes two control points and an end, so two points do not make one.
  EXPECT_THROW(Tweens::FollowBezierPath(*_object, {{1, 1, 0}, {2, 0, 0}}, 1), std::invalid_argument);
}

TEST_F(TweenTest, AnglesTurnPastAWholeTurn) {
  // Whether the object stands turned by so many degrees about z, after so many frames more.
  const auto turnedAfter = [this](int frames, float degrees) {
    RunFrames(frames);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    return std::abs(glm::dot(_object->LocalRotation(), FromEulerAngles({0, 0, degrees}))) > 1 - 1e-4f;
  };
  // Ten degrees a frame.
  Tweens::RotateLocalAngles(*_object, {0, 0, 720}, 1.2f).SetEase(Ease::Linear);
  EXPECT_TRUE(turnedAfter(9, 90));
  EXPECT_TRUE(turnedAfter(9, 180));
  EXPECT_TRUE(turnedAfter(27, 90));
  RunFor(1);

  // A spinner: two half turns, at five degrees a frame. The second starts where the first ended, whichever of
  // its equal angles the rotation gives back.
  _object->SetLocalRotation(Quaternion(1, 0, 0, 0));
  Tweens::NewSequence(_object.Get())
      .Append(Tweens::RotateLocalAngles(*_object, {0, 0, -180}, 0.6f).SetRelative().SetEase(Ease::Linear))
      .Append(Tweens::RotateLocalAngles(*_object, {0, 0, -180}, 0.6f).SetRelative().SetEase(Ease::Linear));
  // 36 frames finish the first half turn, and 9 more at five degrees add 45, making 225.
  EXPECT_TRUE(turnedAfter(45, -225));
  EXPECT_TRUE(turnedAfter(9, -270));
}

TEST_F(TweenTest, InFixedStepsItMovesOnlyAsTheStepsFall) {
  Time::SetFixedStep(0.25f);
  Ref<SceneObject> other = SceneObject::Create("Other");
  Slide(1, 1).InFixedSteps();
  Tweens::MoveLocalAlong(*other, 0, 1, 1).SetEase(Ease::Linear).InFixedSteps().SetUnscaled();
  // Half a step of time has passed, so no step falls and nothing moves.
  FrameLoop::RunFrame(0.125);
  EXPECT_EQ(X(), 0);
  FrameLoop::RunFrame(0.125);
  EXPECT_FLOAT_EQ(X(), 0.25f);
  // At half speed a step of game time stands for twice as much real time.
  Time::SetScale(0.5f);
  // Half a second at half speed is one step of 0.25 game seconds. The unscaled slide takes it as
  // 0.25 / 0.5 = 0.5 real seconds and goes from 0.25 to 0.75.
  FrameLoop::RunFrame(0.5);
  EXPECT_FLOAT_EQ(X(), 0.5f);
  EXPECT_FLOAT_EQ(other->LocalPosition().x, 0.75f);
}

// A host that sleeps while nothing moves wakes when a tween next changes something, and not before.
TEST_F(TweenTest, SaysWhenItNextChangesAnything) {
  EXPECT_TRUE(std::isinf(Tweens::SecondsUntilChange()));
  const auto ticker = [] {
    return Tweens::NewSequence(nullptr).AppendInterval(1).AppendCallback([] {}).SetLoops(Endless);
  };
  const struct {
    const char* name;
    std::function<TweenHandle()> start;
    double after, expected;
  } cases[] = {
      {"a delayed call", [] { return Tweens::NewSequence(nullptr).AppendInterval(2).AppendCallback([] {}); },
       0.25, 1.75},
      {"an endless ticker, in its second loop", ticker, 1.25, 0.75},
      {"a slide in its delay", [this] { return Slide(1, 1).SetDelay(3); }, 0.25, 2.75},
      {"a slide under way", [this] { return Slide(1, 1); }, 0.25, 0},
      {"a sequence before its slide",
       [this] { return Tweens::NewSequence(nullptr).AppendInterval(0.5f).Append(Slide(1, 1)); }, 0.25, 0.25},
      {"an eased ticker", [&] { return ticker().SetEase(Ease::InQuad); }, 0.25, 0},
      {"a delayed call at half speed",
       [] {
         Time::SetScale(0.5f);
         return Tweens::NewSequence(nullptr).AppendInterval(2).AppendCallback([] {});
       },
       0.25, 3.75},
  };
  for (const auto& [name, start, after, expected] : cases) {
    const TweenHandle tween = start();
    RunFor(after);
    // The answer is in real seconds. At half speed, 0.25 of them use up 0.125 of the 2 game
    // seconds, and the other 1.875 take 3.75.
    EXPECT_NEAR(Tweens::SecondsUntilChange(), expected, 1e-3) << name;
    // The question is asked of all tweens at once, so each case must clear its own away and
    // restore the time scale.
    tween.Kill();
    Time::SetScale(1);
    RunFrames();
  }
}

TEST(Easing, MatchesKnownValues) {
  const std::tuple<const char*, float, float> cases[] = {
      {R"("OutQuad")", 0.5f, 0.75f},      {R"("InOutCubic")", 0.25f, 0.0625f},
      {R"("OutBack")", 0.5f, 1.0877f},    {R"("OutBounce")", 0.5f, 0.7656f},
      {R"("OutElastic")", 0.5f, 1.0156f}, {"[0.25, 0.1, 0.25, 1]", 0.5f, 0.8024f},
      {"[0, 0, 0.58, 1]", 0.5f, 0.6846f}, {R"([{"time": 0}, {"time": 2, "value": 1}])", 0.25f, 0.15625f},
  };
  // The last case has level tangents and ends at time 2: 0.25 becomes time 0.5, a quarter of the
  // span, and 3 * 0.25² - 2 * 0.25³ = 0.15625.
  for (const auto& [json, time, expected] : cases)
    EXPECT_NEAR(FromJsonText<Easing>(json)(time), expected, 1e-3) << json;
}

}  // namespace
}  // namespace plumbay
