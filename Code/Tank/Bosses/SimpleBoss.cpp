/*
 * Builds a block formation far up the road, makes it keep pace with the tank once near, and lets
 * it go block by block. Two lists share the blocks: the held ones still take part in the sweep,
 * while the alive ones decide when the boss is beaten. Each update first clears ended blocks from
 * both, so the later steps touch none of them.
 */
#include "Code/Tank/Bosses/SimpleBoss.h"

#include <algorithm>
#include <cstdlib>

#include "Code/Tank/Run/RunContext.h"

namespace brisk::tank {
namespace {

constexpr int leftColumn = -2;
constexpr int rightColumn = 1;
constexpr int rows = 8;
constexpr float leastSeconds = 1.7f;
constexpr float mostSeconds = 3.5f;
constexpr Vector2 firstDrift{0.5f, 0};

constexpr float turnMargin = 0.75f;
constexpr float topSweepSpeed = 14;
constexpr float slowdownPerBlock = 4.f / 24;

constexpr float shortestPause = 0.6f;
constexpr float pauseStep = 0.2f;
constexpr std::size_t pauseSteps = 5;

}  // namespace

SimpleBoss::SimpleBoss(const Arena& arena) : _run(arena.run), _lastBlockWasLetGoAt(arena.run.time) {
  const float farRow = _run.backing.bossThreshold() + 2 * _run.rangeSee();
  std::vector<std::pair<float, Block>> byNumber;
  for (int x = leftColumn; x <= rightColumn; ++x) {
    for (int row = rows - 1; row >= 0; --row) {
      // Outer columns and rows nearer the tank get more seconds. Column -2 in row 7 has 4 + 7 = 11
      // extra, so its number is rolled from 12.7 to 14.5 seconds.
      const auto extraSeconds = static_cast<float>(2 * std::abs(x) + row);
      const float number = arena.rollNumber(extraSeconds + leastSeconds, extraSeconds + mostSeconds);
      const Vector2 position(static_cast<float>(x), farRow - static_cast<float>(row));
      byNumber.emplace_back(number, _aliveBlocks.emplace_back(arena.blocks.spawnBlock(position, number, firstDrift)));
    }
  }
  std::stable_sort(byNumber.begin(), byNumber.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [number, block] : byNumber) _held.push_back(block);
}

void SimpleBoss::update() {
  dropEnded(_aliveBlocks);
  dropEnded(_held);
  if (_goingDown && _run.traveled() > _run.backing.bossThreshold() + _run.rangeSee() + _run.rangeSee() / 3) {
    _goingDown = false;
    // Moving up the road at the camera's speed keeps the held blocks at a fixed distance ahead.
    for (const Block& block : _held) block->moveVector.y = _run.cameraSpeed();
  }
  sweep();
  if (!_goingDown && !_held.empty()) letGoWhenDue();
}

void SimpleBoss::sweep() {
  const float limit = _run.maxTankWidthDist() - turnMargin;
  const auto isAtTheTurn = [&](const Block& block) {
    // Tests only the side it is heading for; otherwise blocks still past the limit just after a
    // turn would turn it back at once.
    return _goingLeft ? block->position().x < -limit : block->position().x > limit;
  };
  if (std::none_of(_held.begin(), _held.end(), isAtTheTurn)) return;
  _goingLeft = !_goingLeft;
  // Fewer blocks sweep faster: about 8.7 with all 32 alive, and 13.8 with one.
  const float speed = topSweepSpeed - slowdownPerBlock * static_cast<float>(_aliveBlocks.size());
  for (const Block& block : _held) block->moveVector.x = _goingLeft ? -speed : speed;
}

void SimpleBoss::letGoWhenDue() {
  // The pause varies with the number held: 1 second at 32, 0.6 at 30 and 1.4 at 29.
  const float pause = shortestPause + pauseStep * static_cast<float>(_held.size() % pauseSteps);
  if (_run.time - _lastBlockWasLetGoAt <= pause) return;
  _held.front()->moveVector = {};
  _held.erase(_held.begin());
  _lastBlockWasLetGoAt = _run.time;
}

}  // namespace brisk::tank
