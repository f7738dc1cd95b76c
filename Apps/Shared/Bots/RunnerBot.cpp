/*
 * Steers by a grid of what each stretch of road is worth, lane by lane. wantedShift rebuilds the
 * grid from the live obstacles at each call, sums it from far to near and answers how far to move.
 * The swipe and key loops both turn that answer into input and ask again after every frame, so a
 * wrong guess is soon corrected.
 */
#include "Apps/Shared/Bots/RunnerBot.h"

#include <algorithm>
#include <array>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Frame/GameController.h"
#include "Code/Frame/RoadCoordinates.h"
#include "Code/Runner/GenericGameInit.h"
#include "Code/Runner/Obstacles/GenericObstacle.h"
#include "Engine/Core/Screen.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/SceneObject.h"

namespace brisk::runner {
namespace {

// The bot sees the road ahead as a grid: a row for each unit of distance, and lanes from left to right.
constexpr int rowCount = 24;
constexpr int laneCount = 19;
constexpr float laneWidth = 0.5F;
constexpr float halfUnitWidth = 0.75F;
constexpr float halfUnitLength = 1.3F;
constexpr float safetyMargin = 0.45F;
constexpr float costOfLaneChange = 0.05F;
constexpr float worthOfJump = 60;

using Row = std::array<float, laneCount>;
using Grid = std::array<Row, rowCount>;

const GenericGame::Init& liveRun() { return dynamic_cast<GenericGame::Init&>(*GameController::instance()->mode()); }

// Lane 9 is the middle: lane 0 gives -4.5, lane 9 gives 0 and lane 18 gives 4.5.
float offsetOf(int lane) { return (static_cast<float>(lane) - (laneCount - 1) / 2.F) * laneWidth; }

float worthOf(const ObstacleData& data) {
  // An obstacle that stays after a hit counts ten times: -5 becomes -50. Currency counts a
  // quarter, so 20 is worth 5.
  const float health = data._addToHealthValue * (data._destroyOnHit ? 1.F : 10.F);
  return health + static_cast<float>(data._addToGainedSoftCurrency) / 4 +
         (data._addJumpBoostTime > 0 ? worthOfJump : 0);
}

void mark(Grid& grid, const ObstacleField::Spawned& spawned, const Run& run) {
  const auto box = spawned.obstacle->owner().component<BoxCollider>();
  if (!box) return;
  const auto place = RoadCoordinates::of(box->owner().position(), run.road);
  const float worth = worthOf(*spawned.data);
  // What hurts is made wider and what pays narrower, so the bot keeps clear of one and goes well
  // into the other. A box 2 wide reaches 1 + 0.75 + 0.45 = 2.2 if it hurts, and 1.3 if it pays.
  const float margin = worth < 0 ? safetyMargin : -safetyMargin;
  const float reachAcross = box->size().x / 2 + halfUnitWidth + margin;
  const float reachAlong = box->size().z / 2 + halfUnitLength + margin;
  for (int row = 0; row < rowCount; ++row) {
    if (std::abs(run.traveled() + static_cast<float>(row) - place.distance) > reachAlong) continue;
    for (int lane = 0; lane < laneCount; ++lane) {
      // The two offsets run in opposite directions, hence the sum: an obstacle at offset 2 lies on
      // the lane at -2.
      if (std::abs(offsetOf(lane) + place.offset) <= reachAcross) grid[row][lane] += worth;
    }
  }
}

struct Choice {
  int lane;
  float worth;
};

// Moves at most two lanes per row. The cost grows with the square, 0.05 for one lane and 0.2 for
// two, which favours gentle curves. Only a better worth replaces the first choice, so a tie stays
// in its lane.
Choice bestStep(const Row& next, int from) {
  Choice best{from, next[from]};
  for (int lane = std::max(from - 2, 0); lane <= std::min(from + 2, laneCount - 1); ++lane) {
    const float worth = next[lane] - costOfLaneChange * static_cast<float>((lane - from) * (lane - from));
    if (worth > best.worth) best = {lane, worth};
  }
  return best;
}

/// How far to the right of where it is the unit should be a moment from now, on the best way through the grid.
float wantedShift() {
  const GenericGame::Init& live = liveRun();
  Grid grid{};
  for (const auto& spawned : live.obstacles().spawned()) {
    if (spawned.obstacle) mark(grid, spawned, live.run());
  }
  // Goes from far to near, since each row needs the finished sums of the row beyond it. Afterwards
  // a cell of row 1 holds the worth of the best way from there on. Row 0 is left out because the
  // choice starts at row 1.
  for (int row = rowCount - 2; row > 0; --row) {
    for (int lane = 0; lane < laneCount; ++lane) grid[row][lane] += bestStep(grid[row + 1], lane).worth;
  }
  const float offset = live.horizontalOffset().value();
  // The nearest lane: an offset of 1.2 gives 5.7 / 0.5 = 11.4, so lane 11. The clamp keeps the
  // index inside the grid.
  const int lane = math::clamp(math::roundToInt((offset - offsetOf(0)) / laneWidth), 0, laneCount - 1);
  return offsetOf(bestStep(grid[2], bestStep(grid[1], lane).lane).lane) - offset;
}

void driveBySwipes(Playtest& game) {
  constexpr float mostUnitsPerFrame = 0.25F;
  const Vector2 rest = Playtest::at(0.5F, 0.85F);
  const float pixelsPerUnit = Screen::size().y / liveRun().run().game.sidewaysSpeed();
  while (game.isIn("Playing")) {
    Vector2 finger = rest;
    game.press(finger);
    // When the finger nears the edge of the screen it is lifted and put down in the middle again.
    // With rest.x at 270 that happens 243 pixels from the middle.
    while (game.isIn("Playing") && std::abs(finger.x - rest.x) < rest.x * 0.9F) {
      // Covers a third of the way per frame, which avoids overshooting: a shift of 0.6 moves 0.2
      // units, and one of 3 is held to 0.25.
      finger.x += math::clamp(wantedShift() / 3, -mostUnitsPerFrame, mostUnitsPerFrame) * pixelsPerUnit;
      game.move(finger);
    }
    game.release();
  }
}

void driveByKeys(Playtest& game) {
  while (game.isIn("Playing")) {
    const float shift = wantedShift();
    // Less than half a lane is not worth a key press.
    if (std::abs(shift) < laneWidth / 2) {
      game.wait();
      continue;
    }
    const Key key = shift < 0 ? Key::Left : Key::Right;
    // Held until no more than one lane is left in this direction. The product with the sign turns
    // negative when the wish changes sides, which lets go of the key too.
    game.key(key, true);
    while (game.isIn("Playing") && wantedShift() * math::sign(shift) > laneWidth) game.wait();
    game.key(key, false);
  }
}

void playOneRound(Playtest& game) {
  startLevel(game);
  drive(game, Controls::Swipe);
  game.tapWhenReady(game.isIn("Dead") ? "ToMenu" : "Continue");
  game.wait();
}

const Bot bot{"runner", playOneRound};

}  // namespace

void startLevel(Playtest& game) {
  // Lets a caller start a level without knowing whether one is running.
  if (game.isIn("Playing")) return;
  game.wait(Playtest::framesPerSecond / 2);
  game.tapWhenReady("Start");
  game.until("Playing");
}

void drive(Playtest& game, Controls controls) {
  if (controls == Controls::Swipe) {
    driveBySwipes(game);
  } else {
    driveByKeys(game);
  }
}

}  // namespace brisk::runner
