#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace brisk {

/// Ends objects in three steps: their callbacks run while all of them still exist; their handles die; and at the end
/// of the frame, when no call can be inside them any more, their memory is freed.
class Destruction {
 public:
  static void defer(Handle<SceneObject> object);
  static void defer(Handle<Component> component);
  static void destroy(SceneObject& object);
  static void destroy(Component& component);
  /// Destroys every root that `doomed` picks, also those that appear meanwhile.
  static void destroyRoots(bool (*doomed)(const SceneObject&));

  /// Destroys what was deferred, and frees the memory of all that is destroyed, and of a share of what an unload left.
  static void finishFrame();
  /// As `finishFrame`, but leaves the memory to later frames, a share in each: freeing a whole scene in the frame that
  /// loads the next one took 2 to 5 ms. What an earlier unload left is freed first, so at most one scene waits.
  static void finishUnload();
  /// Frees everything that is destroyed, at once.
  static void freeAll();

 private:
  static bool endCallbacks(SceneObject& object);
  static void markEnding(SceneObject& object, std::vector<Handle<Component>>& components);
  static void finishStroke();
  static void endLatecomers();
  static void remove(SceneObject& object);
  static void bury(SceneObject& object);
  static void bury(Component& component);
};

}  // namespace brisk
