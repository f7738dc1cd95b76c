/*
 * Records seen units and starts a level's effects and delayed actions.
 */
#include "Code/Merge/Level.h"

#include "Code/Economy/Currencies.h"
#include "Code/Lib/Kit/ParticlesController.h"
#include "Code/Lib/ReactiveScene/ASync.h"

namespace brisk::merge {

void Level::markSeen(Handle<MergeMainUnit> unit) const {
  // The check keeps an id from being stored twice, as units already seen are marked again at each
  // start.
  if (!hasSeen(unit)) appendId(seenUnits, unit->id());
}

void Level::play(const IEffectActions& feedback) const {
  if (!game.isAutomated()) feedback.invoke();
}

void Level::play(Handle<ParticleSystem> particles, Vector3 position) const {
  if (!game.isAutomated()) ParticlesController::instance().playOneTime(position, particles);
}

void Level::after(float seconds, rx::Action action) const {
  // The tracker holds the pending action.
  levelTracker.track(ASync::delayedAction(seconds, std::move(action)));
}

}  // namespace brisk::merge
