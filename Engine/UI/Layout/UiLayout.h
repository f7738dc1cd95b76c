#pragma once

#include "Engine/UI/Layout/LayoutElement.h"

namespace brisk {

/// Runs the layouts of active objects, and only of those for which something has changed.
class UiLayout {
 public:
  /// Has the layout that `rect` is part of rebuilt before the frame is drawn. Does nothing if there is none.
  static void markForRebuild(UiRect& rect);
  /// Does now what would otherwise wait for the end of the frame.
  static void rebuildMarked();

  /// What the enabled elements on the object ask for; it keeps its present size where they are silent.
  static LayoutSizes sizesOf(UiRect& rect, Axis axis);
};

}  // namespace brisk
