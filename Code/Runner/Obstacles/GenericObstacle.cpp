/*
 * Dresses an obstacle when it appears, plays its effects when it is touched, and passes physics
 * events on to subscribers. It decides nothing about the run: whoever listens to the overlaps
 * chooses between the vanishing and the staying touch. The model's box, which also sizes the
 * collider, is measured afresh on each call.
 */
#include "Code/Runner/Obstacles/GenericObstacle.h"

#include "Code/Economy/PaintSlot.h"
#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Lib/Kit/ParticlesController.h"
#include "Code/Lib/Sounds/ContinuousSoundInfo.h"
#include "Code/Lib/Sounds/SingleSoundInfo.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Code/Runner/ModelBounds.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Effects/ParticleSystem.h"

namespace brisk::runner {
namespace {

void makeBystander(Handle<GenericMainUnit> unit, const AccessoryCatalogue& accessoryItems) {
  if (const auto paint = Exts::randomSafe(unit->paintSlots())) (*paint)->apply();
  if (const auto entry = Exts::randomSafe(accessoryItems)) {
    const Handle<AccessoryItem> accessory = entry->first;
    for (const EditorBoxType box : accessory->editorBoxTypes()) accessory->spawnThisInsideUnit(unit, box);
  }
  // This comes last, as the paint and the accessories need the unit. Without the component, the
  // model is no longer found as a `GenericMainUnit`, which is how overlaps recognise the player.
  unit->destroy();
}

}  // namespace

REGISTER_KIND(Component, GenericObstacle);

void GenericObstacle::init(const AccessoryCatalogue& accessoryItems) const {
  // An empty list gives no choice, and the obstacle then stays undecorated.
  const auto original = Exts::randomSafe(_spawnOneRandomlyInside);
  if (!original) return;
  const Handle<SceneObject> decoration = instantiate(*original, sceneObject());
  decoration->setLocalPosition(Vector3::zero());
  decoration->setLocalEulerAngles({0, _spawnOneRandomlyInsideRotation, 0});
  // Only the decoration's colliders are switched off, inactive ones too, so that touches depend on
  // the obstacle's own.
  for (const auto collider : decoration->componentsInChildren<Collider>(Inactive::Include)) collider->setEnabled(false);
  for (const auto unit : decoration->componentsInChildren<GenericMainUnit>()) makeBystander(unit, accessoryItems);
}

// Sounds and particles play once, at the unit and not under the obstacle, which is about to go.
void GenericObstacle::playVanishingTouch(Handle<SceneObject> unit) const {
  _effectActionsWhenTouched.invoke();
  for (const auto sound : _singleSoundsWhenTouched) sound->play(SoundPosition(unit));
  for (const auto particles : _particleSystemsWhenTouched) {
    ParticlesController::instance().playOneTime(unit->position(), particles);
  }
}

// This is called again on each step of a touch, so sounds and particles are kept going instead of
// being started anew. The effect actions, however, are invoked on every call.
void GenericObstacle::playStayingTouch(Handle<SceneObject> unit) const {
  _effectActionsWhenTouched.invoke();
  for (const auto sound : _continuousSoundsWhenTouched) sound->playOrUpdate(SoundPosition(unit));
  for (const auto particles : _particleSystemsWhenTouched)
    ParticlesController::instance().playOrUpdate(unit, particles);
}

Handle<SceneObject> GenericObstacle::beforeDestroy() const {
  if (!_spawnOnDestroy) return {};
  return instantiate(_spawnOnDestroy, owner().position(), Quaternion::identity());
}

// Zero without a mesh, in which case `editorApplySizes` shrinks the box collider to nothing.
Bounds GenericObstacle::modelBounds() const { return firstModelBounds(owner()); }

void GenericObstacle::editorApplySizes() const {
  const auto box = owner().componentInChildren<BoxCollider>();
  if (!box) return;
  box->setSize(modelSize());
  box->setCenter(modelBounds().center);
}

void GenericObstacle::onOverlapEnter(Handle<Collider> other) { _onTrigger.push(other->sceneObject()); }

}  // namespace brisk::runner
