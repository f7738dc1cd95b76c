/*
 * Plays particle effects through the one shared ParticlesController and inspects the copies it
 * puts in the scene. The tests move time on with runSeconds and runFrames between their calls,
 * since a copy's end depends on how long it has played or on how many frames have gone by. The
 * cases cover a one-time effect up to its reuse, a copy that follows an object, and a looping
 * effect kept alive by refreshing.
 */
#include "Code/Lib/Kit/ParticlesController.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

class ParticlesControllerTest : public EngineTest {
 protected:
  static int activeCopies() {
    int count = 0;
    // Looks at roots only, so a child system such as Smoke is not counted as a copy of its own.
    for (const SceneObject* root : Scene::roots()) count += root->active() && root->component<ParticleSystem>() ? 1 : 0;
    return count;
  }

  ParticlesController& particles = ParticlesController::instance();
  Handle<ParticleSystem> burst = define<ParticleSystem>(R"(
ParticleSystem: {_duration: 0.1, _bursts: [3], _lifetime: 0.1}
children:
  Smoke: {ParticleSystem: {_duration: 0.1, _bursts: [3], _lifetime: 0.5}})");
  Handle<ParticleSystem> flame = define<ParticleSystem>("ParticleSystem: {_looping: true, _rate: 10}");
};

TEST_F(ParticlesControllerTest, AOneTimeEffectPlaysToItsEndAndIsReused) {
  constexpr Color red{1, 0, 0, 1};
  const auto copy = particles.playOneTime(Vector3(1, 2, 3), burst, true, Some::a(Vector3(0, 1, 5)), Some::a(red));
  EXPECT_FLOAT_EQ(copy->owner().position().z, 2.999f);
  EXPECT_FLOAT_EQ(copy->owner().localEulerAngles().z, 90);
  EXPECT_EQ(copy->owner().child(0)->component<ParticleSystem>()->startColor(), red);

  // By 0.3 s the parent's particles, which live 0.1 s, are gone, but Smoke's live 0.5 s and must
  // keep the copy from being taken back.
  runSeconds(0.3f);
  EXPECT_TRUE(particles.update()) << "the smoke is still there";
  runSeconds(0.5f);
  EXPECT_FALSE(particles.update());

  EXPECT_EQ(particles.playOneTime(Vector3(), burst), copy);
  runFrames();
  EXPECT_EQ(copy->particles().size(), 3U);
}

TEST_F(ParticlesControllerTest, AFollowerEndsWhenItsObjectIsRetiredOrFollowedAnew) {
  const auto target = SceneObject::create("Target");
  particles.playOneTime(target, burst);
  const auto newer = particles.playOneTime(target, burst);
  target->setPosition({4, 0, 0});
  runFrames();
  EXPECT_EQ(activeCopies(), 1);
  EXPECT_EQ(newer->owner().position(), Vector3(4, 0, -0.01f));

  // Off and on again between two frames must still end the follower, so a look at the active flag
  // once a frame would miss it.
  target->setActive(false);
  target->setActive(true);
  runFrames();
  EXPECT_EQ(activeCopies(), 0);
}

TEST_F(ParticlesControllerTest, AContinuousEffectHasOneCopyPerPlaceUntilThreeFramesAfterItsLastRefresh) {
  const auto target = SceneObject::create("Target");
  for (int frame = 0; frame < 5; ++frame) {
    runFrames();
    particles.playOrUpdate(target, flame);
    particles.playOrUpdate(Vector3(), flame);
  }
  // Five refreshes at each of two places made two copies, which outlast two frames without a
  // refresh and end in the third.
  runFrames(2);
  EXPECT_EQ(activeCopies(), 2);
  runFrames();
  EXPECT_EQ(activeCopies(), 0);
}

}  // namespace
}  // namespace brisk
