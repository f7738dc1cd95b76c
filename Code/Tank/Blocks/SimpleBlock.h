#pragma once

#include <string>

#include "Code/Lib/Kit/Collision/CallbackParent.h"
#include "Code/Lib/Reactive/Ref.h"
#include "Code/Lib/Reactive/RxRef.h"
#include "Engine/Core/Gradient.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Scene/Component.h"

namespace brisk {
class Animator;
class MeshRenderer;
class Physics2DBoxCollider;
class Physics2DInstance;
class WorldText;
}  // namespace brisk

namespace brisk::tank {

/// A block that shows its hit points as a number and a colour.
class SimpleBlock final : public Component {
 public:
  /// A block in play, as collision queries find it. It must outlive its tracker's disposal.
  class Init final : public ColliderOwner {
   public:
    /// `number` is rounded up. `maxNumber` gets the gradient's last colour.
    Init(Handle<SimpleBlock> block, float number, float maxNumber, IDisposableTracker blockTracker);

    /// Until this is called, everything passes through the block.
    void registerCollider(const Physics2DInstance& physics);
    /// On the ground.
    Vector2 position() const;
    /// The scene object still lasts, and can be hit, to the end of the frame.
    bool hasEnded() const { return _hasEnded; }

    const Handle<SimpleBlock> backing;
    /// Disposing it destroys the block.
    const IDisposableTracker tracker;
    /// The hit points left.
    const RxRef<float> numberRx;
    /// Units a second across and along the road.
    Vector2 moveVector;

   private:
    void show(int number, float maxNumber);

    int _lastShown;
    bool _hasEnded = false;
  };

  Handle<Physics2DBoxCollider> collider() const { return _collider; }
  /// Hidden while a nearer block covers it.
  Handle<WorldText> number() const { return _text; }
  /// Spawns the debris, if the block has any.
  Option<Handle<SceneObject>> beforeDestroy() const;

 private:
  Handle<WorldText> _text;
  Handle<Animator> _animator;
  std::string _triggerNameOnHit;
  Gradient _colorGradient;
  Handle<MeshRenderer> _meshRenderer;
  Option<Handle<SceneObject>> _spawnOnDestroy;
  Handle<Physics2DBoxCollider> _collider;
  AUTHORED_FIELDS(_text, _animator, _triggerNameOnHit, _colorGradient, _meshRenderer, _spawnOnDestroy, _collider);
};

}  // namespace brisk::tank
