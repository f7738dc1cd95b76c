#pragma once

#include <optional>
#include <string>

#include "Engine/Core/Vector2Int.h"

struct SDL_Window;

namespace brisk {

/// The game's window and its GL context. While it lives, `Input`, `Screen` and `Device` are the real ones.
class Window {
 public:
  /// `size` is in points; without one the window is the tallest portrait that sits well on the display.
  /// Throws when there is no display or no OpenGL ES 3.
  Window(const std::string& title, std::optional<Vector2Int> size);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Plays frames at the target rate until the window is closed or the process is asked to end (SIGINT, SIGTERM).
  void play();

 private:
  void open(const std::string& title, std::optional<Vector2Int> size);
  void measure();
  void draw();

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace brisk
