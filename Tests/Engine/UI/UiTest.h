/*
 * Gives UI tests a fixed screen, a way to spawn and lay out a canvas, and a finger to touch it
 * with. Input is queued first and takes effect in the frames run after it, so the pointer helpers
 * run frames before they return and a test can check the outcome at once.
 */
#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/UiQuery.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {

MATCHER_P4(Covers, x, y, width, height, "") {
  *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height;
  // Compares opposite corners with a tolerance of 0.01, so rounding in the layout does not fail a
  // test.
  const Rect expected(x, y, width, height);
  return distance(arg.min(), expected.min()) < 0.01f && distance(arg.max(), expected.max()) < 0.01f;
}

/// A screen on which one canvas unit is one pixel, and a finger.
class UiTest : public EngineTest {
 protected:
  static constexpr int finger = 0;

  UiTest() {
    Screen::setSize(360, 640);
    Content::open("Tests/Content");
  }
  // The screen is shared by the whole process, so its size and insets are put back for later
  // tests.
  ~UiTest() override {
    Screen::setSize(Screen::defaultWidth, Screen::defaultHeight);
    Screen::setInsets({});
  }

  /// A laid-out canvas with these children, which must be indented.
  Handle<SceneObject> show(const std::string& children) {
    const Handle<SceneObject> canvas = spawn("Canvas: {}\nchildren:\n" + children);
    runFrames();
    return canvas;
  }

  template <class T = UiRect>
  static Handle<T> the(std::string_view name) {
    return Scene::find(name)->component<T>();
  }
  static Rect areaOf(std::string_view name) { return the(name)->screenRect(); }

  static void press(Vector2 point, int pointer = finger) {
    Input::queuePress(pointer, point);
    runFrames();
  }
  static void move(Vector2 point, int pointer = finger) {
    Input::queueMove(pointer, point);
    runFrames();
  }
  static void release(Vector2 point, int pointer = finger) {
    Input::queueRelease(pointer, point);
    runFrames();
  }
  // Press and release wait in the queue together, so both are there when the next frame runs.
  static void tap(Vector2 point) {
    Input::queuePress(finger, point);
    release(point);
  }
  static void tap(std::string_view name) {
    const SceneObject& object = *Scene::find(name);
    // A failed ASSERT leaves this function alone: no tap is sent, and the calling test goes on.
    ASSERT_EQ(UiQuery::obstacleToTapping(object), std::nullopt) << name;
    tap(UiQuery::centerOf(object));
  }
  /// Presses and moves evenly, without letting go.
  static void pull(Vector2 from, Vector2 to, int frames = 10) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      move(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
  }
};

}  // namespace brisk
