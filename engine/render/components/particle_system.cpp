/*
 * Simulates short-lived quads and hands them to the draw list together. Play() starts the systems
 * it finds among the object's children; each update while playing then moves the particles, drops
 * the expired ones and emits those due, and Draw() builds quads turned like a camera, or unturned
 * for an overlay. Positions and velocities are in the owner's local space, so living particles
 * follow the owner when it moves.
 */
#include "engine/render/components/particle_system.h"

#include <algorithm>

#include "engine/base/global.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_time.h"

namespace plumbay {
namespace {

constexpr float EarthGravity = 9.81f;
constexpr int MaxParticles = 2000;

// Starts from the library's default seed, so systems started in the same order are seeded alike in
// every run.
struct Seeds {
  std::mt19937 Next;
};

// Normalizing a zero vector would divide by zero, so up stands in for it.
Vector3 UnitOrUp(Vector3 vector) {
  return glm::length(vector) > 0 ? glm::normalize(vector) : Vector3(0, 1, 0);
}

Quaternion RotationOfCameraSeeing(int layer) {
  // The first camera in drawing order that sees the layer decides; any other camera shows the
  // quads at that one's angle.
  for (const Camera* camera : Camera::All()) {
    if (camera->Sees(layer)) return camera->Owner().Rotation();
  }
  return NoRotation;
}

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Base<Renderer>()
      .Field("playOnEnable", &Self::_playsOnEnable)
      .Field("loop", &Self::_loops)
      .Field("overlay", &Self::_isOverlay)
      .Field("delay", &Self::_delay)
      .Field("duration", &Self::_duration)
      .Field("burst", &Self::_burst)
      .Field("rate", &Self::_rate)
      .Field("shape", &Self::_shape)
      .Field("shapeScale", &Self::_shapeScale)
      .Field("direction", &Self::_direction)
      .Field("spread", &Self::_spread)
      .Field("lifetime", &Self::_lifetime)
      .Field("speed", &Self::_speed)
      .Field("size", &Self::_size)
      .Field("endSize", &Self::_endSize)
      .Field("aspect", &Self::_aspect)
      .Field("spin", &Self::_spin)
      .Field("flip", &Self::_flip)
      .Field("gravity", &Self::_gravity)
      .Field("drag", &Self::_drag)
      .Field("fadeOut", &Self::_fadeOut)
      .Field("colors", &Self::_colors)
      .OptionalField("sprite", &Self::_sprite)
      .Field("roundness", &Self::_roundness);
}

void ParticleSystem::Play() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Pause() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
    system->_isPaused = true;
}

// Ends emission but leaves the particles there; Clear() is what removes them.
void ParticleSystem::Stop() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
    system->_isEmitting = system->_isPaused = false;
  }
}

void ParticleSystem::Clear() {
  for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
    system->_particles.clear();
}

void ParticleSystem::Start() {
  // Must be read before the pause is lifted. A paused or emitting system carries on where it was,
  // with no new seed, delay or burst.
  const bool carriesOn = IsPaused() || _isEmitting;
  _isPaused = false;
  if (carriesOn) return;
  _random.seed(Global<Seeds>().Next());
  _isEmitting = _isBurstDue = true;
  // Time below zero is the delay: with a delay of 2 it runs from -2, and EmitDue() emits nothing
  // before 0.
  _time = -_delay;
  _owed = 0;
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  if (!_sprite && !SharedMaterial()) {
    _plain = std::make_shared<Material>(Shader::RoundedBox);
    SetMaterial(_plain);
  }
  if (_playsOnEnable) Start();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  _isEmitting = _isPaused = false;
  _particles.clear();
  _clock.Set(false);
}

void ParticleSystem::OnUpdate() {
  // Set before the early return, so that the clock is also switched off once playing has ended.
  _clock.Set(IsPlaying());
  if (!IsPlaying()) return;
  // Moving first lets new particles be drawn at their starting place with age 0.
  Move(Time::Delta());
  if (_isEmitting) EmitDue(Time::Delta());
}

void ParticleSystem::Move(float seconds) {
  const Vector3 fall{0, -EarthGravity * _gravity * seconds, 0};
  // The owner's position is the local origin, so a point that lies `fall` away from it in the
  // world becomes the fall as a local vector, with rotation and scale undone. At scale 2 it is
  // half as long.
  const Vector3 localFall = Owner().InverseTransformPoint(Owner().Position() + fall);
  // The exponential makes the loss of speed independent of the frame rate: two steps of 0.1 s keep
  // as much as one of 0.2 s.
  const float keptSpeed = std::exp(-_drag * seconds);
  for (Particle& particle : _particles) {
    particle.Age += seconds;
    particle.Velocity = particle.Velocity * keptSpeed + localFall;
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
  _time += seconds;
  if (_time < 0) return;
  if (std::exchange(_isBurstDue, false)) Emit(_burst);
  // Carries the fraction over between frames: a rate of 10 over 0.25 s owes 2.5, so 2 are emitted
  // and 0.5 stays, and the next such frame emits 3. The cap keeps the conversion to int in range.
  _owed = std::fmin(std::fmax(_owed + _rate * seconds, 0.0f), static_cast<float>(MaxParticles));
  Emit(static_cast<int>(_owed));
  _owed -= std::floor(_owed);
  if (_time < _duration) return;
  // A looping system starts its next round at 0, with a burst but without the delay. Any other
  // stops emitting here.
  _time = 0;
  _isEmitting = _isBurstDue = _loops;
}

void ParticleSystem::Emit(int count) {
  // What exceeds the limit is dropped, not put off to a later frame.
  for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) {
    Vector3 heading = PickDirection();
    Vector3 place{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    // A box starts particles anywhere inside it, along a direction bent by the spread. The other
    // shapes start them up to 0.5 from the center and send them straight outwards, a circle within
    // the xy plane.
    if (_shape == Shape::Box) {
      heading = UnitOrUp(UnitOrUp(_direction) + heading * _spread);
    } else {
      if (_shape == Shape::Circle) heading = UnitOrUp({heading.x, heading.y, 0});
      place = heading * Pick({0, 0.5f});
    }
    _particles.push_back({.Position = place * _shapeScale,
                          .Velocity = heading * Pick(_speed),
                          .Tint = _colors.empty() ? Color::White() : _colors[_random() % _colors.size()],
                          .Age = 0,
                          .Lifetime = Pick(_lifetime),
                          .Size = Pick(_size),
                          .Angle = _spin == Vector2(0) ? 0 : Pick({0, 360}),
                          .Spin = Pick(_spin),
                          .FlipRate = Pick(_flip)});
  }
}

float ParticleSystem::Pick(Vector2 range) {
  return LerpUnclamped(range.x, range.y, std::uniform_real_distribution<float>()(_random));
}

// Evenly over the sphere.
Vector3 ParticleSystem::PickDirection() {
  // Bands of equal height on a sphere have equal area, so an even z and an even angle favor no
  // pole. The root keeps the length at 1.
  const float z = Pick({-1, 1});
  const float angle = Pick({0, glm::two_pi<float>()});
  return {Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

void ParticleSystem::Draw(DrawList& list) {
  if (_particles.empty()) return;
  if (!(_isOverlay ? list.BeginOverlay(SortingOrder()) : list.BeginGroup(Order()))) return;
  const Quaternion rotation = _isOverlay ? NoRotation : RotationOfCameraSeeing(Owner().Layer());
  // Only the rotation and the x scale shape the quad, so an unevenly scaled owner does not distort
  // it.
  const glm::mat3 facing = glm::mat3_cast(rotation) * std::abs(Owner().WorldScale().x);
  _vertices.clear();
  for (const Particle& particle : _particles) AddQuad(particle, facing);
  // The vertices are already in world space, hence the identity matrix.
  list.AddQuads(_vertices, Matrix4(1), {_sprite ? _sprite->GetTexture().get() : nullptr, DrawnMaterial()});
}

void ParticleSystem::AddQuad(const Particle& particle, const glm::mat3& facing) {
  const float lived = InverseLerp(0, particle.Lifetime, particle.Age);
  // `_fadeOut` is the share of the lifetime spent fading: at 0.25, a particle stays opaque until
  // 0.75 and has 0.4 of its opacity at 0.9.
  const float opacity = _fadeOut > 0 ? Clamp01((1 - lived) / _fadeOut) : 1;
  const Color32 tint = ToColor32(particle.Tint.WithAlpha(particle.Tint.a * opacity));
  // The height shrinks to nothing and grows back twice per turn, which looks like a tumbling
  // flake.
  const float flip = std::abs(std::cos(particle.Age * particle.FlipRate * glm::two_pi<float>()));
  const Vector2 size = Vector2(1, _aspect * flip) * particle.Size * Lerp(1.0f, _endSize, lived);
  const float sine = std::sin(glm::radians(particle.Angle)), cosine = std::cos(glm::radians(particle.Angle));
  const Vector3 center = Owner().TransformPoint(particle.Position);
  // A drawn shape needs room in its quad for a soft edge.
  constexpr float EdgeRoom = 0.3f;
  const Vector2 quadSize = _sprite ? size : size + particle.Size * EdgeRoom;
  // Half the size, then the corner radius: a roundness of 1 gives half the shorter side.
  const Vector4 shape{size * 0.5f, std::min(size.x, size.y) * 0.5f * _roundness, 0};

  for (const Vector2 corner : QuadCorners) {
    const Vector2 offset = (corner - 0.5f) * quadSize;
    const Vector3 turned{offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine, 0};
    // Without a sprite the texture coordinates carry the offset from the center, in the same units
    // as `shape`.
    _vertices.push_back({center + facing * turned, tint, _sprite ? _sprite->Uv(corner) : offset, shape});
  }
}

}  // namespace plumbay
