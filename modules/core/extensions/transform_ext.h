// One coordinate of an object's world position or local scale.
#pragma once

#include "engine/scene/scene_object.h"

namespace plumbay::TransformExt {

namespace detail {

inline Vector3 With(Vector3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace detail

inline void SetPositionX(SceneObject& o, float x) { o.SetPosition(detail::With(o.Position(), 0, x)); }
inline void SetPositionY(SceneObject& o, float y) { o.SetPosition(detail::With(o.Position(), 1, y)); }
inline void SetPositionZ(SceneObject& o, float z) { o.SetPosition(detail::With(o.Position(), 2, z)); }

inline void AddPositionX(SceneObject& o, float x) { SetPositionX(o, o.Position().x + x); }
inline void AddPositionY(SceneObject& o, float y) { SetPositionY(o, o.Position().y + y); }
inline void AddPositionZ(SceneObject& o, float z) { SetPositionZ(o, o.Position().z + z); }

inline void SetScaleX(SceneObject& o, float x) { o.SetLocalScale(detail::With(o.LocalScale(), 0, x)); }
inline void SetScaleY(SceneObject& o, float y) { o.SetLocalScale(detail::With(o.LocalScale(), 1, y)); }
inline void SetScaleZ(SceneObject& o, float z) { o.SetLocalScale(detail::With(o.LocalScale(), 2, z)); }

inline void FlipX(SceneObject& o) { SetScaleX(o, -o.LocalScale().x); }
inline void FlipY(SceneObject& o) { SetScaleY(o, -o.LocalScale().y); }
inline void FlipZ(SceneObject& o) { SetScaleZ(o, -o.LocalScale().z); }

}  // namespace plumbay::TransformExt
