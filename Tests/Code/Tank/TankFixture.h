/*
 * Lets the tank tests start the shipped game and reach into its running parts. The constructor
 * opens the content, load stores the level and brings up the scene, and play goes on from there
 * into the playing state. The other helpers go through the current game mode, so they can be used
 * only after load or play.
 */
#pragma once

#include <gmock/gmock.h>

#include "Code/Frame/GameController.h"
#include "Code/Tank/Player/Tank.h"
#include "Code/Tank/TankGameInit.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Tests/Support/EngineTest.h"

namespace brisk::tank {

/// The shipped game. Its road is empty for the first three seconds, which is where tests put their own blocks.
class TankTest : public EngineTest {
 protected:
  using State = ICommonGameState;

  TankTest() { Content::open(Content::defaultFolder()); }

  static PreferenceStore& stored() { return PreferenceStore::instance(); }

  // The level is stored before the scene loads, so that the new run starts with it.
  static void load(int level = 1) {
    stored().setInt("levelIdx", level);
    Content::loadScene("Tank/Scene");
    runFrames(3);
  }
  static void play(int level = 1, CommonGameMode mode = CommonGameMode::Level) {
    load(level);
    live().setState(State::Playing{mode});
  }

  // The cast is to a reference, so it throws if the current mode is not the tank game.
  static TankGame::Init& live() { return dynamic_cast<TankGame::Init&>(*GameController::instance()->mode()); }
  static RunContext& run() { return live().run(); }
  static std::string state() { return live().currentState().toString(); }
  static int hearts() { return live().hearts().healthNow().value(); }

  static void give(UpgradeType type, int times = 1) {
    for (int i = 0; i < times; ++i) live().upgrades().upgrade(type);
  }
  static Block blockAhead(float x, float ahead, float number = 1000) {
    return live().blocks().spawnBlock({x, run().tankPosition().z + ahead}, number);
  }
  // Takes a distance from the start of the road, not a step: at 30, skipping to 100 adds 70.
  static void skipTo(float distance) { run().dfg().addToDistanceTraveled(distance - run().traveled()); }
};

}  // namespace brisk::tank
