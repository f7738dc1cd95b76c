/*
 * Checks the scene tree: how poses pass from parent to child, what a change of parent keeps, and
 * how components are found and sent messages. Objects come from scene text or
 * SceneObject::create(), and the expected positions can be worked out by hand from scale, rotation
 * and position, applied in that order.
 */
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using SceneObjectTest = EngineTest;

MATCHER_P(IsNear, expected, "") { return (arg - expected).magnitude() < 1e-4f; }

TEST_F(SceneObjectTest, TheWorldPoseFollowsEveryAncestor) {
  const auto root = spawn(
      "{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {A: {children: {B: {position: [0, 0, 1]}}}}}");
  const auto leaf = root->findChild("A/B");
  // B's offset (0, 0, 1) doubles to (0, 0, 2), turns to (2, 0, 0) and moves by the root's (1, 0,
  // 0) to (3, 0, 0).
  EXPECT_THAT(leaf->position(), IsNear(Vector3{3, 0, 0}));
  EXPECT_THAT(leaf->forward(), IsNear(Vector3::right()));

  const auto version = leaf->poseVersion();
  root->setLocalPosition({0, 5, 0});
  // The version changes although only an ancestor was moved, so whoever remembers it can tell that
  // the world pose is out of date.
  EXPECT_NE(leaf->poseVersion(), version);
  EXPECT_THAT(leaf->position(), IsNear(Vector3{2, 5, 0}));

  leaf->setPosition({7, 8, 9});
  EXPECT_THAT(leaf->position(), IsNear(Vector3{7, 8, 9}));
}

TEST_F(SceneObjectTest, ANewParentKeepsTheWorldPoseUnlessToldOtherwise) {
  const auto parent = spawn("{position: [1, 2, 3], rotation: [10, 50, 30], scale: 4}");
  const auto object = spawn("{position: [5, 0, 0], rotation: [0, 90, 0]}");
  object->setParent(parent);
  EXPECT_THAT(object->position(), IsNear(Vector3{5, 0, 0}));
  EXPECT_THAT(object->forward(), IsNear(Vector3::right()));
  EXPECT_THAT(object->worldScale(), IsNear(Vector3::one()));

  const Vector3 local = object->localPosition();
  object->setParent({}, KeepPose::Local);
  // Without a parent local and world position are the same, so the kept local values now show up
  // as the world position.
  EXPECT_EQ(object->position(), local);
  parent->setParent(object);
  // The parent is now a child of the object, so this would close a loop and is refused.
  EXPECT_THROW(object->setParent(parent), std::logic_error);
}

TEST_F(SceneObjectTest, EulerAnglesReadBackAsWritten) {
  const auto object = SceneObject::create("Wheel");
  object->setLocalEulerAngles({120, -90, 725});
  // 725 must not come back as 5, nor in other angles that give the same rotation, so the angles
  // have to be remembered as they were written.
  EXPECT_EQ(object->localEulerAngles(), (Vector3{120, -90, 725}));
  object->setLocalRotation(Quaternion::euler({0, 30, 0}));
  EXPECT_THAT(object->localEulerAngles(), IsNear(Vector3{0, 30, 0}));
}

TEST_F(SceneObjectTest, ASearchLooksAtItselfFirstAndPassesOverInactiveBranches) {
  struct Marker : Component {};
  struct Special : Marker {};
  const auto root = SceneObject::create("Root");
  const auto hidden = SceneObject::create("Hidden", root);
  const auto shown = SceneObject::create("Shown", root);
  const auto leaf = SceneObject::create("Leaf", shown);
  root->addComponent<Marker>();
  SceneObject::create("HiddenLeaf", hidden)->addComponent<Marker>();
  const auto special = shown->addComponent<Special>();
  leaf->addComponent<Marker>();
  hidden->setActive(false);

  const auto names = [](const std::vector<Handle<Marker>>& found) {
    std::vector<std::string> names;
    for (const auto& marker : found) names.push_back(marker->name());
    return names;
  };
  // Parents come before their children and siblings in order of creation. Shown is found through
  // Special, which derives from Marker.
  EXPECT_THAT(names(root->componentsInChildren<Marker>()), testing::ElementsAre("Root", "Shown", "Leaf"));
  EXPECT_THAT(names(root->componentsInChildren<Marker>(Inactive::Include)),
              testing::ElementsAre("Root", "HiddenLeaf", "Shown", "Leaf"));
  EXPECT_EQ(leaf->componentInParents<Marker>()->name(), "Leaf");
  // The leaf has a Marker but no Special, so the search climbs on to Shown.
  EXPECT_EQ(leaf->componentInParents<Special>(), special);
  EXPECT_EQ(root->componentInChildren<Special>(), special);

  special->destroyImmediately();
  EXPECT_FALSE(root->componentInChildren<Special>());
  EXPECT_FALSE(leaf->componentInParents<Special>());
  EXPECT_EQ(shown->components().size(), 0U);
}

// Each receiver leaves the object while the message is still going round. A walk by index over the
// shrinking list would skip the one that moves up.
TEST_F(SceneObjectTest, MessagesReachEachReceiverEvenIfOneRemovesItself) {
  struct Receiver : Component {};
  const auto object = SceneObject::create("Object");
  for (int i = 0; i < 3; ++i) object->addComponent<Receiver>();

  int received = 0;
  object->send<Receiver>([&](Receiver& receiver) {
    ++received;
    receiver.destroyImmediately();
  });
  EXPECT_EQ(received, 3);
  EXPECT_FALSE(object->component<Receiver>());
}

}  // namespace
}  // namespace brisk
