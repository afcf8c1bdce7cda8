// Shapes that rays can hit and the pointer can press. A press that the interface lets through goes to the
// nearest enabled collider that the topmost camera sees there; its drag and release go to the same one, even
// if that has been disabled meanwhile. Handlers read the position from Input::PointerPosition.
#pragma once

#include <limits>
#include <optional>

#include "engine/base/event.h"
#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace plumbay {

class Collider;

struct RaycastHit {
  Ref<Collider> Target;
  Vector3 Point{0};
  float Distance = 0;
};

class Collider : public Component {
 public:
  static constexpr float Endless = std::numeric_limits<float>::infinity();

  static void Describe(TypeBuilder<Collider>& type);

  // The nearest hit on an enabled collider of those layers.
  static std::optional<RaycastHit> RaycastScene(const Ray& ray, float maxDistance = Endless,
                                                LayerMask layers = AllLayers);
  // Against this one alone, enabled or not.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Endless);

  Event<> Pressed;
  Event<> Dragged;  // The pointer moved.
  Event<> Released;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  // The ray is in the object's own space, and its direction is as long as one world unit is there.
  virtual std::optional<float> DistanceAlong(const Ray& ray) const = 0;
};

// A ray that starts inside it misses it.
class BoxCollider : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vector3 Center() const { return _center; }
  void SetCenter(Vector3 center) { _center = center; }
  Vector3 Size() const { return _size; }
  void SetSize(Vector3 size) { _size = size; }

 private:
  std::optional<float> DistanceAlong(const Ray& ray) const override;

  Vector3 _center{0};
  Vector3 _size{1};
};

// The ground: its object's whole x-z plane.
class PlaneCollider : public Collider {
 private:
  std::optional<float> DistanceAlong(const Ray& ray) const override { return Plane().Raycast(ray); }
};

}  // namespace plumbay
