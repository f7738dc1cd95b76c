#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Scene/Handle.h"

namespace brisk {

class SceneObject;

/// The live objects of the game.
class Scene {
 public:
  /// Unloads the present scene and runs `populate`, now and again at every reload. Not from inside a frame.
  /// `Content::loadScene` is the usual way in.
  static void load(std::function<void()> populate);
  /// Reloads: the old scene ends at the end of the frame, and the new one is built by the next call of
  /// `FrameLoop::step`, which plays no frame of the game. Several requests give one reload.
  static void requestReload();
  /// Loads and reloads since the start of the game.
  static int loadCount();
  /// While `populate` runs.
  static bool isLoading();
  /// Between the end of the old scene and the building of the new one.
  static bool awaitsBuilding();

  /// Valid until a root is added or removed.
  static std::span<SceneObject* const> roots() { return rootList(); }
  /// Every live object, active or not, depth first.
  static std::vector<Handle<SceneObject>> allObjects();
  /// The first of `allObjects` with this name, or an empty handle.
  static Handle<SceneObject> find(std::string_view name);

 private:
  friend class Application;
  friend class FrameLoop;
  friend class SceneObject;

  static std::vector<SceneObject*>& rootList();
  static void unloadIfRequested();
  static void build();
  static void shutDown();
};

}  // namespace brisk
