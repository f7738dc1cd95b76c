#pragma once

#include <string>
#include <vector>

#include "Code/Frame/GameController.h"
#include "Code/TopDown/Levels/TopDownGameLevel.h"
#include "Code/TopDown/TopDownGameInit.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk::topdown {

using Rows = std::vector<std::string>;

/// The real game, with rooms that the test draws. Besides the usual characters, "x" is the enemy of `defineEnemy`.
class RoomTest : public EngineTest {
 protected:
  RoomTest() {
    Content::open(Content::defaultFolder());
    defineEnemy("Hugger: {_moveSpeed: 0}");
  }

  /// The upgrade window logs its offers as errors.
  void TearDown() override { EXPECT_THAT(takeErrors(), testing::Each(testing::StartsWith("should be: "))); }

  /// It has 50 health.
  static void defineEnemy(const std::string& behaviour) {
    Content::define("Test/Enemy",
                    "{use: TopDown/Enemies/Enemy, with: {id: x, model: TopDown/Models/Enemies/Slime, "
                    "color: \"#ffffff\", factor: 0.5, idle: {duration: 1, tracks: [grow: 0]}, behaviour: {" +
                        behaviour + "}}}");
  }

  /// The fields of a `Shooter`.
  static std::string gun(const std::string& fields) {
    return "_projectileTemplate: TopDown/Projectiles/Arrow, " + fields;
  }

  /// It has 150 health, and a shot deals 10 for each second of its interval.
  static void defineHero(const std::string& gunFields) {
    Content::define("TopDown/Heroes/Robin",
                    "{use: TopDown/Heroes/Hero, with: {id: robin, name: topDown.hero.robin, "
                    "model: TopDown/Models/Heroes/Robin, weapon: TopDown/Models/Heroes/Bow, main: \"#ffffff\", "
                    "trim: \"#ffffff\", factor: 0.3, health: 150, price: 1, gun: {" +
                        gun(gunFields) + "}}}");
  }
  static void defineUnarmedHero() { defineHero("_attackInterval: 1000"); }

  static std::string roomYaml(const Rows& rows) {
    std::string yaml =
        "use: TopDown/Rooms/Meadow/Room\n_id: test\n"
        "legend: {x: {_template: TopDown/Tiles/Grass, _enemyUnitEntry: Test/Enemy}, _: {}}\nrows:\n";
    for (const std::string& row : rows) yaml += "  - \"" + row + "\"\n";
    return yaml;
  }

  Handle<TopDownGameLevel> room(const Rows& rows) { return define<TopDownGameLevel>(roomYaml(rows)); }

  /// Starts a run through two such rooms, and plays its first frame.
  static void play(const Rows& rows) {
    Content::define("Test/Room", roomYaml(rows));
    Content::define("TopDown/World",
                    "{asset: TopDownGameWorld, _healthBase: 100, _healthPerSubLevel: 20, "
                    "_levelPlacements: [_levels: [Test/Room], _levels: [Test/Room]]}");
    Content::loadScene("TopDown/Scene");
    runFrames();
  }

  static TopDownGameData::Init& live() {
    return dynamic_cast<TopDownGameData::Init&>(*GameController::instance()->mode());
  }
  static TopDownGameMainUnit::Init& hero() { return live().mainUnit(); }
  static ReadOnlyList<Fighter*> enemies() { return live().arena().allAliveEnemiesInLevel.value(); }
  static const std::vector<Projectile>& shots() { return live().arena().projectiles.inFlight(); }
  static std::string state() { return live().currentState().toString(); }

  static void upgrade(UpgradeTypeState which, int count) {
    const auto counts = live().arena().upgradesApplied;
    counts.set(counts.value().setItem_(which, count));
  }
};

}  // namespace brisk::topdown
