// Sparks and confetti: small quads that face the camera, sorted among sprites and canvases by their sorting
// order. They move with the system's object and grow with its scale, but gravity pulls in world units,
// towards the world's -y. Playing, pausing and stopping also reach the systems below this one.
#pragma once

#include <random>
#include <vector>

#include "engine/render/components/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/clock_follower.h"

namespace plumbay {

class ParticleSystem : public Renderer {
 public:
  // Where particles are born, within the shape's scale, and where they head.
  enum class Shape {
    Box,     // Anywhere inside; along the direction, give or take the spread.
    Circle,  // In the x-y plane; outwards.
    Sphere,  // Outwards.
  };
  friend constexpr auto NamesOf(Shape) { return NamesInOrder<Shape>("Box", "Circle", "Sphere"); }

  static void Describe(TypeBuilder<ParticleSystem>& type);

  // Resumes a paused system and starts a stopped one; one that is still emitting carries on.
  void Play();
  void Pause();
  // Emits no more; the particles live out their time.
  void Stop();
  void Clear();

  // Playing lasts until the last particle has gone.
  bool IsPlaying() const { return !_isPaused && IsAlive(); }
  bool IsPaused() const { return _isPaused && IsAlive(); }
  bool IsStopped() const { return !IsAlive(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  // Seconds of one round of emission.
  float Duration() const { return _duration; }
  // For particles born from now on.
  void SetStartLifetime(float seconds) { _lifetime = Vector2(seconds); }
  // The longest that a particle may live.
  float StartLifetime() const { return _lifetime.y; }
  // 1 is the Earth's.
  float GravityModifier() const { return _gravity; }
  void SetGravityModifier(float modifier) { _gravity = modifier; }
  Vector3 ShapeScale() const { return _shapeScale; }
  void SetShapeScale(Vector3 scale) { _shapeScale = scale; }

 private:
  struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    Color Tint;
    float Age;
    float Lifetime;
    float Size;
    float Angle;
    float Spin;
    float FlipRate;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnUpdate() override;
  void Draw(DrawList& list) override;

  bool IsAlive() const { return _isEmitting || !_particles.empty(); }
  void Start();
  void Move(float seconds);
  void EmitDue(float seconds);
  void Emit(int count);
  float Pick(Vector2 range);
  Vector3 PickDirection();
  void AddQuad(const Particle& particle, const glm::mat3& facing);

  // A pair is the range that each particle draws from; a template may give one number for both ends.
  bool _playsOnEnable = false;
  bool _loops = false;
  bool _isOverlay = false;  // For a system in an overlay canvas, whose world units are screen pixels.
  float _delay = 0;
  float _duration = 1;
  int _burst = 0;   // Born at the start of each round.
  float _rate = 0;  // Born each second.
  Shape _shape = Shape::Sphere;
  Vector3 _shapeScale{0};
  Vector3 _direction{0, 1, 0};
  float _spread = 0;  // The length of the random push added to the direction.
  Vector2 _lifetime{1};
  Vector2 _speed{1};
  Vector2 _size{0.1f};
  float _endSize = 1;  // The share of its size that a particle has at its death.
  float _aspect = 1;   // Height over width.
  Vector2 _spin{0};    // Degrees a second.
  Vector2 _flip{0};    // Turns a second about a particle's own x axis, as paper tumbles.
  float _gravity = 0;
  float _drag = 0;        // The rate at which speed is lost.
  float _fadeOut = 0.3f;  // The share of its life over which a particle fades away.
  std::vector<Color> _colors;
  Ref<Sprite> _sprite;
  float _roundness = 1;  // Without a sprite: 0 is a rectangle, 1 a disc or capsule.

  bool _isEmitting = false;
  bool _isPaused = false;
  bool _isBurstDue = false;
  float _time = 0;       // Into the round; negative during the delay.
  float _owed = 0;       // The part of a particle that the rate has earned.
  ClockFollower _clock;  // While it plays, since it moves in its updates.
  // Its own, so that effects never disturb the game's random numbers.
  std::minstd_rand _random;
  std::vector<Particle> _particles;
  std::vector<Vertex> _vertices;
  std::shared_ptr<Material> _plain;
};

}  // namespace plumbay
