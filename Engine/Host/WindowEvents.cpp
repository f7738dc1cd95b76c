/*
 * Sorts SDL events by type and passes them on as queued input, focus changes and pauses. Positions
 * are turned from SDL's, which count from the top, into pixels that count from the bottom. The
 * object itself remembers only whether a quit was requested, whether the window is minimised, and
 * which finger holds which place, so all events have to go through the same one.
 */
#include "Engine/Host/WindowEvents.h"

#include <SDL_events.h>

#include <algorithm>

#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/Application.h"

namespace brisk {
namespace {

// SDL gives the mouse in points. With a density of 2 and a screen 1600 pixels high, 10 points from
// the top become 1600 - 1 - 20 = 1579.
Vector2 mousePixel(int pointsFromLeft, int pointsFromTop) {
  const Vector2 fromTop =
      Vector2(static_cast<float>(pointsFromLeft), static_cast<float>(pointsFromTop)) * Screen::density();
  return {fromTop.x, Screen::size().y - 1 - fromTop.y};
}

/// By place on the keyboard, so that the four letters form a cross in every layout.
std::optional<Key> keyAt(SDL_Scancode place) {
  switch (place) {
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_S:
      return Key::S;
    default:
      return std::nullopt;
  }
}

void handleButton(const SDL_MouseButtonEvent& button) {
  // Other buttons are ignored, on press and on release alike.
  if (button.button != SDL_BUTTON_LEFT) return;
  const auto queue = button.state == SDL_PRESSED ? Input::queuePress : Input::queueRelease;
  queue(Pointer::mouseId, mousePixel(button.x, button.y));
}

void handleKey(const SDL_KeyboardEvent& stroke) {
  const auto key = keyAt(stroke.keysym.scancode);
  // The system repeats the press of a held key; only the first one is queued.
  if (key && stroke.repeat == 0) Input::queueKey(*key, stroke.state == SDL_PRESSED);
}

}  // namespace

void WindowEvents::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      _quitRequested = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setMinimised(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setMinimised(false);
      break;
    case SDL_WINDOWEVENT:
      handleWindow(event.window.event);
      break;
    case SDL_MOUSEMOTION:
      Input::queueMove(Pointer::mouseId, mousePixel(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      handleButton(event.button);
      break;
    case SDL_MOUSEWHEEL:
      // preciseY keeps the fractions of a step that touchpads and fine wheels send, which the
      // whole-number y loses.
      Input::queueWheel(event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      handleFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(event.key);
      break;
    default:
      break;
  }
}

void WindowEvents::handleWindow(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED:
      setMinimised(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, so either event ends the pause.
    case SDL_WINDOWEVENT_MAXIMIZED:
      setMinimised(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      Application::setFocused(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A release may go unseen while another window has the focus, so touches under way are given
      // up here. With the list emptied too, further motion of such a finger is ignored until it
      // goes down anew.
      Input::queueCancel();
      _fingers.clear();
      Application::setFocused(false);
      break;
    default:
      break;
  }
}

// Gives each finger the lowest free place as its id for as long as it stays down. Two fingers get
// 0 and 1; when the first lifts, the second remains 1, and a third one takes 0.
void WindowEvents::handleFinger(const SDL_TouchFingerEvent& finger) {
  auto place = std::find(_fingers.begin(), _fingers.end(), finger.fingerId);
  if (place == _fingers.end()) {
    // Motion or release of a finger that has no place belongs to a touch already given up.
    if (finger.type != SDL_FINGERDOWN) return;
    place = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    // No place is free, so an empty one is added at the end. The returned iterator replaces the
    // old one, which growing the vector invalidates.
    if (place == _fingers.end()) place = _fingers.emplace(place);
    *place = finger.fingerId;
  }

  const int id = static_cast<int>(place - _fingers.begin());
  // SDL gives touches as shares of the window, 0 to 1 from the top left: 0.25 down a screen 1000
  // pixels high becomes 0.75 * 1000 = 750 from the bottom.
  const Vector2 position = scale({finger.x, 1 - finger.y}, Screen::size());
  if (finger.type == SDL_FINGERDOWN) {
    Input::queuePress(id, position);
  } else if (finger.type == SDL_FINGERMOTION) {
    Input::queueMove(id, position);
  } else {
    Input::queueRelease(id, position);
    // The place is emptied, not erased, because erasing would shift the ids of the fingers after
    // it.
    place->reset();
  }
}

// Sets both together, so that the loop's skipping of frames and the application's pause cannot
// drift apart.
void WindowEvents::setMinimised(bool minimised) {
  _minimised = minimised;
  Application::setPaused(minimised);
}

}  // namespace brisk
