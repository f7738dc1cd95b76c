#pragma once

#include "Engine/Assets/Instantiate.h"

namespace brisk {

/// Copies what the next load of the scene will copy in the quiet frames before it, so that the frame that reloads
/// takes the copies ready-made. A load copies about the same things each time, so what the last load copied is copied
/// again, in the same order, a few in each frame: templates, and the objects of the new scene that the load copies as
/// it builds itself, such as a row of a list copied once per entry. Those lie in the copies of templates made ahead,
/// which become the new scene, so their copies are made from there. Only the copying is done ahead: a copy is a
/// template until the load asks for it, and then enters the scene with all its callbacks, as a new copy would. A copy
/// that the load does not ask for is thrown away after it.
///
/// An object of the scene is copied ahead only as it was made, so its copy is taken only while nothing in it has been
/// created and its shape is the same; its own pose and activity are taken from it then. A load must not change the
/// fields of an object that it is about to copy before it copies it.
class ReloadPreparation {
 public:
  /// The scene will reload before long, such as when the screen that ends a level is left. Copying starts in the next
  /// frame and stops at the next load.
  static void begin();

  /// A copy of `source` that has not entered the scene: one made ahead if there is one that fits, and a new one
  /// otherwise. While the scene loads, notes `source` as one that the next load will copy too.
  static detail::DetachedCopy copyOf(const SceneObject& source);

  /// Copies made ahead that no load has taken yet.
  static int waitingCount();
};

}  // namespace brisk
