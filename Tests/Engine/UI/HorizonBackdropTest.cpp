/*
 * Pitches a camera and checks where the backdrop picture lands on a 360 by 640 screen.
 */
#include "Engine/Render/Camera.h"
#include "Tests/Engine/UI/UiTest.h"

namespace brisk {
namespace {

using HorizonBackdropTest = UiTest;

TEST_F(HorizonBackdropTest, StandsOnTheHorizonAndCoversTheSky) {
  const auto camera = spawn("{position: [0, 5, 0], Camera: {_fieldOfView: 90}}");
  show("  Picture: {HorizonBackdrop: {_horizon: 0.2}}");
  const auto pictureWhenPitched = [&](float degrees) {
    camera->setLocalEulerAngles({degrees, 70, 0});
    runFrames();
    return areaOf("Picture");
  };

  // The level horizon is at y = 320. The 320 above it are 0.8 of the picture, so that is 320 / 0.8
  // = 400 high and starts at 320 - 0.2 * 400 = 240.
  EXPECT_THAT(pictureWhenPitched(0), Covers(-20, 240, 400, 400));
  EXPECT_THAT(pictureWhenPitched(26.565f), Covers(0, 408, 360, 360));
  // Here the horizon is held at the screen's lower edge: 640 / 0.8 = 800.
  EXPECT_THAT(pictureWhenPitched(-60), Covers(-220, -160, 800, 800));
  EXPECT_THAT(pictureWhenPitched(90), Covers(0, 568, 360, 360));
}

}  // namespace
}  // namespace brisk
