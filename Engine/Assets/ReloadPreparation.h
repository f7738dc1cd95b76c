#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/TreeCopy.h"

namespace brisk {

/// Copies what the next load of the scene will copy in the quiet frames before it, so that the frame that reloads
/// takes the copies ready-made. A load copies about the same things each time, so what the last load copied is copied
/// again, in the same order, a few in each frame: templates, and the objects of the new scene that the load copies as
/// it builds itself, such as a row of a list copied once per entry. Those lie in the copies of templates made ahead,
/// which become the new scene, so their copies are made from there. Only the copying is done ahead: a copy is a
/// template until the load asks for it, and then enters the scene with all its callbacks, as a new copy would. A copy
/// that the load does not ask for is thrown away after it, unseen.
///
/// An object of the scene is copied ahead only as it was made, so its copy is taken only while nothing in it has been
/// created and its shape is the same; its own pose and activity are taken from it then. A load must not change the
/// fields of an object that it is about to copy before it copies it. Where that is proved, each copy taken is compared
/// with a fresh one first; one that differs is logged as an error with the object's path, and the fresh one is taken.
/// Each run of the game has its own, which `EngineRun` makes at the start and ends with its copies.
class ReloadPreparation {
 public:
  /// The one of the run of the game going on (`EngineRun`); null while none is, as in a tool that only reads content.
  static ReloadPreparation* ofThisRun();

  /// `provesEveryCopy`: each copy taken is proved against a fresh one in every run, and not only in developers' runs.
  explicit ReloadPreparation(bool provesEveryCopy) : _provesEveryCopy(provesEveryCopy) {}
  /// Throws away every copy that no load has taken.
  ~ReloadPreparation();
  ReloadPreparation(const ReloadPreparation&) = delete;
  ReloadPreparation& operator=(const ReloadPreparation&) = delete;

  /// The scene will reload before long, such as while the screen that ends a level is up. Copying starts in the next
  /// frame and stops at the next load.
  void begin();

  /// A copy of `source` that has not entered the scene: one made ahead if there is one that fits, and a new one
  /// otherwise. While the scene loads, notes `source` as one that the next load will copy too.
  DetachedCopy copyOf(const SceneObject& source);

  /// Copies for up to a slice of the frame's processor time, and throws away what the last load left. For the end of
  /// each frame.
  void prepareSome();

  /// Copies made ahead that no load has taken yet.
  int waitingCount() const { return static_cast<int>(_waiting.size()); }

 private:
  struct Waiting {
    Handle<SceneObject> source;
    DetachedCopy copy;
  };

  /// What a load copied: a template, or an object of the scene that lies in an earlier copy of the same load, which is
  /// found from that copy's root through the index of each child on the way down.
  struct Copied {
    Handle<SceneObject> source;
    std::size_t within = 0;
    std::vector<std::size_t> path;
  };

  SceneObject* sourceOf(const Copied& entry) const;
  bool note(const SceneObject& source);
  DetachedCopy takeReady(const SceneObject& source);
  DetachedCopy proved(const SceneObject& source, DetachedCopy ready) const;

  /// What the last load copied, in order, and which load that was.
  std::vector<Copied> _instantiated;
  int _loadInstantiated = -1;
  /// The roots of the copies that the last load made, each with its entry in `_instantiated`.
  std::unordered_map<const SceneObject*, std::size_t> _rootsOfLoad;
  /// The templates copied since the last load, while its scene ran, once each: the next load may well copy them too,
  /// as merge's grid keeps the units bought in its menu.
  std::vector<Handle<SceneObject>> _copiedInPlay;
  /// The load after which `begin` was called, and how far copying has come since.
  int _loadAnnounced = -1;
  std::size_t _copied = 0;
  /// The root of the copy made ahead of each entry of `_instantiated` so far, empty where there is none.
  std::vector<Handle<SceneObject>> _preparedRoots;
  /// Made after the load `_loadCopied`, for the one after it.
  std::vector<Waiting> _waiting;
  int _loadCopied = -1;
  /// Copies that their load did not ask for.
  std::vector<SceneObject*> _unused;
  /// The frame that loads has no time to spare.
  int _loadSeen = -1;
  bool _provesEveryCopy;
};

}  // namespace brisk
