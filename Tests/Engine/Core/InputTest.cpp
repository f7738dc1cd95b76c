/*
 * Feeds events into Input's queue and checks what each following frame reports. Nothing queued is
 * visible until beginFrame, which may spread events over several frames so that none is lost.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Input.h"

namespace brisk {
namespace {

class InputTest : public testing::Test {
 protected:
  // The state is static, so it would otherwise leak into the next test.
  ~InputTest() override { Input::reset(); }
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen) {
  for (float x : {10.0f, 20.0f}) {
    Input::queuePress(Pointer::mouseId, {x, 5});
    Input::queueRelease(Pointer::mouseId, {x + 1, 5});
  }
  EXPECT_FALSE(Input::primary().pressed);

  for (float x : {10.0f, 20.0f}) {
    Input::beginFrame();
    const Pointer mouse = Input::primary();
    // Press and release fall into the same frame, so the pointer is no longer held, though both
    // events are reported.
    EXPECT_TRUE(mouse.pressed && mouse.released && !mouse.held);
    EXPECT_EQ(mouse.pressPosition.x, x);
    EXPECT_EQ(mouse.position.x, x + 1);
  }
  Input::beginFrame();
  EXPECT_FALSE(Input::primary().released);
}

TEST_F(InputTest, TheOldestFingerLeadsUntilTheFrameAfterItsRelease) {
  Input::queueMove(Pointer::mouseId, {1, 1});
  Input::queuePress(0, {2, 2});
  Input::queuePress(1, {3, 3});
  Input::beginFrame();
  EXPECT_EQ(Input::touchCount(), 2);

  Input::queueRelease(0, {2, 2});
  Input::beginFrame();
  // The count drops at once, but the lifted finger stays primary for this frame so that its
  // release can be seen. Finger 1 takes over in the next.
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::primary().released);

  Input::beginFrame();
  EXPECT_EQ(Input::primary().id, 1);
  EXPECT_TRUE(Input::primary().held && !Input::primary().pressed);
}

TEST_F(InputTest, AShortKeyStrokeMovesItsAxisForOneFrameAndOppositeKeysCancel) {
  Input::queueKey(Key::A, true);
  Input::queueKey(Key::Up, true);
  Input::queueKey(Key::S, true);
  Input::queueKey(Key::A, false);
  Input::beginFrame();
  // A was already released within this frame but still counts once; Up and S pull in opposite
  // directions and give 0.
  EXPECT_EQ(Input::axis("Horizontal"), -1);
  EXPECT_EQ(Input::axis("Vertical"), 0);

  Input::beginFrame();
  EXPECT_EQ(Input::axis("Horizontal"), 0);
}

TEST_F(InputTest, CancellingLetsGoOfEverything) {
  Input::queuePress(0, {2, 2});
  Input::queueKey(Key::Right, true);
  Input::beginFrame();
  Input::queueCancel();
  Input::beginFrame();
  EXPECT_TRUE(Input::primary().released && Input::primary().cancelled);
  EXPECT_EQ(Input::axis("Horizontal"), 0);
}

}  // namespace
}  // namespace brisk
