#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Rect.h"
#include "Engine/Scene/Handle.h"

namespace brisk {

class Graphic;
class SceneObject;
class TextLabel;

struct VisibleButton {
  Handle<SceneObject> object;
  Rect screenRect;
  bool enabled = true;
  /// False when a tap on its centre would go to something else.
  bool reachable = true;
};

struct VisibleGraphic {
  const Graphic* graphic;
  /// What the screen and the masks above it leave of its rect.
  Rect area;
};

/// What the UI shows, and where. Points are screen pixels from the bottom left.
class UiQuery {
 public:
  /// Whether a graphic catches the primary pointer where it is now.
  static bool isUiUnderPointer();
  /// The topmost object that catches a pointer at `point`, or an empty handle.
  static Handle<SceneObject> topHitAt(Vector2 point);
  /// Replaces the contents of `hits` with every object that catches a pointer at `point`, topmost first.
  static void hitsAt(Vector2 point, std::vector<Handle<SceneObject>>& hits);

  /// Visible means active, not faded or scaled to nothing, and not wholly off the screen or masked away. The lists are
  /// in drawing order.
  static std::vector<std::string> visibleTexts();
  static std::vector<const TextLabel*> visibleLabels();
  static std::vector<VisibleButton> visibleButtons();
  /// The graphics that show something (an image that is not transparent, a text with a visible character), outside
  /// `apart`, that stand in front of the ground: the pictures behind the scene, and the last graphic to cover the whole
  /// screen, such as a window's backdrop, with all that is drawn before it, since what a backdrop dims is out of play.
  static std::vector<VisibleGraphic> graphicsInFront(const SceneObject& apart);

  /// The middle of the object's UI rect.
  static Vector2 centerOf(const SceneObject& object);
  /// Why a tap on the object's centre would not reach it ("is hidden", "is covered by ..."); nothing if it would.
  static std::optional<std::string> obstacleToTapping(const SceneObject& object);
};

}  // namespace brisk
