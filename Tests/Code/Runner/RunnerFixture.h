#pragma once

#include <gmock/gmock.h>

#include "Code/Economy/Currencies.h"
#include "Code/Frame/GameController.h"
#include "Code/Frame/LevelFinishedRewardData.h"
#include "Code/Runner/GenericGameInit.h"
#include "Code/Runner/GenericMainUnit.h"
#include "Engine/Core/Input.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/UiQuery.h"
#include "Tests/Support/EngineTest.h"

namespace brisk::runner {

/// The shipped scene, units and screens, on a straight and empty road unless a test asks for another.
class RunnerTest : public EngineTest {
 protected:
  using State = ICommonGameState;

  RunnerTest() { Content::open(Content::defaultFolder()); }

  /// `mode` is fields of the `GenericGame`; plain values stand in for those that it leaves out.
  static std::string gameDataWith(const std::string& mode) {
    std::string fields;
    const auto byDefault = [&](const std::string& key, const std::string& value) {
      if (mode.find(key + ":") == std::string::npos) fields += key + ": " + value + ", ";
    };
    byDefault("_sidewaysSpeed", "15");
    byDefault("_mapLength", "400");
    byDefault("_maxRoadBendAngle", "0");
    byDefault("_obstacleStartingOffset", "18");
    byDefault("_cameraPosMainMenu", "Runner/Cameras/Menu");
    byDefault("_shopCameraPos", "Runner/Cameras/Shop");
    byDefault("_damageParticles", "Runner/Effects/Damage");
    byDefault("_uiTemplate", "Runner/UI");
    byDefault("_unitTemplates", "[Runner/Units/Comet, Runner/Units/Dune, Runner/Units/Scoop]");
    byDefault("_sellWord", "runner.sell");
    for (const char* word : {"_forWord", "_buyWord", "_recipesWord", "_x_recipeWord", "_x_hpWord",
                             "_watchAdToGainExtraRewards", "_startLevel_x"}) {
      byDefault(word, "runner.for");
    }
    return "{use: Runner/GameData, _gameControlData: {GenericGame: {" + fields + mode + "}}}";
  }

  /// Once for each test.
  static void start(int level, const std::string& mode = {}) {
    ILevelSelection::NoSelection().setLevelIndex(level);
    Content::define("Test/GameData", gameDataWith(mode));
    Content::define("Test/Scene", "{use: Runner/Scene, GameController: {_gameData: Test/GameData}}");
    Content::loadScene("Test/Scene");
    runFrames();
  }

  /// The fields for a road with one group, 18 units from the start.
  static std::string oneGroup(const std::string& obstacles) {
    return "_obstacles: [{_useDifficulty: false, _obstacles: [" + obstacles + "]}]";
  }

  static GenericGame::Init& live() { return dynamic_cast<GenericGame::Init&>(*GameController::instance()->mode()); }
  static const Currencies& held() { return Currencies::instance(); }
  static float traveled() { return live().run().traveled(); }
  static float health() { return live().unit().health(); }
  static std::string state() { return live().currentState().toString(); }

  static void play(CommonGameMode mode = CommonGameMode::Level) {
    coinsBeforeTheRun() = held().softCurrency.value();
    live().setState(State::Playing{mode});
  }
  static void skipTo(float distance) { live().run().dfg().addToDistanceTraveled(distance - traveled()); }
  /// Also stops when the run does.
  static void driveTo(float distance) {
    while (traveled() < distance && live().shouldMove()) runFrames();
  }

  template <class Kind>
  static Kind result() {
    return std::get<Kind>(live().currentState().as<State::Finished>()->finishData->data);
  }

  /// Leaves the finish screen, and answers the coins that the run paid, all of them before leaving.
  static float leaveForCoins() {
    runSeconds(2);
    const float paid = held().softCurrency.value() - coinsBeforeTheRun();
    for (const VisibleButton& button : UiQuery::visibleButtons()) {
      if (button.object->name() != "Continue") continue;
      Input::queuePress(0, UiQuery::centerOf(*button.object));
      Input::queueRelease(0, UiQuery::centerOf(*button.object));
    }
    runSeconds(0.3F);
    EXPECT_EQ(held().softCurrency.value() - coinsBeforeTheRun(), paid) << "Continue paid again";
    return paid;
  }

 private:
  static float& coinsBeforeTheRun() {
    static float coins = 0;
    return coins;
  }
};

}  // namespace brisk::runner
