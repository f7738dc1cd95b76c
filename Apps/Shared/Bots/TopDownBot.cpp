/*
 * Plays the top-down game through a `Playtest`, with one finger on a joystick and taps on buttons.
 * `playRun` alternates between `playRooms` and `chooseUpgrade` for as long as the upgrade window
 * follows a room, and `playOneRound` wraps it with the taps before and after. While a room is
 * played, each pass reads the arena anew through `live()`, gets a heading from `wantedDirection`
 * and moves the stick to match. A zero heading means standing still.
 */
#include "Apps/Shared/Bots/TopDownBot.h"

#include <array>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Frame/GameController.h"
#include "Code/Lib/Functional/Exts/Geometry.h"
#include "Code/TopDown/Levels/LevelSurvey.h"
#include "Code/TopDown/TopDownGameInit.h"
#include "Code/TopDown/Units/Targeting.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Image.h"

namespace brisk::topdown {
namespace {

/// In pixels.
constexpr float stickTravel = 50;
/// From further away, a pair of arrows passes on both sides of its target.
constexpr float firingRange = 9;
// How far ahead along its direction a shot is checked, and how near to the hero that stretch must
// come to count as a hit.
constexpr float dodgeLookAhead = 2.2F;
constexpr float dodgeMargin = 0.45F;
constexpr int beginnersReactionFrames = 60;

/// The best first.
constexpr std::array favourites{UpgradeType::ExtraFrontProjectile, UpgradeType::Heal,
                                UpgradeType::ExtraDamageIncrease,  UpgradeType::ExtraFireRate,
                                UpgradeType::ExtraMaxHealth,       UpgradeType::FasterProjectiles};

// The cast to a reference throws `std::bad_cast` in any other game mode, so call this only while
// the top-down game runs.
const TopDownGameData::Init& live() {
  return dynamic_cast<TopDownGameData::Init&>(*GameController::instance()->mode());
}

// Aims at the centre of the path's first cell, or straight at `goal` when the path is empty. The
// length varies, so the caller normalizes it.
Vector2 wayTo(const Arena& arena, Vector2 from, Vector2 goal) {
  TopDownGameLevel::Path path;
  arena.level->pathfind(grid::cellOf(from), grid::cellOf(goal), path, false);
  return (path.empty() ? goal : grid::centerOf(path.front())) - from;
}

/// A step aside from the first shot that is about to hit.
Option<Vector2> dodge(const Arena& arena, const LevelSurvey& survey, Vector2 at) {
  for (const Projectile& shot : arena.projectiles.inFlight()) {
    if (shot.volley().kind != Volley::Kind::ByEnemy) continue;
    const Vector2 ahead = shot.position() + shot.direction() * dodgeLookAhead;
    if (Exts::minDistancePointToLineSegment(at, shot.position(), ahead) > dodgeMargin) continue;
    // The sign of the cross product tells on which side of the shot's line the hero stands, and so
    // picks the side to step to.
    const Vector2 aside = shot.direction().perpendicular() * math::sign(cross(shot.direction(), at - shot.position()));
    // When that step is out of reach, a later shot may still yield one.
    if (survey.canReach(grid::cellOf(at + aside))) return Some::a(aside);
  }
  return None;
}

/// Whether the hero hits its target from `stand`. A clear line is wanted also for shots that would cross walls.
bool canHitFrom(const Arena& arena, Vector2 stand) {
  // The target is chosen anew for each stand. There must be an enemy, as the result is
  // dereferenced at once.
  const Vector2 target = aimedEnemy(arena, stand, false)->position();
  return distance(stand, target) < firingRange &&
         arena.level->hasLineOfFire(stand, target, TopDownGameLevel::shotRadius);
}

/// Zero to stand and shoot.
Vector2 wantedDirection(Skill skill) {
  const Arena& arena = live().arena();
  const Vector2 at = live().steering().position();
  if (!aimedEnemy(arena, at, true)) {
    // Without an enemy in aim, it stands while XP orbs remain and only then heads for the first
    // gate.
    return arena.xpOrbs.count() > 0 ? Vector2() : wayTo(arena, at, live().subLevels().room()->gatePositions().front());
  }
  const LevelSurvey survey(*arena.level, at);
  if (const auto aside = dodge(arena, survey, at); aside && skill == Skill::Practised) return *aside;
  if (canHitFrom(arena, at)) return {};
  // Takes the first cell in the survey's order that allows a hit, not the nearest by measure.
  for (const Vector2Int cell : survey.reachableCells()) {
    if (canHitFrom(arena, grid::centerOf(cell))) return wayTo(arena, at, grid::centerOf(cell));
  }
  return {};
}

/// The name of the reel that has stopped on `upgrade`.
Option<std::string> reelShowing(UpgradeType upgrade) {
  const Handle<Sprite> icon = live().run().game.upgradesDatas()[upgrade].icon();
  for (const auto image : GameController::instance()->owner().componentsInChildren<Image>()) {
    if (image->sprite() != icon) continue;
    // Climbs from the icon to an ancestor called `Chosen`, whose parent is the reel. An icon
    // without such an ancestor is passed over.
    for (auto object = image->sceneObject(); object; object = object->parent()) {
      if (object->name() == "Chosen") return Some::a(object->parent()->name());
    }
  }
  return None;
}

void playOneRound(Playtest& game) {
  if (!game.isIn("Playing")) game.tapWhenReady("Start");
  game.until("Playing");
  playRun(game, Skill::Practised);
  game.tapWhenReady(game.isIn("Dead") ? "ToMenu" : "Continue");
  game.wait();
}

const Bot bot{"topdown", playOneRound};

}  // namespace

void playRooms(Playtest& game, Skill skill) {
  const Vector2 stickBase = Playtest::at(0.5F, 0.85F);
  game.wait();
  game.press(stickBase);
  // The limit is counted anew for each call, so it covers one stretch of play between upgrade
  // windows.
  const int deadline = game.frames() + Playtest::patience;
  while (game.isIn("Playing")) {
    if (game.frames() > deadline) throw StepFailure("The bot is stuck in " + live().arena().level->name());
    const Vector2 direction = wantedDirection(skill).normalized();
    // A heading of (1, 0) holds the finger 50 pixels right of the base; a zero one brings it back
    // to the base without lifting it.
    game.move(stickBase + direction * stickTravel);
    if (skill == Skill::Beginner && direction == Vector2()) game.wait(beginnersReactionFrames);
  }
  game.release();
}

void chooseUpgrade(Playtest& game, Skill skill) {
  game.until([&game] { return game.canTap("Reel3/Chosen"); }, "the reels to stop");
  if (skill == Skill::Beginner) return game.tap("Reel1/Chosen");
  Option<std::string> best;
  // An earlier favourite wins: with `ExtraFireRate` on Reel2 and `Heal` on Reel3, Reel3 is tapped.
  // Reel1 is the fallback when no favourite shows.
  for (const UpgradeType upgrade : favourites) best = best | reelShowing(upgrade);
  game.tap(best.getOrElse("Reel1") + "/Chosen");
}

void playRun(Playtest& game, Skill skill) {
  for (playRooms(game, skill); game.isIn("UpgradesWindow"); playRooms(game, skill)) chooseUpgrade(game, skill);
}

}  // namespace brisk::topdown
