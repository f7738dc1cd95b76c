#pragma once

#include <span>

#include "Engine/Scene/Component.h"

namespace brisk {

/// Gives components the callbacks that their state calls for, and keeps the lists of those that run every frame.
class ComponentLifecycle {
 public:
  /// Brings the callbacks up to date with the object's active state and the component's enabled flag.
  static void refresh(Component& component);
  static void refresh(std::span<const Handle<Component>> components);

  static void startNewcomers();
  static void runPhysicsStep();
  static void runFrame();
  static void runLateFrame();

 private:
  enum class Pass : std::uint8_t { PhysicsStep, Frame, LateFrame };

  static void createIfDue(Component& component);
  static void enlist(Component& component);
  static void run(Pass pass, void (Component::*callback)());
};

}  // namespace brisk
