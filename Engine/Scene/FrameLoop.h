#pragma once

#include <functional>

#include "Engine/Scene/Hook.h"

namespace brisk {

/// Where the engine's services join a frame, in the order in which they come.
enum class FramePhase {
  Input,
  /// After the components' `onPhysicsStep`, once for each step.
  PhysicsStep,
  PointerEvents,
  /// After `onFrame` and the routines, before `onLateFrame`.
  Animation,
  /// After `onLateFrame`, when everything has its final pose.
  Effects,
  Layout,
  /// The very end, after destruction and a reload.
  Commit,
};

using FrameHook = Hook<FramePhase>;

/// One frame of the game. Whoever calls it decides how long frames are and whether they are drawn.
class FrameLoop {
 public:
  /// False for the call after a frame that unloaded the scene: it only builds the next scene and commits, and reads no
  /// input, lets no time pass and draws nothing, so a window keeps showing the old scene's last picture meanwhile.
  static bool step(float realDeltaSeconds, const std::function<void()>& draw = {});
};

}  // namespace brisk
