/*
 * Plays fights in small rooms drawn as text, where # is a wall, @ the hero and x an enemy, and
 * checks aiming, flight, damage and the enemies' attacks. Each test defines the fighters' settings
 * before it calls play, then lets the game run for a set time and reads health, positions and
 * shots. The times are chosen around the attack intervals, so changing an interval or a speed
 * means working out the waits again.
 */
#include "Tests/Code/TopDown/RoomFixture.h"

namespace brisk::topdown {
namespace {

class FightTest : public RoomTest {
 protected:
  /// The nearer enemy stands behind a pillar, the other one in the open. Answers the health of each after a while.
  static std::pair<float, float> hiddenAndOpenAfterVolleys() {
    // The hidden enemy is 3 columns away, the open one 3 columns and 2 rows, about 3.6. Enemies
    // are listed from the bottom row up, so the hidden one in the upper row is number 1.
    play({"#############", "#.@.#x......#", "#...........#", "#....x......#", "#############"});
    runSeconds(2.5F);
    return {enemies()[1]->healthLeft(), enemies()[0]->healthLeft()};
  }
};
using State = ICommonGameState;

const Rows duel{"#############", "#...........#", "#.@.....x...#", "#...........#", "#############"};
// The wall in column 5 runs from top to bottom, so nothing that stops at walls can get from one
// side to the other.
const Rows walledOff{"#############", "#....#......#", "#.@..#..x...#", "#....#......#", "#############"};

TEST_F(FightTest, AStandingHeroKillsAndTheEnemyStaysHidden) {
  defineHero("_attackInterval: 0.25, _projectileSpeed: 15");
  play(duel);
  // This reference is still read after the enemy has died and left the list of enemies.
  const Fighter& enemy = *enemies()[0];
  runSeconds(1.2F);
  EXPECT_LT(enemy.healthLeft(), 50);
  // Health has to stay a whole number while the enemy is being hit.
  EXPECT_EQ(enemy.healthLeft(), std::trunc(enemy.healthLeft()));
  EXPECT_TRUE(enemy.sceneObject()->findChild("Health")->active());

  runSeconds(5);
  EXPECT_TRUE(enemies().empty());
  EXPECT_FALSE(enemy.sceneObject()->findChild("Base")->active());
  EXPECT_FALSE(enemy.sceneObject()->findChild("Health")->active());
  EXPECT_EQ(live().experience().currentXp(), 150);
  EXPECT_EQ(state(), "UpgradesWindow-Level");
}

TEST_F(FightTest, AnEnemyOnTopOfTheHeroIsHit) {
  defineHero("_projectileSpeed: 15");
  play(duel);
  // With both at the same place there is no direction from one to the other to aim along.
  enemies()[0]->setPosition(hero().position());
  runSeconds(1.5F);
  EXPECT_NEAR(enemies()[0]->healthLeft(), 40, 1);
}

TEST_F(FightTest, UpgradesShapeTheVolleyAndShotsFaceTheirWay) {
  defineHero("_angleBetweenProjectiles: 30");
  play(duel);
  upgrade(UpgradeTypeState::ExtraFrontProjectile, 2);
  upgrade(UpgradeTypeState::ExtraBackArrow, 1);
  upgrade(UpgradeTypeState::ExtraFireRate, 2);
  upgrade(UpgradeTypeState::ExtraDamageIncrease, 1);
  upgrade(UpgradeTypeState::ExtraMaxHealth, 2);
  runSeconds(0.65F);

  ASSERT_EQ(shots().size(), 4U);
  // Two extra front shots make a fan of three, 30 degrees apart around the aim, and the back shot
  // comes last at 180.
  const std::array angles{-30.F, 0.F, 30.F, 180.F};
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const Projectile& shot = shots()[i];
    // The difference is taken around the circle, so that -180 and 180 count as the same heading.
    EXPECT_NEAR(math::deltaAngle(signedAngle(Vector2::right(), shot.direction()), angles[i]), 0, 0.1F);
    EXPECT_NEAR(distance(shot.sceneObject()->right().xz(), shot.direction()), 0, 0.001F);
    EXPECT_NEAR(shot.volley().damage, 12, 0.001F);
  }
  EXPECT_NEAR(hero().maxHealth(), 210, 0.001F);
  // The greater maximum does not heal: health stays at 150 while the maximum rises to 210.
  EXPECT_NEAR(hero().healthLeft(), 150, 0.001F);
}

TEST_F(FightTest, TheHeroAimsAtTheNearestEnemyThatAShotCanReach) {
  defineHero("_projectileSpeed: 15");
  // The nearer enemy keeps its full 50 behind the pillar, and the open one takes about 20.
  EXPECT_THAT(hiddenAndOpenAfterVolleys(), testing::Pair(50, testing::FloatNear(30, 1)));
}

TEST_F(FightTest, ShotsThatCrossWallsGoForTheNearestEnemy) {
  defineHero("_projectileSpeed: 15, _projectilesCanFly: true");
  EXPECT_THAT(hiddenAndOpenAfterVolleys(), testing::Pair(testing::FloatNear(30, 1), 50));
}

TEST_F(FightTest, ShotsLeaveEachWallThatTheyBounceOff) {
  defineHero("_attackInterval: 2, _projectileSpeed: 9, _projectileRicochetCount: 2");
  play(walledOff);
  // The wait ends just after the interval of 2 seconds, so the shot is caught on its first way
  // out.
  runSeconds(2.05F);
  std::vector<float> headings;
  for (int frame = 0; frame < 100 && !shots().empty(); ++frame, runFrames()) {
    const float heading = math::round(shots()[0].direction().x);
    // Only a change of heading is noted, so each stretch between walls gives one entry. Two
    // bounces give right, left, right, and the third wall ends the shot.
    if (headings.empty() || headings.back() != heading) headings.push_back(heading);
  }
  EXPECT_THAT(headings, testing::ElementsAre(1, -1, 1));
  EXPECT_TRUE(shots().empty());
  EXPECT_EQ(enemies()[0]->healthLeft(), 50);
}

TEST_F(FightTest, FlyingShotsHitBehindWallsAndEndAtTheBounds) {
  defineHero("_attackInterval: 3, _projectilesCanFly: true, _projectilesCount: 3, _angleBetweenProjectiles: 40");
  play(walledOff);
  runSeconds(5);
  EXPECT_NEAR(enemies()[0]->healthLeft(), 20, 1);
  EXPECT_TRUE(shots().empty());
}

TEST_F(FightTest, ABlastSparesWhoeverFiredAndNeverHeals) {
  // The bombs burst on the wall, with the hero well within reach, and the enemy's box but not its centre.
  defineHero("_aoeRadius: 1.2");
  play({"#############", "#..@#x......#", "#############"});
  // The enemy is hurt first, because healing would not show on one at full health.
  enemies()[0]->damage(10);
  runSeconds(3.5F);
  EXPECT_NEAR(hero().healthLeft(), 150, 0.001F);
  EXPECT_EQ(enemies()[0]->healthLeft(), 40);
}

TEST_F(FightTest, AHuggerWalksAroundWallsFacingItsWayAndHitsAtItsInterval) {
  defineUnarmedHero();
  defineEnemy("Hugger: {_attackInterval: 2}");
  // The wall leaves only the upper row open, so the way to the hero leads around it.
  play({"#############", "#...........#", "#.@..#..x...#", "#....#......#", "#############"});
  runSeconds(0.3F);
  EXPECT_LT(enemies()[0]->sceneObject()->findChild("Base")->right().x, -0.5F);
  runSeconds(3);
  // One hit takes 25 from 150. The next comes only after another interval of 2 seconds, which
  // leaves 100.
  EXPECT_EQ(hero().healthLeft(), 125);
  runSeconds(2);
  EXPECT_EQ(hero().healthLeft(), 100);
}

TEST_F(FightTest, ADasherHitsWhoStaysAndItsDriftObeysWalls) {
  defineUnarmedHero();
  defineEnemy("Dasher: {_dashInterval: 4}");
  play({"#############", "#........####", "#.@..x...#x##", "#........####", "#############"});
  const Fighter& penned = *enemies()[1];
  // Stops just before the dash at 4 seconds, when the enemies have only drifted: the one walled in
  // at column 10 is still in its cell and the hero is unhurt.
  runSeconds(3.9F);
  EXPECT_EQ(grid::cellOf(penned.position()), Vector2Int(10, 2));
  EXPECT_GT(hero().healthLeft(), 149);
  runSeconds(2);
  EXPECT_EQ(hero().healthLeft(), 100);
}

TEST_F(FightTest, ALobbedShotCrossesWallsAndOutlivesItsShooter) {
  defineUnarmedHero();
  defineEnemy("Shooter: {" + gun("_aimAtExactPosition: true, _attackInterval: 2, _projectileSpeed: 10") + "}");
  play(walledOff);
  runSeconds(2.1F);
  // 50 is the enemy's full health, so the shooter dies while its shot is in the air, and the shot
  // still has to land for 25.
  enemies()[0]->damage(50);
  runSeconds(1.2F);
  EXPECT_EQ(hero().healthLeft(), 125);
}

TEST_F(FightTest, NothingMovesOrCountsOutsidePlay) {
  defineUnarmedHero();
  defineEnemy("Shooter: {" + gun("_attackInterval: 2") + "}");
  play(duel);
  runSeconds(2.5F);
  const Vector2 before = shots().at(0).position();
  for (const State& stop : {State(State::Paused{CommonGameMode::Level}), State(State::Dead{CommonGameMode::Level})}) {
    live().setState(stop);
    // Each stop lasts longer than the attack interval of 2 seconds, so a timer that ran on would
    // fire again.
    runSeconds(3);
  }
  EXPECT_EQ(shots().at(0).position(), before);

  live().setState(State::Playing{CommonGameMode::Level});
  // Play has now lasted 3.5 seconds in all, short of the second attack at 4, so only the first
  // shot lands and none is left.
  runSeconds(1);
  EXPECT_EQ(hero().healthLeft(), 125);
  EXPECT_TRUE(shots().empty());
}

}  // namespace
}  // namespace brisk::topdown
