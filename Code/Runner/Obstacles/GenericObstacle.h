#pragma once

#include <string>
#include <vector>

#include "Code/Economy/AccessoryItem.h"
#include "Code/Lib/Reactive/Subject.h"
#include "Code/Lib/Sounds/IEffectAction.h"
#include "Code/Runner/Obstacles/FollowData.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Physics/CollisionListener.h"

namespace brisk {
class ContinuousSoundInfo;
class ParticleSystem;
class SingleSoundInfo;
}  // namespace brisk

namespace brisk::runner {

/// Anything that a spawn rule puts on or beside the road: how it looks, moves and sounds. The rule says what it does.
class GenericObstacle final : public Component, public CollisionListener {
 public:
  const Option<FollowData>& followData() const { return _followData; }
  /// The unit that the player gets from a touch that makes this vanish.
  const Option<std::string>& changeMainUnitId() const { return _changeMainUnitId; }
  float addToTravelDistanceOnTouch() const { return _addToTravelDistanceOnTouch; }

  IRxObservable<Contact> collided() const { return _collided; }
  IRxObservable<Handle<SceneObject>> onTrigger() const { return _onTrigger; }
  IRxObservable<Handle<Collider>> onTriggerStay() const { return _onTriggerStay; }

  /// Puts one of its decorations inside. A unit among them is dressed at random, and is then only a model.
  void init(const AccessoryCatalogue& accessoryItems) const;
  void playVanishingTouch(Handle<SceneObject> unit) const;
  /// Call it for as long as the touch lasts.
  void playStayingTouch(Handle<SceneObject> unit) const;
  /// Answers what it leaves behind, if anything.
  Handle<SceneObject> beforeDestroy() const;

  Bounds modelBounds() const;
  Vector3 modelSize() const { return modelBounds().size; }
  /// For tools: fits the box collider to the model.
  void editorApplySizes() const;

  void onOverlapEnter(Handle<Collider> other) override;
  void onOverlapStay(Handle<Collider> other) override { _onTriggerStay.push(other); }
  void onContactEnter(const Contact& contact) override { _collided.push(contact); }

 private:
  Handle<SceneObject> _spawnOnDestroy;
  std::vector<Handle<SceneObject>> _spawnOneRandomlyInside;
  std::vector<Handle<ContinuousSoundInfo>> _continuousSoundsWhenTouched;
  std::vector<Handle<SingleSoundInfo>> _singleSoundsWhenTouched;
  IEffectActions _effectActionsWhenTouched;
  Option<std::string> _changeMainUnitId;
  Option<FollowData> _followData;
  std::vector<Handle<ParticleSystem>> _particleSystemsWhenTouched;
  float _addToTravelDistanceOnTouch = 0;
  float _spawnOneRandomlyInsideRotation = 0;
  AUTHORED_FIELDS(mayBeUnset(_spawnOnDestroy), _spawnOneRandomlyInside, _continuousSoundsWhenTouched,
                  _singleSoundsWhenTouched, _effectActionsWhenTouched, _changeMainUnitId, _followData,
                  _particleSystemsWhenTouched, _addToTravelDistanceOnTouch, _spawnOneRandomlyInsideRotation);

  Subject<Contact> _collided;
  Subject<Handle<SceneObject>> _onTrigger;
  Subject<Handle<Collider>> _onTriggerStay;
};

}  // namespace brisk::runner
