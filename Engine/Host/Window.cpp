/*
 * Opens an SDL window with an OpenGL ES 3 context and runs the game's frames in it. Construction
 * starts the video driver, creates window and context, connects Device to SDL and measures the
 * screen; play then repeats pacing, events, measuring and drawing until a quit is requested.
 * Everything hangs on SDL being initialised, so destruction disconnects and releases the rest
 * before SDL_Quit.
 */
#include "Engine/Host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "Engine/Core/Device.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Host/FramePacer.h"
#include "Engine/Host/Heap.h"
#include "Engine/Host/WindowEvents.h"
#include "Engine/Render/FrameRenderer.h"
#include "Engine/Scene/FrameLoop.h"

namespace brisk {
namespace {

/// Leaves room for a title bar.
constexpr float shareOfDisplayHeight = 0.9f;

void require(bool succeeded, const std::string& problem) {
  // SDL_GetError holds the message of the latest failure, so this has to follow the failing call
  // directly.
  if (!succeeded) throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
bool isUnaskedInvisibleDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver named in the hint, or in the environment variable behind it, was asked for and is
  // accepted even if it shows nothing.
  return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

// The hints come before SDL_Init, as some of them are read while the video driver starts.
void startVideo() {
  // A finger must not arrive a second time as the mouse, nor the click that focuses the window be lost.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // On X11 SDL by default asks the window manager to switch the compositor off for its window;
  // this keeps it on.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Without a driver, the GLX path ends the process on an X error before it can say why; EGL reports it.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  const std::string problem = "Cannot open a window: there is no display";
  require(SDL_Init(SDL_INIT_VIDEO) == 0, problem);
  if (isUnaskedInvisibleDriver()) throw std::runtime_error(problem);
  // Otherwise an input method may take the steering keys.
  SDL_StopTextInput();
}

Vector2Int sizeThatFitsDisplay() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return {Screen::defaultWidth, Screen::defaultHeight};
  const int tallest = static_cast<int>(static_cast<float>(display.h) * shareOfDisplayHeight);
  // Height is limited by the display's height and by the height that its width allows. If the
  // default shape were 9 by 16, a usable area of 1920 by 1000 would allow 900 and 3413, so the
  // window becomes 506 by 900. Multiplying before dividing keeps the integer ratio from being cut
  // to a whole number.
  const int height = std::min(tallest, display.w * Screen::defaultHeight / Screen::defaultWidth);
  return {height * Screen::defaultWidth / Screen::defaultHeight, height};
}

std::string readClipboard() {
  char* owned = SDL_GetClipboardText();
  // The text is copied because SDL's buffer belongs to the caller and is freed on the next line.
  std::string text = owned;
  SDL_free(owned);
  return text;
}

// The functions given to Device call into SDL, so they must not outlast it; the destructor
// replaces them with empty ones.
void connectDevice() {
  Device::connect({.readClipboard = readClipboard,
                   .writeClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
                   .openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }});
  SDL_Locale* preferred = SDL_GetPreferredLocales();
  // The list is sorted by preference and ends with an entry without a language, so the first entry
  // is enough. "de" with "AT" gives "de_AT", and without a country just "de".
  if (preferred && preferred->language) {
    const std::string language = preferred->language;
    Device::setLocale(preferred->country ? language + "_" + preferred->country : language);
  }
  SDL_free(preferred);
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vector2Int> size) {
  try {
    open(title, size);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so SDL is shut down here.
    // SDL_Quit may be called even when SDL_Init has failed.
    SDL_Quit();
    throw;
  }
  connectDevice();
  // Gives Screen its real size before the first frame.
  measure();
}

Window::~Window() {
  Device::connect({});
  // Has to come before the context is deleted, as GL objects can be released only while it exists.
  FrameRenderer::releaseContext();
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_Quit();
}

void Window::open(const std::string& title, std::optional<Vector2Int> size) {
  keepFreedMemory();
  startVideo();
  // SDL applies these attributes when it creates the window and the context, so they must be set
  // before either.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const std::string problem = "Cannot draw: no OpenGL ES 3 driver is available";
  const Vector2Int points = size ? *size : sizeThatFitsDisplay();
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  require(_window != nullptr, problem);
  _context = SDL_GL_CreateContext(_window);
  require(_context != nullptr, problem);
  // Asks for swaps in step with the display. A driver may refuse, and the result is not checked,
  // since FramePacer holds the loop to its rate anyway.
  SDL_GL_SetSwapInterval(1);
}

void Window::play() {
  FramePacer pacer;
  WindowEvents events;
  while (!events.quitRequested()) {
    // The rate is read anew for each frame, so a change takes effect with the next one.
    const float seconds = pacer.waitForNextFrame(Runtime::targetFrameRate());
    // Empties the whole queue first, so that the frame sees all input that has arrived by now.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) events.handle(event);
    // After the events, one of which may have resized the window or moved it to a display of
    // another density.
    measure();
    // While minimised the loop keeps pacing and polling, or the event that restores the window
    // would never be seen.
    if (!events.isMinimised()) FrameLoop::step(seconds, [this] { draw(); });
  }
}

void Window::measure() {
  Vector2Int pixels;
  int widthInPoints = 0;
  SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
  SDL_GetWindowSize(_window, &widthInPoints, nullptr);
  Screen::setSize(pixels.x, pixels.y);
  // Pixels per point: 1600 pixels across 800 points give 2. The lower limit of 1 keeps a width of
  // 0 from being a divisor.
  Screen::setDensity(Screen::size().x / static_cast<float>(std::max(widthInPoints, 1)));
}

void Window::draw() {
  FrameRenderer::draw();
  SDL_GL_SwapWindow(_window);
}

}  // namespace brisk
