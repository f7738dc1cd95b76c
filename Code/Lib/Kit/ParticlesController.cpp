/*
 * Plays copies of particle templates and reuses them when they end. The controller keeps one
 * `Entry` per template, which holds idle copies, one-time effects and continuous effects. A play
 * call takes an idle copy or instantiates one, places it and starts it. The update in each frame
 * moves copies that follow an object and returns ended ones to the pool, so nothing is recycled
 * without it.
 */
#include "Code/Lib/Kit/ParticlesController.h"

#include <algorithm>
#include <cmath>

#include "Code/Lib/Functional/Measures/Timestamp.h"
#include "Code/Lib/Kit/PersistentService.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Clock.h"
#include "Engine/Render/Effects/ParticleSystem.h"

namespace brisk {
namespace {

/// Effects stand a little nearer to the camera than what they decorate.
constexpr Vector3 pointOffset{0, 0, -0.001f};
constexpr Vector3 followOffset{0, 0, -0.01f};
// With the last call in frame 10, the effect survives the updates of frames 11 and 12 and is
// retired in frame 13.
constexpr int mostFramesWithoutRefresh = 2;

}  // namespace

ParticlesController& ParticlesController::instance() { return persistentService<ParticlesController>(); }

Handle<ParticleSystem> ParticlesController::playOneTime(const Position& position, Handle<ParticleSystem> original,
                                                        bool withChildren, Option<Vector3> spin,
                                                        Option<Color> colorToSet) {
  return getEntry(original).playOneTime(position, withChildren, spin, colorToSet);
}

void ParticlesController::playOrUpdate(const Position& position, Handle<ParticleSystem> original, bool withChildren) {
  getEntry(original).playOrUpdate(position, withChildren);
}

bool ParticlesController::update() {
  bool isAnyPlaying = false;
  // The entry's update stands first, because `||` would otherwise skip it once something was found
  // playing.
  for (auto& [original, entry] : _dict) isAnyPlaying = entry.update() || isAnyPlaying;
  return isAnyPlaying;
}

ParticlesController::Entry& ParticlesController::getEntry(Handle<ParticleSystem> original) {
  Entry* existing = _dict.get(original);
  return existing ? *existing : _dict.set(original, Entry(original));
}

std::string ParticlesController::now() { return Timestamp::now().toString(); }

// The returned copy belongs to the pool: after it ends, the same handle may show another effect.
Handle<ParticleSystem> ParticlesController::Entry::playOneTime(const Position& position, bool withChildren,
                                                               Option<Vector3> spin, Option<Color> colorToSet) {
  const Handle<ParticleSystem> copy = _playingSingleSystems.emplace_back(place(position)).copy;
  // Only x and y matter: a spin of (0, 1, 0) gives 90 degrees around z.
  if (spin) copy->owner().setLocalEulerAngles({0, 0, std::atan2(spin->y, spin->x) * math::radToDeg});
  if (colorToSet) {
    // Inactive children are coloured too, and `withChildren` has no influence on this.
    for (const auto system : copy->owner().componentsInChildren<ParticleSystem>(Inactive::Include)) {
      system->setStartColor(*colorToSet);
    }
  }
  copy->play(withChildren);
  return copy;
}

void ParticlesController::Entry::playOrUpdate(const Position& position, bool withChildren) {
  // The key must be equal to the earlier one: the same object, or exactly the same point. A point
  // that moves between calls therefore starts another copy each time.
  const auto running = std::find_if(_playingContSystems.begin(), _playingContSystems.end(),
                                    [&](const PlayingCont& each) { return each.key == position; });
  if (running != _playingContSystems.end()) {
    running->lastUpdateAt = Clock::frameCount();
    return;
  }
  // Reached only when nothing runs for this key. Placing on an object attaches a new follower,
  // which would cut off the running one.
  const Playing playing = place(position);
  playing.copy->play(withChildren);
  _playingContSystems.push_back({position, playing, Clock::frameCount()});
}

bool ParticlesController::Entry::update() {
  // The test does the work as well: it moves or retires each copy once, and erasing the retired
  // ones keeps them from entering the pool twice.
  std::erase_if(_playingSingleSystems, [this](const Playing& playing) { return !followOrRetire(playing, true); });
  std::erase_if(_playingContSystems, [this](const PlayingCont& each) {
    return !followOrRetire(each.playing, Clock::frameCount() - each.lastUpdateAt <= mostFramesWithoutRefresh);
  });
  return !_playingSingleSystems.empty() || !_playingContSystems.empty();
}

Handle<ParticleSystem> ParticlesController::Entry::getFreeSource(Vector3 position) {
  Handle<ParticleSystem> copy = _freeSystems.take();
  if (!copy) {
    // Only a new copy gets the template's rotation; a reused one keeps its own.
    copy = instantiate(_template, position, _template->owner().localRotation());
    copy->owner().keepAcrossLoads();
  }
  // Moved while a reused copy is still inactive, so it does not appear at its old place.
  copy->owner().setPosition(position);
  copy->owner().setActive(true);
  return copy;
}

ParticlesController::Entry::Playing ParticlesController::Entry::place(const Position& position) {
  const Option<FollowPair> followed = position.asRight().map(FollowPair::attachTo);
  return {getFreeSource(followed ? followed->position() : position.left() + pointOffset), followed};
}

bool ParticlesController::Entry::followOrRetire(const Playing& playing, bool isWanted) {
  // The copy may have been destroyed, so it is tested before it is asked whether it plays;
  // `retire` ignores such a handle.
  if (!isWanted || !playing.copy || !playing.copy->isPlaying() || hasLostTarget(playing.followed)) {
    _freeSystems.retire(playing.copy);
    return false;
  }
  if (playing.followed) playing.copy->owner().setPosition(playing.followed->position() + followOffset);
  return true;
}

}  // namespace brisk
