/*
 * Runs an Animator with three clips on one child object and compares the child's position and
 * flash value with hand-computed poses. Flags and triggers choose the clips, runSeconds() advances
 * them, and the moves of active clips add up on top of the rest position.
 */
#include "Engine/Render/Animator.h"
#include "Engine/Render/Renderer.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  float flash() const {
    return body->component<Renderer>()->properties().findFloat(MaterialProperties::flash).value_or(0);
  }

  // Has to match the Body position in the spawned text, since the expected poses are offsets from
  // it.
  const Vector3 rest{0, 1, 0};
  Handle<Animator> animator = spawn<Animator>(R"(
children: {Body: {position: [0, 1, 0], MeshRenderer: {}}}
Animator:
  _clips:
    - {flag: moving, unless: [dead], tracks: [{target: Body, move: [0, 2, 0], wave: Hop}]}
    - {trigger: gotHit, tracks: [{target: Body, move: [1, 0, 0], flash: 1, wave: Pulse}]}
    - {flag: dead, loop: false, tracks: [{target: Body, move: [0, 0, -3], wave: Settle}]}
)");
  Handle<SceneObject> body = animator->owner().findChild("Body");
};

TEST_F(AnimatorTest, AFlagLoopsAndATriggerPlaysOnceOnTopOfIt) {
  animator->setFlag("moving", true);
  runSeconds(1);
  animator->setTrigger("gotHit");
  runSeconds(0.5f);
  // Both waves are at their peak here: rest (0, 1, 0) plus the hop (0, 2, 0) plus the hit (1, 0,
  // 0) gives (1, 3, 0).
  EXPECT_LT(distance(body->localPosition(), {1, 3, 0}), 0.02f);
  EXPECT_NEAR(flash(), 1, 0.02f);

  runSeconds(1);
  EXPECT_LT(distance(body->localPosition(), {0, 3, 0}), 0.02f);
  EXPECT_EQ(flash(), 0);

  animator->setFlag("moving", false);
  runSeconds(0.2f);
  EXPECT_EQ(body->localPosition(), rest);
}

TEST_F(AnimatorTest, AClipWithoutLoopStaysAtItsEndUntilTheAnimatorIsDisabled) {
  animator->setFlag("moving", true);
  animator->setFlag("dead", true);
  runSeconds(2.5f);
  // `moving` is still set, but its clip is barred by `unless: [dead]`, so only (0, 0, -3) is added
  // to the rest position.
  EXPECT_EQ(body->localPosition(), Vector3(0, 1, -3));

  // No frame runs after this, so disabling itself has to put the body back at rest.
  animator->setEnabled(false);
  animator->setTrigger("gotHit");
  EXPECT_EQ(body->localPosition(), rest);
}

}  // namespace
}  // namespace brisk
