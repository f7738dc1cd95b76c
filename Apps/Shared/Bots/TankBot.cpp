/*
 * Steers the tank with the left and right keys. An Outlook is a snapshot of the blocks and gates
 * ahead; its bestLane weighs danger, gates and travel for a row of possible lanes. drive takes a
 * new snapshot every few turns and in between only compares the tank's offset with the chosen
 * lane, with at most one key held down.
 */
#include "Apps/Shared/Bots/TankBot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Frame/GameController.h"
#include "Code/Tank/Guns/GunTable.h"
#include "Code/Tank/TankGameInit.h"
#include "Code/Tank/Upgrades/UpgradeGate.h"

namespace brisk::tank {
namespace {

constexpr float horizonSeconds = 2.2f;
constexpr float laneStep = 0.125f;
/// How far apart the centres of the tank and a block must be, with a margin for the keys' coarse steps.
constexpr float clearance = 0.85f;
constexpr float aimTolerance = 0.3f;
constexpr float reactionSeconds = 0.3f;
constexpr float crashCost = 30;
constexpr float gateReach = 0.6f;
constexpr float gateRange = 9;
constexpr float closeEnough = 0.1f;
constexpr int framesPerLook = 4;

TankGame::Init& live() { return dynamic_cast<TankGame::Init&>(*GameController::instance()->mode()); }

// A block as it was when the snapshot was taken; dangerOf works out from its speed where it will
// be.
struct Threat {
  float x;
  float sidewaysSpeed;
  float hitPoints;
  /// Seconds until it is level with the tank's nose, and with its tail.
  float arrives;
  float passes;
};

struct Offer {
  float x;
  float worth;
};

/// What the road ahead looks like in one frame.
class Outlook {
 public:
  explicit Outlook(TankGame::Init& game) : _run(game.run()), _tank(_run.tankPosition().xz()), _dps(dpsAhead(_run)) {
    for (const Block& block : game.blocks().all()) {
      if (!block->hasEnded()) watch(*block);
    }
    // dangerOf adds up shooting time in this order, so the first to arrive has to come first.
    std::stable_sort(_threats.begin(), _threats.end(),
                     [](const Threat& a, const Threat& b) { return a.arrives < b.arrives; });
    const Vector2 ahead(_run.roadWidth(), gateRange);
    // The box's centre lies half its depth ahead, so it begins at the tank and ends 9 units
    // further on.
    _run.physics2D.aabbCast(_tank + Vector2(0, gateRange / 2), ahead, [this](const IPhysics2DBoxColliderData& hit) {
      if (const auto* gate = hit.callbackParent().as<UpgradeGate::Init>()) {
        _offers.push_back({hit.center().x, worthOf(gate->upgradeType)});
      }
      return Option<bool>();
    });
  }

  float bestLane() const {
    const float edge = _run.maxTankWidthDist() / 2 - RoadSteering::edgeMargin;
    // Stays the answer if the road is too narrow for any lane to be tried.
    float best = _tank.x;
    float leastCost = math::infinity;
    for (float lane = -edge; lane <= edge; lane += laneStep) {
      // The two small terms decide between lanes that are otherwise equal. A tank at 1 on an empty
      // road pays 0.03 for staying and 0.1 for going to the middle, so it stays.
      const float cost = dangerOf(lane) - worthAt(lane) + 0.1f * std::abs(lane - _tank.x) + 0.03f * std::abs(lane);
      if (cost >= leastCost) continue;
      leastCost = cost;
      best = lane;
    }
    return best;
  }

 private:
  /// Of the front barrels alone. The estimate flatters the guns that explode.
  static float dpsAhead(const RunContext& run) {
    const UpgradeLevels front{.frontShooterCount = run.levels.frontShooterCount, .gunType = run.levels.gunType};
    // A range of 1 halves the estimate.
    return run.firepower().dps(front, 0, 0, 0) / (1 + gunOf(front.gunType).explosionRange);
  }

  void watch(const SimpleBlock::Init& block) {
    const float closing = _run.cameraSpeed() - block.moveVector.y;
    const float gap = block.position().y - _tank.y;
    // A block that does not come closer can never be hit, and leaving it out also avoids a
    // division by zero. At a closing speed of 6, blocks more than 13.2 ahead are left for a later
    // look.
    if (closing <= 0 || gap < -1 || gap > horizonSeconds * closing) return;
    // The nose is 0.75 ahead of the tank's position and the tail 1 behind. A gap of 6.75 closing
    // at 6 arrives after 1 second and has passed after about 1.29.
    _threats.push_back({block.position().x, block.moveVector.x, block.numberRx.value(),
                        std::max(0.f, gap - 0.75f) / closing, (gap + 1) / closing});
  }

  float worthOf(UpgradeType type) const {
    using enum UpgradeType;
    // Gates that change the gun count as a loss. The order of the tests matters: extra health is
    // worth 4 before its level is ever looked at.
    if (gunGivenBy(type)) return type == GunType_Ultrasound || type == GunType_Grenades ? -4.f : -1.f;
    if (type == ExtraHealth) return 4;
    if (_run.levels.howManyUpgradesWereDonePercentage(type, {}) >= 1) return -3;
    return type == FrontShooters || type == Shield || type == Drill ? 3.f : 1.f;
  }

  float worthAt(float lane) const {
    const auto offer = std::find_if(_offers.begin(), _offers.end(),
                                    [=](const Offer& each) { return std::abs(each.x - lane) < gateReach; });
    // Missing the gates is worth less than the worst gate, at -4. With no gate in range every lane
    // gets the same -5, which changes nothing.
    return offer == _offers.end() ? -5 : offer->worth;
  }

  /// A block in the way is harmless if it can be shot in time; the sooner the others come, the worse.
  float dangerOf(float lane) const {
    const float speed = _run.backing._sidewaysSpeed;
    // The time until the gun can begin on this lane's blocks: 2 units at speed 5 take 0.4 seconds,
    // plus 0.3 to react.
    float busyUntil = std::abs(lane - _tank.x) / speed + reactionSeconds;
    float danger = 0;
    for (const Threat& threat : _threats) {
      // The sideways distance from tank to block at a given time, with the tank moving towards the
      // lane and stopping there.
      const auto gapAt = [&](float time) {
        return threat.x + threat.sidewaysSpeed * time - math::moveTowards(_tank.x, lane, speed * time);
      };
      const float first = gapAt(threat.arrives);
      const float last = gapAt(threat.passes);
      // Harmless only if the block is on the same side at both moments and far enough off.
      // Distances of -1 and 1 are wide, yet the block crosses the tank in between.
      if (first * last > 0 && std::min(std::abs(first), std::abs(last)) >= clearance) continue;
      const bool isInSights = std::abs(first) < aimTolerance;
      // Blocks are shot one after another, so each delays the next: 20 hit points at 40 a second
      // add half a second.
      if (isInSights) busyUntil += threat.hitPoints / _dps;
      // The last argument is 0 when the shooting ends half a second before the block arrives, and
      // 1 when it ends half a second after. A block outside the sights gets the full risk.
      const float risk = isInSights ? math::smoothStep(0.02f, 1, busyUntil - threat.arrives + 0.5f) : 1;
      // Falls with the square of the time left: at full risk, 0.5 seconds cost 30 and 1.5 seconds
      // 7.5. The added half keeps a block that is already level from dividing by zero.
      danger += crashCost * risk / ((threat.arrives + 0.5f) * (threat.arrives + 0.5f));
    }
    return danger;
  }

  // A reference to the live run, so an Outlook must not be kept beyond it; drive uses each one at
  // once.
  const RunContext& _run;
  Vector2 _tank;
  float _dps;
  std::vector<Threat> _threats;
  std::vector<Offer> _offers;
};

void playOneRound(Playtest& game) {
  startLevel(game);
  drive(game);
  game.tapWhenReady(game.isIn("Dead") ? "ToMenu" : "Continue");
  game.wait();
}

const Bot bot{"tank", playOneRound};

}  // namespace

void startLevel(Playtest& game, const char* button) {
  if (game.isIn("Playing")) return;
  game.tapWhenReady(button);
  game.wait();
  // The wheel does not come up every time; it is left without a spin.
  if (game.isIn("SpinWheel")) game.tapWhenReady("Continue");
  game.until("Playing");
}

void drive(Playtest& game, int frames) {
  const int start = game.frames();
  Option<Key> held;
  float lane = 0;
  for (int turn = 0; game.isIn("Playing") && game.frames() - start < frames; ++turn) {
    if (turn % framesPerLook == 0) lane = Outlook(live()).bestLane();
    const float shift = lane - live().horizontalOffset().value();
    // Empty when the tank is within 0.1 of the lane, so it does not sway between two keys.
    const Option<Key> wanted = Some::opt(std::abs(shift) > closeEnough, shift < 0 ? Key::Left : Key::Right);
    if (wanted == held) {
      game.wait();
    } else if (held) {
      // Only lets go in this turn; the opposite key follows in the next. Changing direction thus
      // takes two turns, and both keys are never down together.
      game.key(*std::exchange(held, None), false);
    } else {
      held = wanted;
      game.key(*held, true);
    }
  }
  // The loop can end with a key down, which would otherwise stay down on the next screen.
  if (held) game.key(*held, false);
}

}  // namespace brisk::tank
