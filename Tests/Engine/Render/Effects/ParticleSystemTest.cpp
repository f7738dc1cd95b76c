/*
 * Spawns particle systems from short field lists, advances time and checks how many particles
 * live, when a system counts as playing and where its particles are drawn. Emission happens as
 * frames run, so a test has to run at least one frame before it looks for particles.
 */
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  Handle<ParticleSystem> system(const std::string& fields) {
    return spawn<ParticleSystem>("ParticleSystem: {" + fields + "}");
  }
};

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsWithoutTouchingTheGamesRandomNumbers) {
  const RandomGenerator before = Random::state();
  // The lifetime of 9 seconds keeps particles from dying before the count. A looping burst of 2
  // fires at the start of three rounds, which makes 6. A rate of 10.5 without looping ends after
  // one second with 10 whole particles, while a looping rate of 5 reaches 12.5 and so 12.
  const std::vector<std::pair<std::string, std::size_t>> countsAfterTwoAndAHalfSeconds{
      {"_bursts: [7]", 7},
      {"_bursts: [1, {time: 2, count: 10}, {time: 3, count: 100}]", 11},
      {"_bursts: [2], _looping: true", 6},
      {"_bursts: [2], _delay: 3", 0},
      {"_bursts: [2], _playOnEnable: false", 0},
      {"_rate: 10.5", 10},
      {"_rate: 5, _looping: true", 12},
      {"_bursts: [5000]", ParticleSystem::maxParticles},
  };
  for (const auto& [fields, count] : countsAfterTwoAndAHalfSeconds) {
    const auto emitter = system("_lifetime: 9, " + fields);
    runSeconds(2.5f);
    EXPECT_EQ(emitter->particles().size(), count) << fields;
  }
  EXPECT_EQ(Random::state(), before);
}

TEST_F(ParticleSystemTest, PlaysUntilItsChildrenAreDoneAndCanBeReused) {
  const auto blast = spawn<ParticleSystem>(R"(
ParticleSystem: {_bursts: [3], _lifetime: 0.1}
children: {Smoke: {ParticleSystem: {_bursts: [3], _lifetime: 0.5}}})");
  runSeconds(0.4f);
  // The parent's own particles ended after 0.1 seconds; the Smoke child, with 0.5, still keeps it
  // playing.
  EXPECT_TRUE(blast->isPlaying());
  runSeconds(0.2f);
  EXPECT_FALSE(blast->isPlaying());

  blast->owner().setActive(false);
  blast->owner().setActive(true);
  blast->setStartColor(Color::red());
  blast->play();
  runFrames();
  // One burst is expected, although the object was activated again and play() was called as well.
  ASSERT_EQ(blast->particles().size(), 3);
  EXPECT_EQ(blast->particles()[0].color, Color::red());

  // With `false` the children are left alone, so the smoke keeps the blast playing until the
  // object is deactivated.
  blast->stop(false, ParticleStop::StopEmittingAndClear);
  EXPECT_TRUE(blast->particles().empty());
  EXPECT_TRUE(blast->isPlaying());
  blast->owner().setActive(false);
  EXPECT_FALSE(blast->isPlaying());
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesMoveWithTheirObject) {
  for (const auto& [space, x] : {std::pair{"World", 0.f}, std::pair{"Local", 5.f}}) {
    const auto emitter =
        system("_bursts: [1], _size: 0.01, _shape: Cone, _angle: 0, _speed: 4, _gravity: 4, _lifetime: 9, _space: " +
               std::string(space));
    // The particle has to be emitted before the object moves, or both spaces would start it at x =
    // 5.
    runFrames();
    emitter->owner().setPosition({5, 0, 0});
    runSeconds(1);

    DrawList list;
    emitter->draw(list, {});
    Vector3 centre;
    // One particle is a quad of four corners, so the quarters add up to its centre. Its height
    // after one second is 4 * 1 - 4 * 1 / 2 = 2, the top of its path, where an extra frame hardly
    // matters.
    for (const auto& corner : list.vertices()) centre += corner.position / 4;
    EXPECT_LT(distance(centre, {x, 2, 0}), 0.05f) << space;
  }
}

}  // namespace
}  // namespace brisk
