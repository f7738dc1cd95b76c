#include "Code/Frame/DamageNumberVisual.h"
#include "Code/Frame/DamageNumbers.h"
#include "Code/Frame/SimpleProjectile.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Engine/Render/Effects/Trail.h"
#include "Engine/Render/Text/WorldText.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using ScenePiecesTest = EngineTest;

TEST_F(ScenePiecesTest, APooledDamageNumberIsSizedByTheLargestSoFar) {
  const auto number = spawn<DamageNumberVisual>(R"(
    WorldText: {}
    VornetManagerV2: {_timeline: [{LocalScale: [1, 0, 0.5], _target: Fade}]}
    DamageNumberVisual:
      _text: .
      _tween: .
      _floatRangeEffects: [LocalPositionY: {_target: Gauge, keys: {0: 0, 1: 1}}]
    children: {Gauge: {}, Fade: {}})");
  const auto text = number->owner().component<WorldText>();
  float largest = 1;

  const auto first = number->init(1260, {}, Some::a(Color::red()), largest);
  EXPECT_EQ(text->text(), "1.3K");
  EXPECT_EQ(text->color(), Color::red());
  runSeconds(0.6F);
  EXPECT_TRUE(first.isCompleted());

  const auto second = number->init(315, {}, None, largest);
  EXPECT_EQ(text->color(), Color::white());
  EXPECT_EQ(number->owner().findChild("Gauge")->localPosition().y, 0.25F);
  runSeconds(0.2F);
  number->owner().destroy();
  runSeconds(1);
  EXPECT_FALSE(second.isCompleted());
}

TEST_F(ScenePiecesTest, QuickHitsAtOnePlaceStartALineAboveEachOtherAndOthersDoNot) {
  const auto original = define<DamageNumberVisual>(R"(
    WorldText: {_style: {size: 0.6}}
    VornetManagerV2: {_timeline: [{LocalScale: [1, 0, 2], _target: .}]}
    DamageNumberVisual: {_text: ., _tween: ., _floatRangeEffects: []})");
  const auto parent = SceneObject::create("Numbers");
  DamageNumbers numbers(original, parent);
  const auto heightOfNewest = [&](Vector3 at) {
    numbers.spawn(1, at);
    return parent->child(parent->childCount() - 1)->position().y;
  };

  // The random scatter moves a number by up to half a line upward, and each line is one and a half.
  float below = heightOfNewest({});
  for (int line = 1; line <= 3; ++line) {
    const float height = heightOfNewest({0.1F, 0, 0});
    EXPECT_GT(height, below + 0.3F) << line;
    below = height;
  }
  EXPECT_LT(heightOfNewest({5, 0, 0}), 0.76F) << "far off, nothing is in the way";
  runSeconds(1);
  EXPECT_LT(heightOfNewest({}), 0.76F) << "the others have risen out of the way";
}

TEST_F(ScenePiecesTest, AProjectilePointsAlongItsFlightAndForgetsItAtTheNextLaunch) {
  const auto shot = spawn<SimpleProjectile>(
      "{SimpleProjectile: {_toRotate: Body, _collider: .}, Physics2DBoxCollider: {}, children: {Body: {Trail: {}}}}");
  const auto body = shot->owner().findChild("Body");
  for (const float z : {1.0F, 2.0F}) {
    shot->owner().setPosition({0, 0, z});
    runFrames();
  }
  EXPECT_LT(distance(body->right(), Vector3::forward()), 0.001);
  EXPECT_FALSE(body->component<Trail>()->positions().empty());

  const DisposableTracker tracker;
  shot->owner().setPosition({0, 0, -9});
  shot->start(Physics2DInstance(tracker));
  EXPECT_TRUE(body->component<Trail>()->positions().empty());
  runFrames();
  EXPECT_LT(distance(body->right(), Vector3::forward()), 0.001)
      << "the jump back is no flight, and rest keeps the heading";
  tracker.dispose();
}

}  // namespace
}  // namespace brisk
