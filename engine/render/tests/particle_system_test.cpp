/*
 * Builds particle systems from JSON text, plays them and lets time pass with RunFor, then checks
 * counts, play state or pixels. The times within a test add up, so a changed step moves every
 * later expectation.
 */
#include "engine/render/components/particle_system.h"

#include "engine/render/camera.h"
#include "tests/render_support/render_test.h"

namespace plumbay {
namespace {

class ParticleSystemTest : public RenderTest {
 protected:
  static Ref<ParticleSystem> Add(std::string_view fields, const Ref<SceneObject>& parent = nullptr) {
    const Ref<ParticleSystem> system = SceneObject::Create("Effect", parent)->AddComponent<ParticleSystem>();
    ReadJsonText(fields, [&](const JsonReader& in) { TypeOf<ParticleSystem>().Read(in, system.Get()); });
    return system;
  }
};

TEST_F(ParticleSystemTest, ABurstPlaysPausesAndEndsWithItsLastParticle) {
  const Ref<ParticleSystem> parent = Add("{}");
  const Ref<ParticleSystem> burst = Add(R"({"burst": 20, "delay": 0.5, "duration": 0.1})", &parent->Owner());
  burst->SetStartLifetime(2);
  parent->Play();
  RunFor(0.4);
  // Playing the parent plays the child too, whose burst is due at 0.5 s: after 0.4, before 1.4.
  EXPECT_EQ(burst->ParticleCount(), 0);
  RunFor(1);
  EXPECT_EQ(burst->ParticleCount(), 20);

  // Paused time must not age the particles: they end at 0.5 + 2 = 2.5 s of play, between 2.3 and
  // 2.6.
  burst->Pause();
  RunFor(5);
  EXPECT_TRUE(burst->IsPaused());
  burst->Play();
  RunFor(0.9);
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_EQ(burst->ParticleCount(), 20);
  RunFor(0.3);
  EXPECT_TRUE(burst->IsStopped());
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateUntilStopped) {
  const Ref<ParticleSystem> stream = Add(R"({"rate": 10, "loop": true, "lifetime": 100})");
  stream->Play();
  // Ten a second make 30, and the long lifetime keeps them all through the second after Stop.
  RunFor(3.05);
  stream->Stop();
  RunFor(1);
  EXPECT_EQ(stream->ParticleCount(), 30);
  stream->Clear();
  EXPECT_TRUE(stream->IsStopped());
}

TEST_F(ParticleSystemTest, ParticlesFaceTheCameraAndFallInWorldUnitsAtAnyScale) {
  const Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->Owner().SetPosition({-10, 0, 0});
  camera->Owner().SetEulerAngles({0, 90, 0});
  const Ref<ParticleSystem> system =
      Add(R"({"burst": 1, "speed": 0, "size": 0.25, "lifetime": 5, "gravity": 0.5, "colors": ["#ff0000"]})");
  system->Owner().SetLocalScale(Vector3(4));
  system->Play();
  RunFor(1);
  system->OwnMaterial()->SetAlpha(0.5f);
  // Half of earth's gravity gives a fall of about 2.45 units in a second, and the radius is 0.25 ×
  // 4 / 2 = 0.5. The second point is 0.6 from the centre, where a square would still cover it.
  const auto colorAt = [&](float y, float z) { return PixelAt(camera->WorldToScreenPoint({0, y, z})); };
  EXPECT_THAT(colorAt(-2.4f, 0.4f), IsColor("#800000"));
  EXPECT_THAT(colorAt(-2.0f, 0.4f), IsColor(Color::Black())) << "It is a disc";
}

}  // namespace
}  // namespace plumbay
