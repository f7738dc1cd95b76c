/*
 * Ties a block's hit points to its look: each change of `numberRx` is rounded up and passed to
 * `show`, which updates colour and text. The block's tracker ends that subscription and sets the
 * ended flag.
 */
#include "Code/Tank/Blocks/SimpleBlock.h"

#include <cmath>

#include "Code/Economy/GamesExts.h"
#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Code/Lib/Reactive/Reactive.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Text/WorldText.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::tank {

REGISTER_KIND(Component, SimpleBlock);

SimpleBlock::Init::Init(Handle<SimpleBlock> block, float number, float maxNumber, IDisposableTracker blockTracker)
    : backing(block),
      tracker(std::move(blockTracker)),
      numberRx(std::ceil(number)),
      _lastShown(math::ceilToInt(number)) {
  tracker.track([this] { _hasEnded = true; });
  numberRx.map([](float left) { return math::ceilToInt(left); }).subscribe(tracker, [this, maxNumber](int left) {
    show(left, maxNumber);
  });
}

void SimpleBlock::Init::registerCollider(const Physics2DInstance& physics) {
  // Registering itself as the owner lets BlockField's queries cast a hit back to this object.
  physics.registerCollider(backing->_collider->init(*this));
}

Vector2 SimpleBlock::Init::position() const { return backing->owner().position().xz(); }

void SimpleBlock::Init::show(int number, float maxNumber) {
  const SimpleBlock& block = *backing;
  block._meshRenderer->setColor(block._colorGradient.evaluate(static_cast<float>(number) / maxNumber));
  block._text->setText(GamesExts::toMinimalString(number, true));
  // Only a drop in the shown number plays the hit: from 5 to 4.5 it still shows 5. The first call
  // plays none, since `_lastShown` starts at the same number.
  if (number < _lastShown) block._animator->setTrigger(block._triggerNameOnHit);
  _lastShown = number;
}

Option<Handle<SceneObject>> SimpleBlock::beforeDestroy() const {
  return _spawnOnDestroy.map(
      [this](Handle<SceneObject> debris) { return instantiate(debris, owner().position(), Quaternion::identity()); });
}

}  // namespace brisk::tank
