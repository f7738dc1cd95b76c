#pragma once

#include "Code/Lib/Reactive/Core/Fn.h"

namespace brisk {

/// The one hand-over from other threads to the game. `ASync` drains it every frame.
class MainThread {
 public:
  /// Any thread may ask.
  static bool isCurrent();

  /// Any thread may call this. What `action` captures crosses threads with it: plain data, futures and promises only.
  static void enqueue(rx::Action action);

  /// Runs actions, oldest first, until none is left. One that throws leaves the rest for the next drain.
  static void drain();

  /// Makes the calling thread the main one. Until then, it is the thread that started the process.
  static void claim();

  static bool hasQueued();
  static void discardQueued();
};

}  // namespace brisk
