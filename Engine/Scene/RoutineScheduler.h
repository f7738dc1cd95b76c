#pragma once

#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Routine.h"

namespace brisk {

class Component;

/// Holds the started routines and resumes them in the order in which they were started.
class RoutineScheduler {
 public:
  static RoutineHandle start(Handle<Component> owner, Routine routine);
  static void resumeDue();
  /// Frees the routines that were stopped or whose component is gone.
  static void sweep();
};

}  // namespace brisk
