/*
 * Sets up the state that the parts of a run share, and ties objects on the road to the sub-level
 * in which they were made.
 */
#include "Code/Tank/Run/RunContext.h"

#include "Code/Lib/Functional/Exts/Hierarchy.h"
#include "Code/Lib/ReactiveScene/SceneObjectDisposeTracker.h"
#include "Code/Tank/Player/Tank.h"

namespace brisk::tank {
namespace {

constexpr float roadLength = 10000;
constexpr float bossZoneExtraWidth = 2;

}  // namespace

RunContext::RunContext(const TankSettings& settings, CommonGameInitData initData)
    : backing(settings),
      cgid(std::move(initData)),
      road({Vector2(0, 0), Vector2(0, roadLength)}),
      physics2D(mainTracker()),
      feedback(settings),
      steering({.camera = dfg().mainCamera, .sidewaysSpeed = settings._sidewaysSpeed}) {
  subLevel.subscribeWithSubTracker(mainTracker(),
                                   [this](int, const ITracker& untilNext) { untilNext.track(sublevelTracker); });
}

float RunContext::maxTankWidthDist() const {
  // The wider limit waits until the threshold lies `rangeSee` behind: with a threshold of 200 and
  // a range of 40, it applies from 240 traveled.
  return traveled() - rangeSee() < backing.bossThreshold() ? roadWidth() : roadWidth() + bossZoneExtraWidth;
}

Vector3 RunContext::tankPosition() const { return tank.value()->owner().position(); }

DisposableTracker RunContext::ownedBySubLevel(Handle<SceneObject> object) const {
  DisposableTracker tracker;
  asDisposableTracker(object).track(tracker);
  sublevelTracker.track(tracker);
  // Whichever ends first, the object or the sub-level, sets this off. Untracking keeps the
  // sub-level's tracker from gathering entries for objects that are long gone.
  tracker.track([object, tracker, owner = sublevelTracker] {
    Exts::destoySafe(object);
    owner.untrack(tracker);
  });
  return tracker;
}

}  // namespace brisk::tank
