/*
 * Feeds hand-made SDL events to WindowEvents and checks what the game learns of them through Input
 * and through component callbacks.
 */
#include <SDL2/SDL_events.h>

#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Host/WindowEvents.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

class WindowEventsTest : public EngineTest {
 protected:
  void finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
    events.handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    // Lets the game see each finger event before the next one arrives.
    runFrames();
  }

  void window(SDL_WindowEventID change) {
    events.handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}});
  }

  WindowEvents events;
};

TEST_F(WindowEventsTest, FingersGetSmallNumbersAndPixelsFromTheBottomLeft) {
  finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, -1, 0.5f, 0.5f);
  // Finger 9001 had number 0 and finger -1 got 1, which it must keep when the first one lifts.
  finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
  finger(SDL_FINGERMOTION, -1, 1, 0.25f);

  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::primary().id, 1);
  // SDL gives y as a fraction of the window from the top, so 0.25 down is 0.75 up.
  EXPECT_EQ(Input::primary().position, scale({1, 0.75f}, Screen::size()));
}

TEST_F(WindowEventsTest, LeavingTheWindowLetsGoAndTellsTheGame) {
  struct Witness : Component {
    void onAppFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
    void onAppPause(bool paused) override { heard += paused ? "pause " : "resume "; }
    std::string heard;
  };
  const auto witness = SceneObject::create("Witness")->addComponent<Witness>();
  // A finger must be down when the focus goes, or there would be nothing to cancel.
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);

  for (const auto change : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
                            SDL_WINDOWEVENT_FOCUS_GAINED}) {
    window(change);
  }
  runFrames();
  EXPECT_EQ(witness->heard, "blur pause resume focus ");
  EXPECT_TRUE(Input::primary().cancelled);
}

}  // namespace
}  // namespace brisk
