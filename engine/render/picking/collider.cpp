/*
 * Finds what a ray hits among the enabled colliders, and sends the pointer's press, moves and
 * release to the one that was pressed. Enabling and disabling maintain one shared list, which
 * scene raycasts walk. Raycast takes the ray into the object's own space and leaves the test of
 * the shape to DistanceAlong.
 */
#include "engine/render/picking/collider.h"

#include <ranges>
#include <vector>

#include "engine/base/global.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace plumbay {
namespace {

Ref<Collider> ColliderAt(Vector2 position) {
  const std::vector<Camera*> cameras = Camera::All();
  // The last camera is the topmost; a lower one gets its turn when nothing is hit through those
  // above it.
  for (const Camera* camera : std::views::reverse(cameras)) {
    if (camera->TargetTexture()) continue;
    const float reach = camera->FarClipPlane() - camera->NearClipPlane();
    if (const auto hit =
            Collider::RaycastScene(camera->ScreenPointToRay(position), reach, camera->CullingMask())) {
      return hit->Target;
    }
  }
  return nullptr;
}

struct Colliders {
  std::vector<Ref<Collider>> Enabled;
  Ref<Collider> Held;
  Connection Pointer = Input::ScenePointer().Connect([this](const PointerInput& input) { Route(input); });

  void Route(const PointerInput& input) {
    // A press over nothing sets Held to null, so the moves and the release that follow it go
    // nowhere.
    if (input.Action == PointerAction::Press) Held = ColliderAt(input.Position);
    if (!Held) return;
    if (input.Action == PointerAction::Press) Held->Pressed();
    if (input.Action == PointerAction::Move) Held->Dragged();
    if (input.Action == PointerAction::Release) std::exchange(Held, nullptr)->Released();
  }
};

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) { type.Base<Component>(); }

void Collider::OnEnabled() { Global<Colliders>().Enabled.emplace_back(this); }

void Collider::OnDisabled() { std::erase(Global<Colliders>().Enabled, Ref(this)); }

std::optional<RaycastHit> Collider::RaycastScene(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (const Ref<Collider>& collider : Global<Colliders>().Enabled) {
    if (!collider || !HasLayer(layers, collider->Owner().Layer())) continue;
    const std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance);
    // At equal distances the collider that comes first in the list, enabled earlier, wins.
    if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
  }
  return nearest;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
  const Matrix4& toWorld = Owner().LocalToWorld();
  // An object scaled to zero along an axis has no inverse, so it cannot be hit.
  if (glm::determinant(toWorld) == 0) return std::nullopt;
  const Matrix4 toLocal = glm::inverse(toWorld);
  // The direction is not brought back to length 1, which keeps distances in world units. At scale
  // 2, a ray from z = -5 along +z starts at -2.5 with direction 0.5 and enters a unit box at (-0.5
  // + 2.5) / 0.5 = 4; in the world that face is at z = -1.
  const std::optional<float> distance =
      DistanceAlong({toLocal * Vector4(ray.Origin, 1), toLocal * Vector4(ray.Direction, 0)});
  if (!distance || *distance > maxDistance) return std::nullopt;
  return RaycastHit{this, ray.GetPoint(*distance), *distance};
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

// The ray is inside the box from its last entry between a pair of faces to its first exit.
std::optional<float> BoxCollider::DistanceAlong(const Ray& ray) const {
  const Vector3 origin = ray.Origin - _center, half = glm::abs(_size) * 0.5f;
  float entry = -Endless, exit = Endless;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to a pair of faces never crosses them: it either misses or is not limited by
    // them. Dividing by this 0 could give NaN.
    if (ray.Direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float low = (-half[axis] - origin[axis]) / ray.Direction[axis];
    const float high = (half[axis] - origin[axis]) / ray.Direction[axis];
    entry = std::max(entry, std::min(low, high));
    exit = std::min(exit, std::max(low, high));
  }
  // A negative entry means that the ray starts inside the box or has it behind.
  return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace plumbay
