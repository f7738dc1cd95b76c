#pragma once

#include <memory>
#include <vector>

#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Kit/Collision/CallbackParent.h"
#include "Code/Lib/Reactive/ITracker.h"
#include "Engine/Core/Vector2Int.h"

namespace brisk {
class SceneObject;
class VornetManagerV2;
}  // namespace brisk

namespace brisk::topdown {

class TileEntry;
class TopDownGameLevel;
class TopDownGameObj;
struct Arena;

/// One layout, built in the scene with its enemies and its gate.
class Room {
 public:
  struct Plan {
    Handle<TopDownGameLevel> layout;
    /// May be unset.
    Handle<TopDownGameObj> background;
    Handle<SceneObject> parent;
    float mainHealthThreshold;
    /// Comes every so often while the player stands at an open gate. It may end and free the room.
    Closure<void()> onGateReached;
  };

  /// It stands until `subLevelTracker` ends, which must be before it is freed.
  Room(const Plan& plan, Arena& arena, const ITracker& subLevelTracker);

  /// Where its end gates are.
  std::vector<Vector2> gatePositions() const;

 private:
  template <class T>
  Handle<T> place(Handle<T> original, Vector2Int cell) const;
  void build(const TileEntry& entry, Vector2Int cell, float mainHealthThreshold);
  void openWhenCleared(Handle<VornetManagerV2> gate, const Closure<void()>& onReached, const ITracker& tracker) const;

  Arena& _arena;
  ITracker _tracker;
  Handle<SceneObject> _root;
  /// The live tiles, extra objects and enemies, dead ones included.
  std::vector<std::unique_ptr<ColliderOwner>> _instances;
  std::vector<Handle<VornetManagerV2>> _gates;
};

}  // namespace brisk::topdown
