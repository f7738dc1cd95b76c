#pragma once

#include <vector>

#include "Code/Economy/IMainUnitData.h"
#include "Code/Frame/UpgradeType.h"
#include "Code/Lib/Kit/FloatRangeEffects.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Core/Color.h"

namespace brisk {
class Animator;
class DebugCanvas;
class ParticleSystem;
class RigidBody;
class VornetManagerV2;
}  // namespace brisk

namespace brisk::runner {

/// A vehicle that the player owns and runs with.
class GenericMainUnit final : public IMainUnitDataOf<UpgradeType> {
 public:
  /// Drives its rush particles, and its animator's flags "steersLeft", "steersRight", "airborne" and "wrecked".
  struct Motion {
    /// Units a second to the right.
    float sidewaysSpeed = 0;
    bool isAirborne = false;
    bool isBoosted = false;
    bool isWrecked = false;
  };

  Color damageColor() const { return _damageColor; }
  Handle<RigidBody> rigidbody() const { return _rigidbody; }
  Option<Handle<VornetManagerV2>> maybeChooseTween() const { return Some::opt(_maybeChooseTween); }
  ReadOnlyList<UpgradeType> upgradesToGiveOnStart() const override { return {}; }
  Bounds modelBounds() const;
  Vector3 modelSize() const;

  /// Call it in every frame, with the health from 0 to 1.
  void update(float healthPercentage, float traveled);
  void setIdleAnimPlaying(bool playing) const;
  void showMotion(const Motion& motion) const;
  /// Sets its animator's trigger "gotHit".
  void showHit() const;

  /// For tools: starts each height effect with the model's top at the pivot.
  void editorApplySizes();
  void drawDebugShapes(DebugCanvas& canvas) const;

  void onStarted() override;

 private:
  void setupTrail(Handle<TrailItem> trail) override;
  Vector3 getSetupTrailOffset(Vector3 position) const override;
  void fit(Trail& trail) const;
  void check(ContentCheck& check) const;

  FloatRangeEffects _healthPercentageEffects;
  Handle<SceneObject> _baseTransform;
  Handle<RigidBody> _rigidbody;
  Color _damageColor = Color::white();
  /// Switched on once the run is under way.
  std::vector<Handle<SceneObject>> _enabledOnStart;
  Handle<VornetManagerV2> _maybeChooseTween;
  Handle<VornetManagerV2> _maybeIdleTween;
  Handle<Animator> _maybeAnimator;
  /// Loops through a jump or a boost. The pad's own particles would end with its one touch.
  Handle<ParticleSystem> _maybeRushParticles;
  AUTHORED_FIELDS_AFTER(IMainUnitData, _healthPercentageEffects, mayBeUnset(_baseTransform), _rigidbody, _damageColor,
                        _enabledOnStart, mayBeUnset(_maybeChooseTween), mayBeUnset(_maybeIdleTween),
                        mayBeUnset(_maybeAnimator), mayBeUnset(_maybeRushParticles));

  float _lastHealthPercentage = -1;
};

}  // namespace brisk::runner
