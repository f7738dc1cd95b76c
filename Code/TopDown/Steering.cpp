/*
 * Turns stick and keyboard input into the hero's movement. The position is not stored here: x is
 * the horizontal offset and y the distance travelled, so reads and writes go through those two
 * shared values. `update` tells the unit its velocity, then slides the wanted step round obstacles
 * before writing it back.
 */
#include "Code/TopDown/Steering.h"

#include "Code/TopDown/Run.h"
#include "Code/TopDown/Units/Arena.h"
#include "Code/TopDown/Units/Sliding.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Input.h"

namespace brisk::topdown {
namespace {

constexpr float speedSharePerUpgrade = 0.1F;
constexpr float leastSpeed = 0.001F;

}  // namespace

Vector2 Steering::position() const { return {_horizontalOffset.value(), _run.dfg().traveledRx.value()}; }

void Steering::update(TopDownGameMainUnit::Init& unit, Vector2 stick) const {
  const Arena& arena = unit.arena();
  // Normalizing drops how far the stick is tilted: (0.3, 0) becomes (1, 0), which is full speed.
  const Vector2 direction = (stick + Vector2(Input::axis("Horizontal"), Input::axis("Vertical"))).normalized();
  const float boost =
      factorOf(arena.upgradesApplied.value(), UpgradeTypeState::MoveSpeedIncrease, speedSharePerUpgrade);
  const Vector2 velocity = direction * (unit.backing()->moveSpeed() * boost);
  // Comes before the early return, so that the unit also learns when it stands still.
  unit.update(velocity);
  const bool movesAcross = std::abs(velocity.x) > leastSpeed;
  const bool movesAlong = std::abs(velocity.y) > leastSpeed;
  if (!movesAcross && !movesAlong) return;

  // Set only for real movement, as the move hint takes any change of this time for a move.
  _lastTimeScreenWasTouchedRx.set(Clock::time());
  const Vector2 from = position();
  const Vector2 wanted = from + velocity * Clock::deltaTime();
  const Vector2 to = slideRoundCorners(arena, unit, from, wanted);
  // An axis that the stick leaves alone still moves when a grazed corner turns the hero aside.
  setPosition({movesAcross || to.x != wanted.x ? to.x : from.x, movesAlong || to.y != wanted.y ? to.y : from.y});
}

void Steering::place(const Fighter& unit, Vector2 position) const {
  setPosition(position);
  unit.setPosition(position);
}

void Steering::setPosition(Vector2 position) const {
  _horizontalOffset.set(position.x);
  // The distance can only be added to, so the difference is passed: going from 10 to 12 adds 2,
  // and walking back adds a negative amount.
  _run.dfg().addToDistanceTraveled(position.y - _run.dfg().traveledRx.value());
}

}  // namespace brisk::topdown
