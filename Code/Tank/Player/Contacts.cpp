/*
 * Turns what the tank's box touches in a frame into a ram, a sideways push or a gate's upgrade,
 * then lets the drill wear down the blocks ahead. The play state is asked again before drilling,
 * because a collision can end play. The front's position is stored last, so that collide still
 * compares with the previous frame's.
 */
#include "Code/Tank/Player/Contacts.h"

#include <array>

#include "Code/Lib/Kit/Collision/Physics2DBoxCollider.h"
#include "Code/Tank/Blocks/BlockField.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/Run/Endings.h"
#include "Code/Tank/Run/RunContext.h"
#include "Code/Tank/Upgrades/UpgradeGate.h"
#include "Code/Tank/Upgrades/Upgrades.h"

namespace brisk::tank {
namespace {

constexpr float halfBlock = 0.5f;
constexpr float scrapeClearance = 0.9f;
constexpr std::array drillReaches{0.f, 1.f, 1.25f, 1.5f};
constexpr float drillRadius = 0.3f;

}  // namespace

void Contacts::update() {
  const Vector2 tank = _run.tankPosition().xz();
  if (_run.isPlaying()) collide(tank);
  if (_run.isPlaying() && _run.levels.drillCount != DrillUpgradeType::Zero) drill(tank);
  // Kept up outside play too, so that play never resumes with a stale front.
  _frontZ = tank.y + Tank::frontReach;
}

void Contacts::collide(Vector2 tank) {
  _rammed.clear();
  bool scraped = false;
  const auto touch = [&](SimpleBlock::Init& block) {
    const Vector2 at = block.position();
    const float face = at.y - halfBlock;
    // With the tank at 10 its front is at 10.25; a block at 10.7 has its face at 10.2. If the
    // front was at 10.1 before, that is a ram; if it was at 10.22, the block came in from the side
    // and pushes the tank away.
    if (_frontZ < face && face <= tank.y + Tank::frontReach) {
      _rammed.push_back(&block);
    } else {
      _run.steering.horizontalOffset().set(tank.x < at.x ? at.x - scrapeClearance : at.x + scrapeClearance);
      scraped = true;
    }
  };
  const auto box = _run.tank.value()->collider();
  const auto gate = _run.physics2D.aabbCast(box->center(), box->size(), [&](const IPhysics2DBoxColliderData& hit) {
    if (auto* block = hit.callbackParent().as<SimpleBlock::Init>()) touch(*block);
    return Some::opt(hit.callbackParent().as<UpgradeGate::Init>());
  });

  if (gate) {
    _upgrades.upgrade((*gate)->upgradeType);
    const IDisposableTracker row = (*gate)->tracker;  // The gate goes with it.
    row.dispose();
  }
  // One scrape cancels the frame's ram, and several blocks rammed together cost a single hit.
  if (scraped || _rammed.empty()) return;
  _endings.wasDamaged();
  for (SimpleBlock::Init* block : _rammed) _blocks.smash(*block);
}

void Contacts::drill(Vector2 tank) const {
  const float damage = _run.firepower().drillDamage(_run.levels.drillCount);
  const Vector2 tip = tank + Vector2(0, drillReaches.at(static_cast<std::size_t>(_run.levels.drillCount)));
  _blocks.forEachInCircle(tip, drillRadius, [&](SimpleBlock::Init& block) {
    _blocks.damage(block, damage);
    Feedback::keepPlaying(_run.backing._drillHitSound, block.position());
  });
}

}  // namespace brisk::tank
