/*
 * Checks overlaps, contacts, rays and rigid bodies by building small scenes, stepping the frame
 * loop and reading what Witness components noted. Many positions lie a few hundredths inside or
 * outside a touch, so the results turn on the exact sizes of the boxes. A Witness gathers events
 * until take hands them over and clears them, so each check covers what came since the last take.
 */
#include <functional>

#include "Engine/Core/Clock.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CollisionListener.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string trigger = "BoxCollider: {_isTrigger: true}";
// The collider sits on a child, so events name Hull while the body and its listener are on the
// parent.
const std::string unit = "RigidBody: {_isKinematic: true}\nchildren: {Hull: {BoxCollider: {}}}";

class Witness : public Component, public CollisionListener {
 public:
  void onOverlapEnter(Handle<Collider> other) override {
    _events.push_back("enter " + other->name());
    // Runs after the event is noted, so a handler that destroys things does not lose it.
    if (afterEnter) afterEnter(other);
  }
  void onOverlapStay(Handle<Collider> other) override { _events.push_back("stay " + other->name()); }
  void onContactEnter(const Contact& contact) override {
    _events.push_back("contact " + contact.other->name());
    lastContact = contact;
  }

  std::vector<std::string> take() { return std::exchange(_events, {}); }

  std::function<void(Handle<Collider>)> afterEnter;
  Contact lastContact;

 private:
  std::vector<std::string> _events;
};

class PhysicsTest : public EngineTest {
 protected:
  static void step(int count = 1) {
    // A hair over, so that rounding never leaves a frame without its step.
    for (int i = 0; i < count; ++i) FrameLoop::step(Clock::fixedDeltaTime * 1.0001f);
  }

  Handle<SceneObject> place(const std::string& name, const std::string& yaml, Vector3 position = {}) {
    const auto object = spawn(yaml);
    object->setName(name);
    object->setPosition(position);
    return object;
  }

  static Handle<MeshCollider> layRoad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->setPositions({{-99, 0, -99}, {-99, 0, 99}, {99, 0, 99}, {99, 0, -99}});
    mesh->setTriangles({0, 1, 2, 0, 2, 3});
    const auto road = SceneObject::create("Road")->addComponent<MeshCollider>();
    road->setSharedMesh(mesh);
    return road;
  }

  static std::string nameHitBy(const Ray& ray) {
    const auto hit = Physics::raycast(ray);
    return hit ? hit->collider->name() : "nothing";
  }
};

TEST_F(PhysicsTest, AnOverlapEntersOnceAndStaysOnEveryStep) {
  const auto gate = place("Gate", trigger)->addComponent<Witness>();
  // The hull ends at z -0.55 and the gate begins at -0.5, so they miss by 0.05.
  const auto car = place("Car", unit, {0, 0, -1.05f});
  const auto driver = car->addComponent<Witness>();
  // Reaches into the gate, but neither of the two has a body, so no event is expected.
  place("Fence", "BoxCollider: {}", {0.8f, 0, 0.8f});
  step();
  EXPECT_THAT(gate->take(), IsEmpty());

  // The hull now reaches z -0.45 and overlaps by 0.05. The first step brings enter and stay, the
  // second stay alone.
  car->setPosition({-0.5f, 0, -0.95f});
  step(2);
  EXPECT_THAT(gate->take(), ElementsAre("enter Hull", "stay Hull", "stay Hull"));
  EXPECT_THAT(driver->take(), ElementsAre("enter Gate", "stay Gate", "stay Gate"));

  // At half size the hull ends at z -0.7 and has left; back at full size it enters anew. Growing
  // to 1.1 while inside is no new enter.
  car->setLocalScale(Vector3::one() * 0.5f);
  step();
  EXPECT_THAT(gate->take(), IsEmpty());
  car->setLocalScale(Vector3::one());
  step();
  car->setLocalScale(Vector3::one() * 1.1f);
  step();
  EXPECT_THAT(gate->take(), ElementsAre("enter Hull", "stay Hull", "stay Hull"));

  car->componentInChildren<Collider>()->setEnabled(false);
  step();
  EXPECT_THAT(gate->take(), IsEmpty());
}

TEST_F(PhysicsTest, TurnedBoxesAreTestedByTheirShapeAndNotTheirBounds) {
  // Turned by 45 degrees, the bar runs along the diagonal where x equals z, and its bounds reach
  // about 3.6 along both axes. The car at (3, 0, -3) is within those bounds but far from the bar.
  const auto bar = place("Bar",
                         "rotation: [0, 45, 0]\nRigidBody: {_isKinematic: true}\n"
                         "BoxCollider: {_isTrigger: true, _size: [0.2, 1, 10]}")
                       ->addComponent<Witness>();
  const auto car = place("Car", unit, {3, 0, -3});
  step();
  EXPECT_THAT(bar->take(), IsEmpty());
  car->setPosition({3, 0, 3});
  step();
  EXPECT_THAT(bar->take(), ElementsAre("enter Hull", "stay Hull"));
}

TEST_F(PhysicsTest, EventsComeInOrderOfEnablingAndHandlersMayDestroyAnything) {
  const auto driver = place("Car", unit)->addComponent<Witness>();
  place("A", trigger, {0.3f, 0, 0});
  const auto second = place("B", trigger);
  place("C", trigger, {-0.3f, 0, 0});
  // B is gone before its turn comes, so it gets no event, and C still gets its own. No stay
  // follows, as each one entered is destroyed at once.
  driver->afterEnter = [&](Handle<Collider> other) {
    other->owner().destroyImmediately();
    // The handle turns false once B is destroyed, which guards the second call, the one for C.
    if (second) second->destroyImmediately();
    Physics::raycast({{0, 5, 0}, Vector3::down()});
  };
  step(2);
  EXPECT_THAT(driver->take(), ElementsAre("enter A", "enter C"));

  const auto mine = place("Mine", trigger);
  // Takes away both sides of the overlap, including the listener whose handler is running.
  driver->afterEnter = [&](Handle<Collider>) {
    mine->destroyImmediately();
    driver->owner().destroyImmediately();
  };
  step(2);
  EXPECT_FALSE(driver);
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderWhereItIsNow) {
  const Ray down{{0, 10, 0}, Vector3::down()};
  EXPECT_EQ(nameHitBy(down), "nothing");
  layRoad();
  // Scaled by 2, the box is centred at height 2 and spans 1 to 3, so a ray from 10 meets it after
  // 7. Being a trigger does not hide it from rays.
  const auto cell = place("Cell", "scale: 2\nBoxCollider: {_isTrigger: true, _center: [0, 1, 0]}");
  const auto hit = Physics::raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, cell->component<Collider>());
  EXPECT_NEAR(hit->distance, 7, 0.02f);
  EXPECT_NEAR(hit->normal.y, 1, 0.01f);
  EXPECT_FALSE(Physics::raycast(down, 6));

  // No step runs from here on, so the ray has to see changes at once. The box now begins at x 0.05
  // and misses the ray at 0; with size 1.1 it begins at -0.05 and is hit.
  cell->setPosition({1.05f, 0, 0});
  EXPECT_EQ(nameHitBy(down), "Road");
  cell->component<BoxCollider>()->setSize({1.1f, 1, 1});
  EXPECT_EQ(nameHitBy(down), "Cell");
  cell->setActive(false);
  EXPECT_EQ(nameHitBy(down), "Road");
}

TEST_F(PhysicsTest, AFallingBoxPassesTriggersAndComesToRestOnTheRoad) {
  layRoad();
  place("Cloud", trigger, {0, 2, 0});
  // The collider's centre is half a unit up, so the position marks the bottom of the box and comes
  // to rest at 0.
  const auto box = place("Box", "RigidBody: {_bounciness: 0}\nBoxCollider: {_center: [0, 0.5, 0]}", {0, 3, 0});
  const auto witness = box->addComponent<Witness>();
  step(150);
  EXPECT_NEAR(box->position().y, 0, 0.05f);
  // The contact is told once, although the box goes on resting on the road.
  EXPECT_THAT(witness->take(), testing::Contains("contact Road").Times(1));
  EXPECT_NEAR(witness->lastContact.normal.y, 1, 0.05f);
}

TEST_F(PhysicsTest, AnExplosionScattersDebrisTheSameWayEveryTimeAndNoneFallsThrough) {
  const auto explode = [&] {
    const auto road = layRoad();
    const auto chip = define("RigidBody: {}\nBoxCollider: {_size: 0.2}");
    std::vector<Handle<SceneObject>> chips;
    for (int i = 0; i < 12; ++i) {
      chips.push_back(instantiate(chip));
      chips.back()->setPosition(Vector3::up() +
                                Quaternion::euler(i % 2 == 0 ? 50 : -20, i * 30.f, 0) * Vector3{0, 0, 0.6f});
      chips.back()->component<RigidBody>()->addExplosionForce(1000, Vector3::up(), 10);
      // The force fades with distance: 1000 * (1 - 0.6 / 10) = 940, which over a step of 0.02
      // gives a mass of 1 a speed of 18.8. The velocity has changed before any step runs.
      EXPECT_NEAR(chips.back()->component<RigidBody>()->velocity().magnitude(), 18.8f, 0.01f);
    }
    step(200);
    std::vector<Vector3> places;
    for (const auto each : chips) {
      places.push_back(each->position());
      // Both runs must begin with the same scene, so nothing of the first may remain.
      each->destroyImmediately();
    }
    road->owner().destroyImmediately();
    return places;
  };
  const std::vector<Vector3> places = explode();
  for (const Vector3 each : places) {
    EXPECT_GT(each.y, 0);
    // The chips began at most 0.6 from the middle, so each must have flown outwards.
    EXPECT_GT(each.xz().magnitude(), 1);
  }
  EXPECT_EQ(explode(), places);
}

}  // namespace
}  // namespace brisk
