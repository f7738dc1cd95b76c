/*
 * Compares the camera's conversions between world, screen and viewport with each other, checks the
 * messages for impossible view settings, and pins down how the view adapts to the screen's shape.
 * The screen size is static state that the tests change, so the fixture restores the default after
 * each one.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

class CameraTest : public EngineTest {
 protected:
  ~CameraTest() override { Screen::setSize(Screen::defaultWidth, Screen::defaultHeight); }
};

TEST_F(CameraTest, PixelsRaysAndTheProjectionAgree) {
  const auto camera = spawn<Camera>("{position: [1, 8, -6], rotation: [40, 25, 5], Camera: {}}");
  Screen::setSize(720, 1680);
  const Vector3 point{3, 1, 4};

  const Ray ray = camera->screenToRay(camera->worldToScreen(point).xy());
  // Walking along the ray by the point's distance from its origin has to arrive at the point
  // again.
  EXPECT_LT(distance(ray.pointAt(distance(ray.origin, point)), point), 1e-3f);
  // Projected coordinates run from -1 to 1 and viewport ones from 0 to 1, hence plus one and
  // halved.
  const Vector2 projected = (camera->viewProjection().projectPoint(point).xy() + Vector2::one()) / 2;
  EXPECT_LT(distance(projected, camera->worldToViewport(point).xy()), 1e-4f);
  EXPECT_LT(camera->worldToViewport({1, 9, -20}).z, 0);
}

TEST_F(CameraTest, AViewThatCannotProjectIsRefusedAtItsField) {
  // Both ends of each range are refused. A lone _nearClip is measured against the default
  // _farClip, the 300 in its message.
  const std::pair<std::string, std::string> cases[] = {
      {"_fieldOfView: 0", "_fieldOfView: 0 degrees lies outside 0 to 180 (allowed: between 0 and 180 degrees)"},
      {"_fieldOfView: 180", "_fieldOfView: 180 degrees lies outside"},
      {"_nearClip: 0", "_nearClip: 0 lies outside 0 to _farClip (allowed: between 0 and 300)"},
      {"{_nearClip: 5, _farClip: 4}", "_nearClip: 5 lies outside 0 to _farClip (allowed: between 0 and 4)"},
  };
  for (const auto& [fields, mistake] : cases) {
    const std::string written = fields.starts_with('{') ? fields : "{" + fields + "}";
    EXPECT_THAT(mistakesIn("Camera: " + written), testing::HasSubstr(mistake)) << fields;
  }
}

TEST_F(CameraTest, EveryScreenShowsWhatTheDesignShows) {
  const auto camera = spawn<Camera>("Camera: {_fieldOfView: 90}");
  // With 90 degrees the half height at depth 16 is 16, and 9 is the matching half width at 9:16,
  // so this point is the corner of a 9:16 view. On 900x2100 the width is kept and the half height
  // grows to 21, putting y at 0.5 + 16/42 = 0.88. On 768x1024 the height is kept and the half
  // width grows to 12, putting x at 0.5 + 9/24 = 0.875.
  const Vector3 topRight{9, 16, 16};

  Screen::setSize(900, 2100);
  EXPECT_NEAR(camera->worldToViewport(topRight).x, 1, 1e-4f);
  EXPECT_LT(camera->worldToViewport(topRight).y, 0.9f);
  Screen::setSize(768, 1024);
  EXPECT_LT(camera->worldToViewport(topRight).x, 0.9f);
  EXPECT_NEAR(camera->worldToViewport(topRight).y, 1, 1e-4f);
}

}  // namespace
}  // namespace brisk
