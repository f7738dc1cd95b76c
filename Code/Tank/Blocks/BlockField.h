#pragma once

#include <memory>
#include <vector>

#include "Code/Lib/Kit/Collision/Physics2DInstance.h"
#include "Code/Tank/Blocks/SimpleBlock.h"

namespace brisk::tank {

struct RunContext;

using Block = std::shared_ptr<SimpleBlock::Init>;

void dropEnded(std::vector<Block>& blocks);

/// The blocks of the sub-level: it makes, moves and removes them, and pays for the damage that they take.
class BlockField {
 public:
  enum class Collider : bool { Later, Now };

  explicit BlockField(RunContext& run);

  /// Call it in every frame and state.
  void update(float deltaTime);

  /// Tells of a block to come. Colours and pay are measured against the strongest of the sub-level.
  void expectNumber(float number);
  Block spawnBlock(Vector2 position, float number, Vector2 moveVector = {}, Collider collider = Collider::Now);
  void damage(SimpleBlock::Init& block, float amount) const;
  /// Ends it at once, with its sound and without debris.
  void smash(SimpleBlock::Init& block) const;

  /// With those that ended since the frame before.
  const std::vector<Block>& all() const { return _blocks; }
  /// Null when there is none.
  SimpleBlock::Init* firstInBox(Vector2 center, Vector2 size) const;

  // These two visit a block once for each grid cell that it shares with the query.

  template <class Visit>
  void forEachInCircle(Vector2 center, float radius, Visit visit) const {
    _physics.circleCast(center, radius, [&](const IPhysics2DBoxColliderData& hit) {
      if (auto* block = hit.callbackParent().as<SimpleBlock::Init>()) visit(*block);
      return Option<bool>();
    });
  }

  template <class Visit>
  void forEachOnLine(Vector2 from, Vector2 to, Visit visit) const {
    _physics.lineCast(from, to, [&](const IPhysics2DBoxColliderData& hit) {
      if (auto* block = hit.callbackParent().as<SimpleBlock::Init>()) visit(*block);
      return true;
    });
  }

 private:
  void step(SimpleBlock::Init& block, float deltaTime) const;
  void move(const SimpleBlock::Init& block, float deltaTime) const;
  void scatterDebris(const SimpleBlock& block) const;
  void hideCoveredNumbers() const;

  RunContext& _run;
  Physics2DInstance _physics;
  std::vector<Block> _blocks;
  float _maxBlockNumber = 0;
};

}  // namespace brisk::tank
