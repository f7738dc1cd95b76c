/*
 * Tests small screen widgets in little scenes written inline: image fitting, label rotation, bar
 * stacking, joystick, health bar and rect figures. A test changes a transform, a touch or a
 * reactive value, runs frames where the widget works per frame, and compares the outcome. Expected
 * sizes and positions rest on a canvas 360 wide and 640 high.
 */
#include "Code/Lib/Reactive/Reactive.h"
#include "Code/Lib/UI/Widgets/Joystick.h"
#include "Code/Lib/UI/Widgets/KeepsChildrenApart.h"
#include "Code/Lib/UI/Widgets/RTUtils.h"
#include "Code/Lib/UI/Widgets/ScreenSpaceHealthBarUI.h"
#include "Code/Lib/UI/Widgets/StaysUpright.h"
#include "Engine/Core/Input.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

class SmallWidgetsTest : public EngineTest {
 protected:
  SmallWidgetsTest() { Content::open(Content::defaultFolder()); }

  // Spawns a new canvas with one child and returns that child's T, so calls in a loop do not share
  // a canvas.
  template <class T>
  Handle<T> onCanvas(const std::string& child) {
    return spawn("{Canvas: {}, children: {Child: " + child + "}}")->child(0)->component<T>();
  }
};

TEST_F(SmallWidgetsTest, AnImageTakesItsSpritesProportions) {
  const std::string wide = "{asset: GlyphSprite, _glyph: x, _size: [40, 20]}";
  // The sprite is twice as wide as high. Fitting takes the full width, 360 x 180; enveloping takes
  // the full height, 1280 x 640; the two controlling modes keep one side of 100 x 30 and derive
  // the other. Without a sprite the ratio is 1.
  const std::tuple<std::string, std::string, Vector2> cases[] = {{"FitInParent", wide, {360, 180}},
                                                                 {"EnvelopeParent", wide, {1280, 640}},
                                                                 {"WidthControlsHeight", wide, {100, 50}},
                                                                 {"HeightControlsWidth", wide, {60, 30}},
                                                                 {"None", wide, {100, 30}},
                                                                 {"FitInParent", "none", {360, 360}}};
  for (const auto& [mode, sprite, size] : cases) {
    const auto rect = onCanvas<UiRect>("{UiRect: {_size: [100, 30]}, Image: {_sprite: " + sprite +
                                       "}, AspectRatioFitterForImage: {_aspectMode: " + mode + "}}");
    runFrames(2);
    EXPECT_EQ(rect->size(), size) << mode;
  }
}

TEST_F(SmallWidgetsTest, ALabelOnATurningWheelNeverReadsUpsideDown) {
  const auto wheel = spawn("{children: {Label: {rotation: [0, 0, 22.5], StaysUpright: {}}}}");
  const auto label = wheel->child(0);
  // At 100 the label would stand at 122.5 degrees, past level, and must be flipped. The last turn
  // of 45 gives 67.5, still upright, so a flip left over from earlier turns would show in the
  // check after the loop.
  for (const float turn : {0.F, 100.F, 170.F, 250.F, 300.F, 45.F}) {
    wheel->setLocalEulerAngles({0, 0, turn});
    runFrames();
    EXPECT_GE(label->up().y, 0) << turn;
  }
  EXPECT_NEAR(distance(label->up(), Quaternion::euler(0, 0, 67.5F) * Vector3::up()), 0, 1e-4F)
      << "turned back upright where it started";
}

TEST_F(SmallWidgetsTest, ALevelLabelOnATurningWheelAlwaysReadsAcrossTheScreen) {
  const auto wheel = spawn("{children: {Label: {rotation: [0, 0, 22.5], StaysUpright: {_level: true}}}}");
  const auto label = wheel->child(0);
  for (const float turn : {0.F, 90.F, 170.F, 250.F, 300.F}) {
    wheel->setLocalEulerAngles({0, 0, turn});
    runFrames();
    EXPECT_NEAR(distance(label->up(), Vector3::up()), 0, 1e-4F) << turn;
  }
}

TEST_F(SmallWidgetsTest, BarsOfUnitsThatStandCloseStackUpAndOthersStayPut) {
  const auto bars = spawn(R"({Canvas: {}, children: {Bars: {KeepsChildrenApart: {_spacing: 1}, children: {
      A: {UiRect: {_size: [30, 8]}}, B: {UiRect: {_size: [30, 8], _position: [10, 2]}},
      C: {UiRect: {_size: [30, 8], _position: [5, -1]}, children: {Badge: {UiRect: {_size: 18, _position: [-15, 0]}}}},
      Far: {UiRect: {_size: [30, 8], _position: [200, 0]}}}}}})")
                        ->child(0);
  runFrames();
  const auto at = [&](const char* name) { return bars->findChild(name)->localPosition(); };
  // C is lowest and keeps its place; its badge reaches 8 up, so A rises to stand 1 above that, and B above A.
  EXPECT_EQ(at("C"), Vector3(5, -1, 0));
  EXPECT_FLOAT_EQ(at("A").y, 8 + 1 + 4);
  EXPECT_FLOAT_EQ(at("B").y, at("A").y + 8 + 1);
  EXPECT_EQ(at("Far"), Vector3(200, 0, 0));
}

TEST_F(SmallWidgetsTest, ACrowdOfBarsRisesNoFurtherThanAllowedAndTheNearestIsDrawnOverTheRest) {
  const auto bars = spawn(R"({Canvas: {}, children: {Bars: {KeepsChildrenApart: {_spacing: 1, _mostLift: 9}, children: {
      A: {UiRect: {_size: [30, 8], _position: [0, 2]}}, B: {UiRect: {_size: [30, 8], _position: [4, 1]}},
      C: {UiRect: {_size: [30, 8], _position: [8, 0]}}}}}})")
                        ->child(0);
  runFrames();
  const auto y = [&](const char* name) { return bars->findChild(name)->localPosition().y; };
  EXPECT_EQ(y("C"), 0);
  // C spans -4 to 4, so B must stand at 4 + 1 + 4 = 9, a rise of 8 and within _mostLift. A would
  // need 18, a rise of 16, and stops at 2 + 9 = 11.
  EXPECT_FLOAT_EQ(y("B"), 1 + 8);
  EXPECT_FLOAT_EQ(y("A"), 2 + 9) << "it would have to rise 16 to clear both";
  // Later children are drawn over earlier ones, so the lowest bar has to come last.
  EXPECT_EQ(bars->child(2)->name(), "C");
  EXPECT_EQ(bars->child(0)->name(), "A");
}

TEST_F(SmallWidgetsTest, TheJoystickFollowsADragAndLetsGo) {
  const auto joystick = onCanvas<Joystick>("{use: Common/UI/Joystick, Joystick: {_maxDistance: 50}}");
  const Handle<SceneObject> handle = joystick->owner().findChild("Handle");
  const Vector2 start{200, 400};
  const auto pull = [&] {
    Input::queuePress(0, start);
    runFrames();
    // The pull is 100 canvas units long, twice _maxDistance, in the direction 0.6, -0.8. The input
    // is capped at length 1 and the handle stays 50 units from the press point.
    Input::queueMove(0, start + Vector2(60, -80) * Canvas::scaleFactor());
    runFrames();
  };
  runFrames();
  EXPECT_FALSE(handle->active());

  pull();
  EXPECT_TRUE(handle->active());
  EXPECT_LT(distance(joystick->getInput3D(), {0.6f, 0, -0.8f}), 1e-4f);
  EXPECT_NEAR(distance(handle->position().xy(), start), 50 * Canvas::scaleFactor(), 0.01f);
  Input::queueRelease(0, start);
  runFrames();
  EXPECT_EQ(joystick->inputVector(), Vector2::zero());

  pull();
  joystick->owner().setActive(false);
  joystick->owner().setActive(true);
  // The finger is still down from the second pull, but switching the joystick off has ended the
  // drag, so a further move must count for nothing.
  Input::queueMove(0, start + Vector2(90, 0));
  runFrames();
  EXPECT_EQ(joystick->inputVector(), Vector2::zero());
  EXPECT_FALSE(handle->active());
}

TEST_F(SmallWidgetsTest, TheHealthBarFollowsItsUnitWhileItHasHealth) {
  spawn("Camera: {}");
  const auto unit = spawn("position: [0, -1, 10]");
  const auto bar = onCanvas<ScreenSpaceHealthBarUI>(
      "{use: Common/UI/HealthBar, ScreenSpaceHealthBarUI: {_useSegmentShader: true},"
      " children: {Fill: {Image: {_material: {_shader: SegmentedBar}}}}}");
  // Taken before setup, so the later check that it has no _FillAmount shows that the bar writes to
  // a material of its own.
  const Handle<Material> shared = bar->fill()->material();
  const RxRef<ScreenSpaceHealthBarUI::Fill> health(Some::a(std::pair(50.f, 250.f)));
  const DisposableTracker tracker;
  bar->setup(unit, tracker, health, Vector3::up(), RxVal::a("3"), RxVal::a(Handle<Sprite>()));
  // The offset of one up puts the followed point at 0, 0, 10, straight ahead of the camera and so
  // at the canvas centre.
  EXPECT_LT(bar->owner().localPosition().magnitude(), 0.01f);
  // 250 gives 2.5 segments, one for each 100, and 50 / 250 fills 0.2. The 40 used further down
  // would give 0.4, but the count does not go under 1.
  EXPECT_EQ(bar->fill()->material()->findFloat("_SegmentCount"), 2.5f);
  EXPECT_EQ(bar->fill()->material()->findFloat("_FillAmount"), 0.2f);
  EXPECT_EQ(shared->findFloat("_FillAmount"), std::nullopt);

  unit->setPosition({500, -1, 10});
  runFrames();
  // The unit is far off screen, so the bar stops at the canvas edge, half of 360.
  EXPECT_EQ(bar->owner().localPosition().x, 180);

  health.set(None);
  EXPECT_FALSE(bar->owner().active());
  // Moved while the bar is hidden; no frame runs after health returns, so showing the bar must
  // also place it.
  unit->setPosition({-500, -1, 10});
  health.set(Some::a(std::pair(40.f, 40.f)));
  EXPECT_TRUE(bar->owner().active());
  EXPECT_EQ(bar->owner().localPosition().x, -180);
  EXPECT_EQ(bar->fill()->material()->findFloat("_SegmentCount"), 1.f);
  tracker.dispose();
}

TEST_F(SmallWidgetsTest, RectFiguresAreZeroWithoutARect) {
  const auto stretched = onCanvas<RTUtils>("{UiRect: {_anchor: FillWidth, _size: [-20, 30]}, RTUtils: {}}");
  runFrames();
  // FillWidth makes the width the parent's 360 less 20, while sizeDelta keeps the raw -20.
  EXPECT_EQ(stretched->rect(), Vector2(340, 30));
  EXPECT_EQ(stretched->sizeDelta(), Vector2(-20, 30));
  const auto plain = spawn<RTUtils>("{position: [1, 2, 3], RTUtils: {}}");
  EXPECT_EQ(plain->rect() + plain->sizeDelta() + plain->anchoredPosition(), Vector2::zero());
}

}  // namespace
}  // namespace brisk
