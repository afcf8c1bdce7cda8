/*
 * Builds the tweens that move, scale and turn a scene object, each working through a pair of
 * member pointers that read and write one property. Whole values go to Tweens::Property and single
 * coordinates to TweenAxis, while paths get a timeline of their own. PathTimeline first measures
 * its curve into a table of running lengths, then looks up each eased distance there to find the
 * point to show. Begin has to run before Show, which reads that table.
 */
#include <algorithm>

#include "engine/tween/tween.h"

namespace plumbay {
namespace {

using VectorGetter = Vector3 (SceneObject::*)() const;
using VectorSetter = void (SceneObject::*)(Vector3);

// The axis is used as an index without a check, so it must be 0 to 2. The object is captured by
// reference, and is also passed as the target, whose death ends the tween.
ValueTween<float> TweenAxis(SceneObject& object, VectorGetter get, VectorSetter set, int axis, float to,
                            float seconds) {
  const auto setAxis = [&object, get, set, axis](float value) {
    // Read afresh at every step, so that only one coordinate is overwritten. Tweens on x and y of
    // the same object can therefore run side by side.
    Vector3 vector = (object.*get)();
    vector[axis] = value;
    (object.*set)(vector);
  };
  return Tweens::To<float>(
      &object, [&object, get, axis] { return (object.*get)()[axis]; }, setAxis, to, seconds);
}

enum class PathCurve {
  CatmullRom,   // Through every point.
  CubicBezier,  // Each span ends at every third point and is drawn towards the two before it.
};

// The start of a span is not counted, as it is the end of the span before.
constexpr int BezierPointsPerSpan = 3;

class PathTimeline : public Timeline {
 public:
  PathTimeline(SceneObject& object, VectorGetter get, VectorSetter set, std::vector<Vector3> points,
               float seconds, int subdivisions, PathCurve curve = PathCurve::CatmullRom)
      : Timeline(&object, seconds),
        _object(object),
        _get(get),
        _set(set),
        _points(std::move(points)),
        _subdivisions(std::max(subdivisions, 1)),
        _curve(curve) {
    // Counted before Begin adds the start: 6 points are two spans, 5 throw. An empty list passes,
    // and the object then stays where it starts.
    if (curve == PathCurve::CubicBezier && _points.size() % BezierPointsPerSpan != 0)
      throw std::invalid_argument("A Bézier path needs three points for each span");
  }

 private:
  // The start is read here and not in the constructor, so the path leaves from where the object is
  // when it begins to move.
  void Begin() override {
    constexpr float SamePlace = 1e-5f;
    const Vector3 start = (_object.*_get)();
    // A Bézier path needs the start as the first point of its first span, even if the next point
    // is in the same place. A Catmull-Rom path that already begins at the object gets no second
    // copy, which would add a span of no length and bend the curve near it.
    if (_curve == PathCurve::CubicBezier || _points.empty() ||
        glm::distance(_points.front(), start) > SamePlace) {
      _points.insert(_points.begin(), start);
    }
    // The leading 0 makes piece i run from entry i to entry i + 1. Two spans of 10 pieces give 21
    // entries.
    _distances = {0};
    for (int piece = 1; piece <= Spans() * _subdivisions; ++piece) {
      _distances.push_back(_distances.back() + glm::distance(PointAt(piece - 1), PointAt(piece)));
    }
  }

  int Spans() const {
    const auto after = static_cast<int>(_points.size()) - 1;
    // With the start included, 7 points are 6 / 3 = 2 Bézier spans or 6 Catmull-Rom spans. A
    // single point gives 0.
    return _curve == PathCurve::CubicBezier ? after / BezierPointsPerSpan : after;
  }

  void Rewind() override { (_object.*_set)(_points.front()); }

  void Show(double share, int /*loopsBefore*/) override {
    // Clamped after easing, so an ease that overshoots, such as OutBack, waits at the end of the
    // path instead of leaving it.
    const float distance = Clamp01(easing(static_cast<float>(share))) * _distances.back();
    // Lengths of {0, 1, 4} and a distance of 2 find the 4: piece 1, a third of the way through, so
    // PointAt gets 1.33. Taking the first strictly greater entry skips pieces of no length, so
    // InverseLerp never gets two equal bounds.
    const auto next = std::ranges::upper_bound(_distances, distance);
    // Nothing is greater at the full length, nor on a path without length, and the last point is
    // then set exactly.
    if (next == _distances.end()) return (_object.*_set)(_points.back());
    const auto piece = static_cast<float>(next - _distances.begin() - 1);
    (_object.*_set)(PointAt(piece + InverseLerp(*std::prev(next), *next, distance)));
  }

  // Beyond either end the curve is mirrored, so that it leaves and arrives straight.
  Vector3 ControlPoint(int index) const {
    // Needs two points or more. PointAt is only reached when there is a span, which guarantees
    // them. For points at 0 and 10, index -1 gives -10 and index 2 gives 20.
    const int last = static_cast<int>(_points.size()) - 1;
    if (index < 0) return 2.0f * _points[0] - _points[1];
    if (index > last) return 2.0f * _points[last] - _points[last - 1];
    return _points[index];
  }

  // Takes a position in pieces from the start of the whole path, fractions included. With 10
  // subdivisions, piece 25 is position 2.5: span 2 at t = 0.5.
  Vector3 PointAt(float piece) const {
    const float position = piece / _subdivisions;
    // The very end falls one past the last span. Of 3 spans, position 3 is clamped to span 2,
    // which leaves t = 1, its end.
    const int span = std::clamp(static_cast<int>(position), 0, std::max(Spans() - 1, 0));
    const float t = position - span;
    if (_curve == PathCurve::CubicBezier) {
      // Neighbouring spans share a point: span 0 reads points 0 to 3, span 1 reads 3 to 6.
      const Vector3* p = &_points[span * BezierPointsPerSpan];
      const float u = 1 - t;
      return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
    }
    const Vector3 a = ControlPoint(span - 1), b = ControlPoint(span), c = ControlPoint(span + 1),
                  d = ControlPoint(span + 2);
    // At t = 0 this is b and at t = 1 it is c. The outer points a and d only shape the direction
    // in which the curve passes through them.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
  }

  SceneObject& _object;  // The target: nothing here runs once it is gone.
  VectorGetter _get;
  VectorSetter _set;
  std::vector<Vector3> _points;
  // At least 1, since PointAt divides by it.
  int _subdivisions;
  PathCurve _curve;
  std::vector<float> _distances;  // Along the curve, to the end of each piece.
};

}  // namespace

ValueTween<Vector3> Tweens::Move(SceneObject& object, Vector3 to, float seconds) {
  return Property(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

ValueTween<Vector3> Tweens::MoveLocal(SceneObject& object, Vector3 to, float seconds) {
  return Property(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

ValueTween<float> Tweens::MoveAlong(SceneObject& object, int axis, float to, float seconds) {
  return TweenAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, to, seconds);
}

ValueTween<float> Tweens::MoveLocalAlong(SceneObject& object, int axis, float to, float seconds) {
  return TweenAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

ValueTween<Vector3> Tweens::Scale(SceneObject& object, Vector3 to, float seconds) {
  return Property(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

ValueTween<float> Tweens::ScaleAlong(SceneObject& object, int axis, float to, float seconds) {
  return TweenAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis, to, seconds);
}

ValueTween<Quaternion> Tweens::Rotate(SceneObject& object, Quaternion to, float seconds) {
  return Property(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

ValueTween<Quaternion> Tweens::RotateLocal(SceneObject& object, Quaternion to, float seconds) {
  return Property(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

ValueTween<Vector3> Tweens::RotateAngles(SceneObject& object, Vector3 toDegrees, float seconds) {
  return Property(object, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles, toDegrees, seconds);
}

ValueTween<Vector3> Tweens::RotateLocalAngles(SceneObject& object, Vector3 toDegrees, float seconds) {
  return Property(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, toDegrees,
                  seconds);
}

Tween Tweens::FollowPath(SceneObject& object, std::vector<Vector3> points, float seconds, int subdivisions) {
  return Tween(Play(std::make_unique<PathTimeline>(object, &SceneObject::Position, &SceneObject::SetPosition,
                                                   std::move(points), seconds, subdivisions)));
}

// The points are in the parent's space, as is the start, so the path moves along with the parent.
Tween Tweens::FollowLocalPath(SceneObject& object, std::vector<Vector3> points, float seconds,
                              int subdivisions) {
  return Tween(
      Play(std::make_unique<PathTimeline>(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                                          std::move(points), seconds, subdivisions)));
}

Tween Tweens::FollowBezierPath(SceneObject& object, std::vector<Vector3> points, float seconds,
                               int subdivisions) {
  // If the constructor throws, Play has not been called yet, so no half-made timeline is left in
  // the frame loop.
  return Tween(
      Play(std::make_unique<PathTimeline>(object, &SceneObject::Position, &SceneObject::SetPosition,
                                          std::move(points), seconds, subdivisions, PathCurve::CubicBezier)));
}

Tween Tweens::FollowLocalBezierPath(SceneObject& object, std::vector<Vector3> points, float seconds,
                                    int subdivisions) {
  return Tween(
      Play(std::make_unique<PathTimeline>(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                                          std::move(points), seconds, subdivisions, PathCurve::CubicBezier)));
}

}  // namespace plumbay
