/*
 * These tests run small scene pieces frame by frame: floating damage numbers and a projectile. A
 * single number is started twice to show what carries over between uses, then a whole
 * `DamageNumbers` pool is fed rapid hits and its visible rectangles are compared in each frame.
 * The projectile is moved by hand, because its heading and trail follow from where its object was
 * in earlier frames.
 */
#include "Code/Frame/DamageNumberVisual.h"
#include "Code/Frame/DamageNumbers.h"
#include "Code/Frame/SimpleProjectile.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Engine/Render/Camera.h"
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

  // `init` raises `largest` from 1 to 1260, and the second call is measured against that: 315 /
  // 1260 = 0.25, which the linear gauge from 0 to 1 shows as its height.
  const auto first = number->init(1260, {}, Some::a(Color::red()), largest);
  EXPECT_EQ(text->text(), "1.3K");
  EXPECT_EQ(text->color(), Color::red());
  // The timeline lasts 0.5 seconds, so 0.6 is enough for the first number to complete.
  runSeconds(0.6F);
  EXPECT_TRUE(first.isCompleted());

  const auto second = number->init(315, {}, None, largest);
  // Without a colour the text must return to white, or the red of the previous use would remain.
  EXPECT_EQ(text->color(), Color::white());
  EXPECT_EQ(number->owner().findChild("Gauge")->localPosition().y, 0.25F);
  runSeconds(0.2F);
  // The object is destroyed 0.2 seconds into its 0.5, and its future must then stay open even
  // after the time has passed.
  number->owner().destroy();
  runSeconds(1);
  EXPECT_FALSE(second.isCompleted());
}

TEST_F(ScenePiecesTest, QuickHitsNeverCoverEachOtherOnATiltedScreen) {
  // Tilted as the top-down game's camera, where a lift in the world shows shortened.
  const auto camera = spawn<Camera>("{position: [0, 14, -9], rotation: [58, 0, 0], Camera: {}}");
  const auto original = define<DamageNumberVisual>(R"(
    VornetManagerV2:
      _timeline:
        - {LocalScale: [0.4, 1, 0.15, BackOut], _target: Number}
        - {LocalPositionY: [0, 1, 0.7, QuadOut], _target: Number}
        - {LocalScale: [1, 0, 0.15, QuadIn], _target: Number, _startsAt: 0.55}
    DamageNumberVisual: {_text: Number, _tween: ., _floatRangeEffects: []}
    children: {Number: {WorldText: {_style: {size: 0.62}, _faceCamera: true}}})");
  const auto parent = SceneObject::create("Numbers");
  DamageNumbers numbers(original, parent);

  int overlapping = 0;
  // Over 120 frames this starts 20 + 20 + 7 = 47 numbers. The short gaps between them keep several
  // alive at the same time.
  for (int frame = 0; frame < 120; ++frame) {
    // Two quick hits on one enemy, and now and then one on a neighbour.
    if (frame % 6 == 0) numbers.spawn(9, {0, 0, 0});
    if (frame % 6 == 2) numbers.spawn(9, {0.2F, 0, 0.3F});
    if (frame % 18 == 4) numbers.spawn(9, {1.2F, 0, 0});
    runFrames();
    std::vector<Rect> shown;
    for (SceneObject* child : parent->children()) {
      const auto number = child->component<DamageNumberVisual>();
      // Inactive children are passed over, since a number that is not shown covers nothing.
      if (number && child->isActiveInScene()) shown.push_back(*number->onScreen(*camera));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
      // Starting `j` after `i` compares each pair once and no rectangle with itself.
      for (std::size_t j = i + 1; j < shown.size(); ++j) overlapping += shown[i].overlaps(shown[j]) ? 1 : 0;
    }
  }
  EXPECT_EQ(overlapping, 0);
  // Without this check the test would also pass if hardly any number had ever appeared.
  EXPECT_GT(parent->childCount(), 6U) << "several numbers showed at once";
}

TEST_F(ScenePiecesTest, AProjectilePointsAlongItsFlightAndForgetsItAtTheNextLaunch) {
  const auto shot = spawn<SimpleProjectile>(
      "{SimpleProjectile: {_toRotate: Body, _collider: .}, Physics2DBoxCollider: {}, children: {Body: {Trail: {}}}}");
  const auto body = shot->owner().findChild("Body");
  // Moving in steps with a frame after each gives the projectile a direction to read. It flies
  // along +z, and the body's right side, not its front, has to point there.
  for (const float z : {1.0F, 2.0F}) {
    shot->owner().setPosition({0, 0, z});
    runFrames();
  }
  EXPECT_LT(distance(body->right(), Vector3::forward()), 0.001);
  EXPECT_FALSE(body->component<Trail>()->positions().empty());

  const DisposableTracker tracker;
  shot->owner().setPosition({0, 0, -9});
  // `start` comes after the move, so the trail is emptied once the object is at its new place and
  // no streak is left across the 11 units of the jump.
  shot->start(Physics2DInstance(tracker));
  EXPECT_TRUE(body->component<Trail>()->positions().empty());
  runFrames();
  EXPECT_LT(distance(body->right(), Vector3::forward()), 0.001)
      << "the jump back is no flight, and rest keeps the heading";
  tracker.dispose();
}

}  // namespace
}  // namespace brisk
