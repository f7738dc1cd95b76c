#pragma once

#include "Engine/Assets/Instantiate.h"

namespace brisk {

/// Copies the templates of the next load of the scene in the quiet frames before it, so that the frame that reloads
/// takes them ready-made instead of copying. A load instantiates about the same templates each time, so the ones that
/// the last load instantiated are copied, in the same order, a few in each frame. Only the copying is done ahead: a
/// copy is a template until the load asks for it, and then enters the scene with all its callbacks, as a new copy
/// would. A copy that the load does not ask for is thrown away after it.
class ReloadPreparation {
 public:
  /// The scene will reload before long, such as when the screen that ends a level is left. Copying starts in the next
  /// frame and stops at the next load.
  static void begin();

  /// While the scene loads: a copy of `source` made ahead, if there is one, and empty otherwise. Notes `source` as one
  /// that the next load will instantiate too.
  static detail::DetachedCopy take(const SceneObject& source);

  /// Copies made ahead that no load has taken yet.
  static int waitingCount();
};

}  // namespace brisk
