#pragma once

#include "Engine/Assets/AuthoredFields.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Component.h"

namespace brisk::topdown {

struct Arena;
struct Run;
class TopDownGameLevel;

/// While the player picks an upgrade, the view draws in on the room, so that the room and not the forest beside it
/// fills the screen around the window, and the hero stands clear of the window. It eases there from the game's camera,
/// and back again afterwards.
class LevelUpView final : public Component {
 public:
  /// Follows the run until its tracker ends.
  void init(const Run& run, const Arena& arena);

 private:
  void step(bool choosing, Handle<SceneObject> gameCamera, const Arena& arena) const;
  /// Looks at the middle of the room, or along it as far as it takes to show the hero below or above the window.
  void frame(const TopDownGameLevel& level, Vector2 hero) const;

  /// Inactive but while it is needed. Of several cameras the last one enabled counts.
  Handle<SceneObject> _camera;
  /// Where the camera goes, seen from the middle of the room, which is this object's place while the window is open.
  Handle<SceneObject> _framing;
  AUTHORED_FIELDS(_camera, _framing);
};

}  // namespace brisk::topdown
