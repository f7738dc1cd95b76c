/*
 * Checks walking, clearing and component lookup on a small tree of scene objects that the fixture
 * builds anew for each test. The engine's playing flag decides whether clearing children takes
 * effect at once or with the frame, so the fixture puts that flag back afterwards.
 */
#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Code/Lib/Functional/Exts/Sequences.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

struct Marker : Component {};

class Hierarchy : public EngineTest {
 protected:
  ~Hierarchy() override { Runtime::setPlaying(true); }

  // Members initialise in declaration order, so a parent has to be declared before its children.
  const Handle<SceneObject> _root = SceneObject::create("R");
  const Handle<SceneObject> _a = SceneObject::create("A", _root);
  const Handle<SceneObject> _a1 = SceneObject::create("A1", _a);
  const Handle<SceneObject> _b = SceneObject::create("B", _root);
};

TEST_F(Hierarchy, TheWalkIsDepthFirstAndSeesChangesAhead) {
  std::string visited;
  for (const Handle<SceneObject> object : Exts::allChildren(_root)) {
    // B is still ahead of the walk when it gains B1, so B1 is visited as well.
    if (object == _a) SceneObject::create("B1", _b);
    visited += Exts::debugPath(object) + " ";
  }
  EXPECT_EQ(visited, "R/A R/A/A1 R/B R/B/B1 ");
  EXPECT_TRUE(Exts::toVector(Exts::allChildren(_a1)).empty());

  Exts::changeLayerRecursively(_a, 3);
  EXPECT_EQ(std::tuple(_a->layer(), _a1->layer(), _b->layer()), std::tuple(3, 3, 0));
}

TEST_F(Hierarchy, ChildrenGoWithTheFrameInPlayAndAtOnceInATool) {
  Exts::clearChildren(_a);
  EXPECT_TRUE(_a1.exists());
  runFrames();
  EXPECT_FALSE(_a1.exists());

  Runtime::setPlaying(false);
  Exts::clearChildren(_root);
  EXPECT_EQ(_root->childCount(), 0);
}

TEST_F(Hierarchy, ComponentsAreAddedOnceAndFoundNearestFirst) {
  EXPECT_EQ(Exts::getComponentInParents<Marker>(_a1), None);
  const Handle<Marker> onRoot = Exts::ensureComponent<Marker>(_root);
  const Handle<Marker> onA = Exts::ensureComponent<Marker>(_a);
  EXPECT_EQ(Exts::ensureComponent<Marker>(onRoot), onRoot);
  // Both A and the root carry a Marker by now; the search upwards from A1 stops at A.
  EXPECT_EQ(Exts::tryGetComponentInThisOrParents<Marker>(_a1), Some::a(onA));
}

}  // namespace
}  // namespace brisk
