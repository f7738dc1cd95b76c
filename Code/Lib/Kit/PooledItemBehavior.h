#pragma once

#include "Code/Lib/Functional/Option.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace brisk {

/// Marks an object that a sound or an effect follows, so that the follower can tell when a pool has retired it.
class PooledItemBehavior final : public Component {
 public:
  Handle<SceneObject> tr() const { return sceneObject(); }
  /// Grows when the object is disabled and when a follower attaches.
  int followId() const { return _followId; }
  int increaseAndGetId() { return ++_followId; }

  void onDisabled() override { ++_followId; }

 private:
  int _followId = 0;
};

/// A follower's hold on an object. Only the newest one of an object is valid, be it a sound's or an effect's.
class FollowPair {
 public:
  static FollowPair attachTo(Handle<SceneObject> target);

  bool isValid() const { return _marker && _marker->followId() == _id; }
  Vector3 position() const;

 private:
  FollowPair(Handle<PooledItemBehavior> marker, int id) : _marker(marker), _id(id) {}

  Handle<PooledItemBehavior> _marker;
  int _id;
};

/// False for a follower of nothing.
inline bool hasLostTarget(const Option<FollowPair>& followed) { return followed && !followed->isValid(); }

}  // namespace brisk
