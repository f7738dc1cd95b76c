#pragma once

#include "Engine/Scene/Hook.h"

namespace brisk {

/// Both come after the components have had their say, which makes them the moments to save.
enum class ApplicationEvent { Paused, Quit };

using ApplicationHook = Hook<ApplicationEvent>;

/// One run of the game, from the load-time resets to the last `onDestroyed`. A process may hold several in turn.
class Application {
 public:
  /// Restarts the clock and runs the load-time resets. The store, content and seed are set up before it.
  static void start();
  static void setPaused(bool paused);
  static void setFocused(bool focused);
  /// Tells the components, then destroys every object.
  static void quit();
};

}  // namespace brisk
