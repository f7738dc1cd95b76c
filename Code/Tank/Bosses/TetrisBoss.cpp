/*
 * Sends four-block shapes toward the tank on a timer, until a stock set by the run's level is used
 * up. Each update spawns at most one shape and then forgets the blocks that have ended. The count
 * of shapes spawned so far drives both the speed and the wait for the next. The boss is beaten
 * only when the stock is spent and no block is left, since the road can also be empty between two
 * shapes.
 */
#include "Code/Tank/Bosses/TetrisBoss.h"

#include <array>

#include "Code/Lib/Functional/Exts/Numbers.h"
#include "Code/Lib/Functional/Exts/RandomChoice.h"
#include "Code/Tank/Run/RunContext.h"

namespace brisk::tank {
namespace {

constexpr int firstShapes = 30;
constexpr int shapesPerLevel = 2;
constexpr float firstDelay = 3;
constexpr float firstInterval = 2;
constexpr float lastInterval = 0.7f;
constexpr float shapesToLastInterval = 20;
constexpr float speedPerLevel = 0.125f;
constexpr float shapesPerSpeedStep = 30;
constexpr float leastSeconds = 2.3f;
constexpr float mostSeconds = 4.7f;

/// Cells to the right, and toward the tank.
using Shape = std::array<Vector2, 4>;

constexpr Shape lyingI{{{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
constexpr Shape standingI{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}};
// It looks the same in every turn and so fills four entries of the table, while I, S and Z repeat
// their two turns. A change to the table must keep four entries for each kind, or the odds shift.
constexpr Shape square{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr Shape lyingS{{{1, 0}, {2, 0}, {0, 1}, {1, 1}}};
constexpr Shape standingS{{{0, 0}, {0, 1}, {1, 1}, {1, 2}}};
constexpr Shape lyingZ{{{0, 0}, {1, 0}, {1, 1}, {2, 1}}};
constexpr Shape standingZ{{{1, 0}, {0, 1}, {1, 1}, {0, 2}}};

// Four turns of each of the seven, which makes all equally likely.
// clang-format off
constexpr std::array shapes{
    lyingI, standingI, lyingI, standingI,
    square, square, square, square,
    Shape{{{0, 0}, {1, 0}, {2, 0}, {1, 1}}}, Shape{{{1, 0}, {0, 1}, {1, 1}, {1, 2}}},  // T
    Shape{{{1, 0}, {0, 1}, {1, 1}, {2, 1}}}, Shape{{{0, 0}, {0, 1}, {0, 2}, {1, 1}}},
    lyingS, standingS, lyingS, standingS,
    lyingZ, standingZ, lyingZ, standingZ,
    Shape{{{0, 0}, {0, 1}, {0, 2}, {1, 2}}}, Shape{{{0, 0}, {0, 1}, {1, 0}, {2, 0}}},  // L
    Shape{{{0, 0}, {1, 0}, {1, 1}, {1, 2}}}, Shape{{{0, 1}, {1, 1}, {2, 0}, {2, 1}}},
    Shape{{{1, 0}, {1, 1}, {1, 2}, {0, 2}}}, Shape{{{0, 0}, {0, 1}, {1, 1}, {2, 1}}},  // J
    Shape{{{0, 0}, {1, 0}, {0, 1}, {0, 2}}}, Shape{{{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
};
// clang-format on

}  // namespace

TetrisBoss::TetrisBoss(const Arena& arena)
    : _arena(arena),
      _shapesLeft(firstShapes + shapesPerLevel * arena.run.level()),
      _nextSpawnAt(arena.run.time + firstDelay) {}

void TetrisBoss::update() {
  if (_arena.run.time >= _nextSpawnAt && _shapesLeft > 0) spawnShape();
  dropEnded(_aliveBlocks);
}

void TetrisBoss::spawnShape() {
  const RunContext& run = _arena.run;
  const Shape shape = Exts::random(shapes);
  const auto spawned = static_cast<float>(_spawned);
  // At level 4, after 15 shapes, it is the camera's speed plus 0.5 for the level and 0.5 for the
  // shapes. Blocks keep the speed they were spawned with.
  const float speed =
      run.cameraSpeed() + speedPerLevel * static_cast<float>(run.level()) + spawned / shapesPerSpeedStep;
  // Counted from now, not from the time that was due, so a slow frame delays the rest and never
  // causes a burst. After 10 shapes the wait is halfway from 2 to 0.7, or 1.35 seconds.
  _nextSpawnAt = run.time + Exts::remap(spawned, 0, shapesToLastInterval, firstInterval, lastInterval);
  --_shapesLeft;
  ++_spawned;

  const Vector2 anchor(run.tankPosition().x, run.traveled() + run.rangeSee());
  for (const Vector2 cell : shape) {
    const float number = _arena.rollNumber(leastSeconds, mostSeconds);
    // A cell's second coordinate counts toward the tank, hence the minus. All four blocks share
    // one speed, which holds the shape together.
    _aliveBlocks.push_back(_arena.blocks.spawnBlock(anchor + Vector2(cell.x, -cell.y), number, {0, -speed}));
  }
}

}  // namespace brisk::tank
