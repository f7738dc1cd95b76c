/*
 * Opens real windows on a private X server and checks input, the clipboard and the errors for a
 * missing driver or display. In the first test a second thread works the mouse and keyboard
 * through xdotool while play runs the loop on the test's own thread; Witness records what arrives
 * and ends the play by raising SIGTERM. VirtualDisplay has to be made before a Window, since it
 * sets the environment that the window opens by.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Screen.h"
#include "Engine/Host/Window.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An X server of this test's own, 450x800, which is DISPLAY for as long as it lives.
class VirtualDisplay {
 public:
  // The shell prints its process id and exec keeps that id for Xvfb, so _pid is the server's own.
  // Xvfb then writes the display number it picked to the same pipe.
  VirtualDisplay() : _server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 450x800x24", "r")) {
    int number = 0;
    if (std::fscanf(_server, "%d %d", &_pid, &number) != 2) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  ~VirtualDisplay() {
    // Comes before pclose, which waits for the process to end and would hang on a running server.
    kill(_pid, SIGTERM);
    pclose(_server);
  }

 private:
  FILE* _server;
  pid_t _pid = 0;
};

/// Notes what arrives, and ends the process politely after the key stroke that comes last.
struct Witness : Component {
  static constexpr float secondsOfPatience = 20;

  void onFrame() override {
    ++frames;
    const Pointer mouse = Input::primary();
    if (mouse.pressed) presses.push_back(mouse.pressPosition);
    if (mouse.released) releases.push_back(mouse.position);
    if (mouse.held && mouse.position != mouse.pressPosition) dragged = true;
    // Stays set once it is set, since the key is soon up again.
    steered = Input::axis("Horizontal") > 0 || steered;
    // The time limit ends the play if the key never arrives, so that the test fails instead of
    // hanging.
    if (steered || Clock::time() > secondsOfPatience) std::raise(SIGTERM);
  }

  std::vector<Vector2> presses;
  std::vector<Vector2> releases;
  bool dragged = false;
  bool steered = false;
  /// Read by the hand, which waits for the first frames: on a busy machine they can take longer than the whole gesture.
  std::atomic<int> frames = 0;
};

TEST(WindowTest, AClickADragAndAKeyArriveAndSigtermEndsThePlay) {
  const VirtualDisplay display;
  Window window("Brisk", Vector2Int(450, 800));
  Application::start();
  const auto witness = SceneObject::create("Witness")->addComponent<Witness>();

  // Declared after the display and the window, so the thread is joined before either is destroyed.
  const std::jthread hand([seen = witness.get()] {
    while (seen->frames < 3) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The pauses give the loop frames in which the button is held at its new position before it is
    // released.
    EXPECT_EQ(std::system("xdotool mousemove 100 99 click 1 mousemove 200 699 mousedown 1 sleep 0.2 "
                          "mousemove 300 599 sleep 1 mouseup 1 key Right"),
              0);
  });
  const auto began = std::chrono::steady_clock::now();
  window.play();
  const std::chrono::duration<double> played = std::chrono::steady_clock::now() - began;

  // Xvfb has no vertical sync to slow the loop down: only the cap does.
  EXPECT_LE(witness->frames, std::ceil(played.count() * Runtime::targetFrameRate()) + 1);
  // X counts rows from the top, 0 to 799, and the game from the bottom: 99 becomes 700, 699
  // becomes 100 and 599 becomes 200.
  EXPECT_THAT(witness->presses, ElementsAre(Vector2(100, 700), Vector2(200, 100)));
  EXPECT_THAT(witness->releases, ElementsAre(Vector2(100, 700), Vector2(300, 200)));
  EXPECT_TRUE(witness->dragged);
  EXPECT_TRUE(witness->steered);
  Application::quit();
}

TEST(WindowTest, FitsTheDisplayAndSharesItsClipboard) {
  const VirtualDisplay display;
  const Window window("Brisk", std::nullopt);
  // Nine tenths of the display's 450x800.
  EXPECT_EQ(Screen::size(), Vector2(405, 720));

  Device::setClipboard("größer");
  EXPECT_EQ(Device::clipboard(), "größer");
}

TEST(WindowTest, SaysSoWhenThereIsNoDriver) {
  const VirtualDisplay display;
  // Mesa looks for its drivers in this folder, so it finds none.
  setenv("LIBGL_DRIVERS_PATH", "/nonexistent", 1);
  EXPECT_THAT([] { Window("Brisk", std::nullopt); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("no OpenGL ES 3 driver")));
  // Later tests in this process need the drivers again.
  unsetenv("LIBGL_DRIVERS_PATH");
}

TEST(WindowTest, SaysSoWhenThereIsNoDisplay) {
  // VirtualDisplay leaves both variables set when it goes, so values from an earlier test may
  // still be here.
  for (const char* variable : {"DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  // Keeps a Wayland session on the machine from serving as the display.
  setenv("WAYLAND_DISPLAY", "none", 1);
  EXPECT_THAT([] { Window("Brisk", std::nullopt); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

}  // namespace
}  // namespace brisk
