/*
 * Runs a whole fake game and checks what its controller does each frame and across reloads and
 * restarts. The distance traveled is the central value: speed raises it, the road limits it, and
 * the poses of the main object and the camera follow from it. Other tests use the debug console,
 * whose entries are found by the text on their labels, and the validation of game data.
 */
#include "Code/Economy/DailyRewards.h"
#include "Code/Frame/RoadMeshGen.h"
#include "Code/Lib/UI/Styles/StyleApplier.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextLabel.h"
#include "Tests/Code/GameFixture.h"

namespace brisk {
namespace {

using testing::Contains;
using testing::HasSubstr;

class GameControllerTest : public FakeGameTest {
 protected:
  static void play() { run().setState(ICommonGameState::Playing{CommonGameMode::Level}); }
  static float traveled() { return dfg().traveledRx.value(); }

  static std::vector<std::string> allLabels() {
    std::vector<std::string> texts;
    for (const auto object : Scene::allObjects()) {
      if (const auto label = object->component<TextLabel>()) texts.push_back(label->text());
    }
    return texts;
  }

  // The text must match exactly, including the balance it shows. It returns after the first match,
  // so the walk over the objects does not go on after a click that may have changed them, and the
  // two frames let the labels catch up.
  static void pressConsoleEntry(const std::string& text) {
    for (const auto object : Scene::allObjects()) {
      const auto label = object->component<TextLabel>();
      if (!label || label->text() != text) continue;
      object->componentInParents<UIButton>()->onPointerClick({});
      return runFrames(2);
    }
    ADD_FAILURE() << "The console has no entry " << text;
  }
};

TEST_F(GameControllerTest, StandsStillInMenusAndStopsAtTheRoadsEnd) {
  startGame("_cameraSpeed: 30");
  runFrames(5);
  EXPECT_EQ(run().updates, 5);
  EXPECT_EQ(traveled(), 0);

  play();
  // 60 frames are one second, so a speed of 30 covers 30 units.
  runFrames(60);
  EXPECT_NEAR(traveled(), 30, 0.01);
  EXPECT_EQ(run().distanceSeen, traveled());

  // 4800 units per second are 80 per frame. A step from 30 would lead to 110, past the road's end
  // at 100, so the distance stays at 30 and the mode is told in each of the three frames.
  dfg().cameraSpeed.set(60 * 80);
  runFrames(3);
  EXPECT_EQ(run().endsReached, 3);
  EXPECT_NEAR(traveled(), 30, 0.01);
}

TEST_F(GameControllerTest, CameraAndMainObjectFollowTheRoadAroundABend) {
  startGame("_cameraSpeed: 20", "_road: [[0, 0], [0, 10], [100, 10]], _roadTexture: Common/Sprites/Card");
  EXPECT_EQ(dfg().roadTr->findChild("Surface")->childCount(), 4);
  run().sideways.set(2);
  play();
  // 90 frames at speed 20 cover 30 units: 10 up to the bend and 20 beyond it.
  runFrames(90);
  // With the distance fixed, the further frames give eased movements time to settle.
  dfg().cameraSpeed.set(0);
  runFrames(120);

  // The road point is (20, 0, 10). Heading along x, a sideways offset of 2 to the right lowers z
  // to 8. The camera ignores that offset and stays 8 behind and 6 above.
  EXPECT_LT(distance(run().mainObj->position(), {20, 0, 8}), 0.02);
  EXPECT_LT(distance(run().mainObj->forward(), Vector3::right()), 0.02);
  EXPECT_LT(distance(dfg().cameraTr->position(), {12, 6, 10}), 0.02);
}

TEST_F(GameControllerTest, ASetBackCarriesTheCameraBackInsteadOfTurningItRound) {
  startGame("_cameraSpeed: 20");
  play();
  // Travels 80 units first, so the set back has a real distance to cover.
  runFrames(240);
  const Vector3 seenFrom = dfg().cameraTr->position() - run().mainObj->position();
  const Quaternion facing = dfg().cameraTr->rotation();
  dfg().startFromTheStart(RestartType::FromCheckpoint, CommonGameMode::Level);
  for (int frame = 0; frame < 30; ++frame) {
    runFrames();
    // Checked in every frame, because a camera that turned round and back again would look right
    // at the end.
    ASSERT_LT(angle(dfg().cameraTr->rotation(), facing), 0.1f) << frame;
  }
  EXPECT_LT(distance(dfg().cameraTr->position() - run().mainObj->position(), seenFrom), 0.05f);
}

TEST_F(GameControllerTest, AnOverrideTakesOnlyTheCameraOffTheRoad) {
  startGame("_cameraSpeed: 20");
  const auto pose = SceneObject::create("Pose");
  pose->setPosition({10, 6, -8});
  run().cameraPose = Some::a(pose);
  play();
  runFrames();
  // One frame takes the camera 4 of the 10 units towards the pose, so it glides there instead of
  // jumping.
  EXPECT_LT(distance(dfg().cameraTr->position(), {4, 6, -8}), 0.001);
  runFrames(59);
  EXPECT_LT(distance(dfg().cameraTr->position(), pose->position()), 0.001);
  // The main object goes on along the road meanwhile, about 20 units in 60 frames.
  EXPECT_GT(run().mainObj->position().z, 19);
}

TEST_F(GameControllerTest, TheModeMovesTheDistanceOnlyWithinTheRoadAndTheScene) {
  startGame();
  // A copy held beyond the reload below, as a mode might hold one.
  const DataFromGameData record = dfg();
  record.addToDistanceTraveled(500);
  // The road is 100 long, so adding 500 stops there.
  EXPECT_EQ(traveled(), 100);
  record.startFromTheStart(RestartType::FromCheckpoint, CommonGameMode::Level);
  EXPECT_EQ(traveled(), 100 - record.rangeSee);
  record.startFromTheStart(RestartType::FromCheckpoint, CommonGameMode::Level);
  // The second set back would go below 0 and is held at the start.
  EXPECT_EQ(traveled(), 0);
  record.addToDistanceTraveled(-5);
  EXPECT_EQ(traveled(), 0);

  bool ended = false;
  record.tracker.track([&] { ended = true; });
  Scene::requestReload();
  runFrames();
  // The record belongs to the scene that has ended, so its call must not move the distance of the
  // new one.
  record.addToDistanceTraveled(10);
  EXPECT_TRUE(ended);
  EXPECT_EQ(traveled(), 0);
}

TEST_F(GameControllerTest, CountsLeavingButNotComingBack) {
  startGame();
  // Going away counts twice, once for the pause and once for the lost focus, and coming back
  // counts nothing. The restart adds the third.
  for (const bool away : {true, false}) {
    Application::setPaused(away);
    Application::setFocused(!away);
  }
  restartGame();
  EXPECT_EQ(held().numberOfQuitsOrPauses.value(), 3);
}

TEST_F(GameControllerTest, TheConsoleShowsTheBalanceOnceAfterAReload) {
  startGame();
  Scene::requestReload();
  runFrames(2);
  held().softCurrency.set(1.25F);
  // A second match would mean that the reload had left a doubled console behind. 1.25 is shown as
  // 1.3.
  EXPECT_THAT(allLabels(), Contains("SoftCurrency: 1.3. add 1B?").Times(1));
  EXPECT_THAT(allLabels(), Contains("Level: 0. add 100?").Times(1));
}

TEST_F(GameControllerTest, TheConsolesEntriesChangeWhatTheyName) {
  startGame();
  // Each label shows what the entries before it did.
  for (const char* entry :
       {"SoftCurrency: 500.0. add 10k?", "SoftCurrency: 10500.0. add 1M?", "SoftCurrency: 1010500.0. set 0?",
        "SoftCurrency: 0.0. add 1B?", "HardCurrency: 0.0. add 1M?", "HardCurrency: 1000000.0. set 0?",
        "HardCurrency: 0.0. add 10k?", "DailyRewards streak: 0. add one?", "Level: 0. add 100?",
        "Level: 100. set to 0?", "Level: 0. add 5?"}) {
    // A wrong effect shows in the next step: after "add 10k" on 500, only a label with 10500.0 can
    // be found.
    pressConsoleEntry(entry);
  }
  EXPECT_EQ(held().softCurrency.value(), 1e9F);
  EXPECT_EQ(held().hardCurrency.value(), 1e4F);
  EXPECT_EQ(DailyRewards::lastDayStreak().value(), 1);
  EXPECT_EQ(run().cgid.level, 5);
}

TEST_F(GameControllerTest, FindsTheStyleIdsThatItsGameLacks) {
  startGame("_styleSupplier: {_base: Common/Styles, _colors: {own: '#123456'}}");
  const auto applier = define<StyleApplier>(
      "{Image: {}, StyleApplier: {_entries: [GraphicColor: {_id: accent, _target: .}, "
      "GraphicColor: {_id: own, _target: .}, GraphicColor: {_id: misspelt, _target: .}]}}",
      "Banner");
  // The id own comes from the game's colors and accent raises no finding, so only the misspelt one
  // is reported, with the name of its object.
  const Findings findings = GameController::instance()->validationEndCallback(
      toImmArray(std::vector<Handle<EngineObject>>{applier}), true, {}, true);
  ASSERT_EQ(findings.size(), 1);
  EXPECT_THAT(findings[0].asString(), testing::AllOf(HasSubstr("Banner: "), HasSubstr("misspelt")));
}

TEST_F(GameControllerTest, ClearingAllProgressForgetsEveryCell) {
  startGame();
  // Each cell gets a value other than its default, otherwise the checks below would pass without
  // any clearing.
  held().softCurrency.set(9);
  DailyRewards::lastDayStreak().set(4);
  Translations::languagePrefVal().set(static_cast<int>(Language::German));
  ILevelSelection::NoSelection().setLevelIndex(7);

  pressConsoleEntry("Clear all preferences");

  EXPECT_EQ(held().softCurrency.value(), 500);
  EXPECT_EQ(DailyRewards::lastDayStreak().value(), 0);
  // The name is English again, so the language was reset as well and is already in effect.
  EXPECT_EQ(dfg().softCurrencyName.get(), "Coins");
  EXPECT_EQ(run().cgid.level, 0);
}

TEST_F(GameControllerTest, AGameThatSellsPacksNeedsTheirTexts) {
  startGame();
  // Without packs no purchasing manager is created, and the missing _commonUI is no mistake. A
  // single pack makes it one.
  EXPECT_FALSE(dfg().purchasingManager);
  EXPECT_THAT(mistakesIn("{use: Fake/GameData, _iapKeys: [IapDataConsumable: "
                         "{_id: a, _googlePlayId: a, _rewards: [HardCurrencyReward: 1]}]}"),
              HasSubstr("needs _commonUI"));
}

}  // namespace
}  // namespace brisk
