/*
 * Splits the road beyond a level into bronze, silver and gold stretches, laid end to end from the
 * map's length. The reward and the drawn lines come from the same distances, so a zone's line
 * begins where its reward does. Both endings are registered here as kinds of the interface.
 */
#include "Code/Runner/IGenericGameEnding.h"

#include "Code/Frame/RoadPoints.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Effects/Line.h"

namespace brisk::runner {
namespace {

constexpr float lineHeight = 0.005F;
/// The gold line goes on this far, so that the unit never sees its end.
constexpr float goldOverrun = 15;

// Beyond the level the road is straight, so two points are enough.
void drawZone(Handle<Line> lineTemplate, const RoadPoints& road, float from, float to, Handle<SceneObject> roadTr) {
  const auto start = road.getPositionOnRoadLine(from, 0);
  if (!start) return;
  const Handle<Line> line = instantiate(lineTemplate, roadTr);
  line->owner().setLocalPosition(Exts::withY(start->point, 0));
  line->owner().setLocalRotation(Quaternion::lookRotation(Exts::withY(start->direction, 0)));
  // These points are local to the line, with z along the road, so they only fit once the object
  // has been placed and turned as above.
  line->setPositions({{0, lineHeight, 0}, {0, lineHeight, to - from}});
}

}  // namespace

using ThreeTierRewards = IGenericGameEnding::ThreeTierRewards;

REGISTER_KIND(IGenericGameEnding, IGenericGameEnding::Nothing);
REGISTER_KIND(IGenericGameEnding, ThreeTierRewards);

bool ThreeTierRewards::reachesGold(float traveled, float mapLength) const {
  return traveled >= mapLength + _distanceBronze + _distanceSilver;
}

// A unit that stops before the map's length still gets bronze. With a map of 100 and zones of 10
// and 20, 109 gives bronze, 110 silver and 130 gold.
const RewardsSet& ThreeTierRewards::rewardsAt(float traveled, float mapLength) const {
  if (reachesGold(traveled, mapLength)) return _goldRewards;
  return traveled < mapLength + _distanceBronze ? _bronzeRewards : _silverRewards;
}

void ThreeTierRewards::drawZones(const RoadPoints& road, float mapLength, Handle<SceneObject> roadTr) const {
  const float silverStart = mapLength + _distanceBronze;
  const float goldStart = silverStart + _distanceSilver;
  drawZone(_lineRendererBronze, road, mapLength, silverStart, roadTr);
  drawZone(_lineRendererSilver, road, silverStart, goldStart, roadTr);
  drawZone(_lineRendererGold, road, goldStart, goldStart + _distanceGold + goldOverrun, roadTr);
}

}  // namespace brisk::runner
