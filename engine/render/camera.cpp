/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen for an
 * orthographic view. A camera joins the list when enabled and leaves it when disabled, and Main()
 * and All() search that list. The conversions are worked out afresh from the pixel size, the
 * owner's position and rotation and the orthographic size, so a new target or new screen metrics
 * take effect at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/base/global.h"
#include "engine/platform/screen.h"
#include "engine/render/device/graphics_device.h"
#include "engine/render/render_texture.h"

namespace plumbay {
namespace {

struct EnabledCameras {
  std::vector<Ref<Camera>> List;
};

// Width and height of the view in world units. At size 5 on the 1080 by 2340 phone the aspect is
// about 0.46, which gives about 4.6 by 10.
Vector2 ViewSize(const Camera& camera) {
  return Vector2(camera.Aspect(), 1) * 2.0f * camera.OrthographicSize();
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Base<Component>()
      .Field("main", &Camera::_isMain)
      .Field("orthographicSize", &Camera::_orthographicSize)
      .Field("near", &Camera::_near)
      .Field("far", &Camera::_far)
      .Field("depth", &Camera::_depth)
      .Field("cullingMask", &Camera::_cullingMask)
      .Field("clear", &Camera::_clear)
      .Field("backgroundColor", &Camera::_backgroundColor);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : Global<EnabledCameras>().List) {
    if (camera && camera->_isMain) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras;
  for (const Ref<Camera>& camera : Global<EnabledCameras>().List) {
    if (!camera) continue;
    // Inserting behind equal depths keeps cameras of the same depth in the order they were
    // enabled: depths 1, 0, 1 come out as 0, the first 1, the second 1.
    cameras.insert(std::ranges::upper_bound(cameras, camera->_depth, {}, &Camera::_depth), camera.Get());
  }
  return cameras;
}

void Camera::OnEnabled() { Global<EnabledCameras>().List.emplace_back(this); }

void Camera::OnDisabled() { std::erase(Global<EnabledCameras>().List, Ref(this)); }

void Camera::Render() {
  if (!_target) return;
  if (GraphicsDevice* device = GraphicsDevice::Current()) device->DrawCamera(*this);
}

Vector2 Camera::PixelSize() const {
  return _target ? Vector2(_target->Width(), _target->Height()) : Screen::Size();
}

float Camera::Aspect() const {
  const Vector2 size = PixelSize();
  return size.x / size.y;
}

Matrix4 Camera::WorldToView() const {
  // The inverse of the owner's placement: the conjugate of a unit quaternion undoes its rotation.
  // The owner's scale is left out, so scaling the object does not zoom the view.
  return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Matrix4 Camera::WorldToClip() const {
  const Vector2 half = ViewSize(*this) * 0.5f;
  // Left-handed, as +z is forward, with clip depth from -1 at the near plane to 1 at the far one.
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far) * WorldToView();
}

ScreenProjection Camera::Projection() const {
  return {glm::conjugate(Owner().Rotation()), Owner().Position(), ViewSize(*this), PixelSize()};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const { return Projection().WorldToViewport(point); }

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  // Undoes WorldToViewport(): (1, 0.5, 3) lies half a view width to the right of the axis and 3
  // units ahead.
  return Owner().Position() +
         Owner().Rotation() * Vector3((Vector2(point) - 0.5f) * ViewSize(*this), point.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const { return Projection().WorldToScreen(point); }

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

// Dividing z by 1 leaves the distance in front of the camera as it was.
Vector3 Camera::ScreenToViewportPoint(Vector3 point) const { return point / Vector3(PixelSize(), 1); }

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const { return point * Vector3(PixelSize(), 1); }

Vector3 Camera::Forward() const { return Owner().Rotation() * Vector3(0, 0, 1); }

Ray Camera::ScreenPointToRay(Vector2 point) const { return {ScreenToWorldPoint({point, _near}), Forward()}; }

}  // namespace plumbay
