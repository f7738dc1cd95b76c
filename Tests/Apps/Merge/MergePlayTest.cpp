/*
 * Plays the merge game through its real input and checks the grid, the coins and the stored save,
 * often after a kill or a restart in the middle of something. The tests of the `MergePlay` fixture
 * mostly write a save with `start`, act with `tap` and `drag`, and compare what `shown`, `coins`
 * or `lessonOnScreen` report. `TearDown` then requires a log without errors. The last two tests do
 * without the fixture and let the bot play from an empty save.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Bots/MergeBot.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Code/Economy/Currencies.h"
#include "Code/Frame/LevelFinishedRewardData.h"
#include "Code/Lib/Persistence/StoredCollection.h"
#include "Code/Merge/UI/MergeUIInit.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiQuery.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Support/AnalyticsFile.h"

namespace brisk::merge {
namespace {

using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::UnorderedElementsAre;

using Units = std::vector<std::pair<std::string, std::string>>;

constexpr int second = Playtest::framesPerSecond;
// The number of battles picks the lesson: the tests below use 1 for hiring a shooter, 2 for hiring
// or merging fighters, and 3 for moving one.
constexpr int pastTheTutorial = 9;

class MergePlay : public testing::Test {
 protected:
  // Writes the save to the folder and then starts the game on it. The commit must come before the
  // switch to a store in memory, or the entries would not be on disk when the game reads them.
  // Other preferences can be committed to the same folder before this call.
  void start(const Units& units, int battlesFought = pastTheTutorial, const std::string& scene = "merge") {
    PreferenceStore::open(folder.path());
    StoredCollection("merge_grid_state").writeEntries(units);
    PreferenceStore::instance().setInt("merge_times_clicked_battle", battlesFought);
    PreferenceStore::instance().commit();
    PreferenceStore::openInMemory();
    game.emplace(PlaytestOptions{.game = {.game = scene, .saveFolder = folder.path()}});
    game->wait(second / 2);
  }

  // Each test must have set `game` by its end, as it is used here without a check.
  void TearDown() override {
    game->finish();
    EXPECT_THAT(game->errors(), IsEmpty());
  }

  void tap(const std::string& name) {
    game->tapWhenReady(name, 10 * second);
    game->wait(second / 3);
  }

  void drag(Cell from, Cell to) { game->drag(screenPositionOf(from), screenPositionOf(to), 2); }

  // What stands on the grid to be seen. A unit in the hand, or one that is still on its way, is
  // missing here, though `owned` has it.
  static Units shown() {
    Units units;
    for (const auto& [cell, unit] : liveLevel().level().grid.shown().value()) {
      units.emplace_back(std::to_string(cell.x) + "|" + std::to_string(cell.y), unit.template_()->id());
    }
    return units;
  }

  /// In first units, which no merge changes.
  static int worthOfArmy() {
    // A unit of level n counts 2 to the power of n, so two peasants of level 0 are worth 1 + 1 =
    // 2, the same as the one brawler they merge into.
    int sum = 0;
    for (const auto& [cell, unit] : liveLevel().level().grid.owned().value())
      sum += 1 << unit.template_()->levelRequired();
    return sum;
  }

  static float coins() { return Currencies::instance().softCurrency.value(); }
  static float offeredOfflineEarnings() {
    return liveLevel().currentState().as<ICommonGameState::OfflineEarnings>()->softCurrency;
  }

  /// Starts the game, and comes back six hours later to the offer of what it earned meanwhile.
  void awaitOfflineEarnings() {
    start({});
    game->wait(3 * second);
    // A minute more than six hours, to be clearly past them.
    game->restart(6 * 3600 + 60);
    game->until("OfflineEarnings", 10 * second);
  }

  /// Past the tutorial, and on the victory screen.
  LevelFinishedRewardData::WheelResult winABattle() {
    start({{"2|0", "viking"}});
    tap("Start");
    game->until("Finished");
    game->wait(second);
    // Returns a copy, so tests can go on using the result after the screen is gone. `std::get`
    // throws if the battle ended in anything but a win with the wheel.
    return std::get<LevelFinishedRewardData::SpinWheelWon>(
        liveLevel().currentState().as<ICommonGameState::Finished>()->finishData->data);
  }

  /// The tutorial's hints, the menu's buttons that it opens one at a time, and the coins.
  static std::string lessonOnScreen() {
    // Hints come in the order of this list and buttons in the order in which the query finds them,
    // so expected texts must keep to both. The coins end the text with six decimals, as
    // `std::to_string` writes a float.
    std::string seen;
    for (const char* hint : {"StartHint", "RangedHint", "MeleeHint", "MergeHint", "MoveHint"}) {
      if (Scene::find(hint)->isActiveInScene()) seen += std::string(hint) + " ";
    }
    for (const auto& button : UiQuery::visibleButtons()) {
      const std::string& name = button.object->name();
      if (name == "Start" || name == "BuyMelee" || name == "BuyRanged" || name == "Heroes") seen += name + " ";
    }
    return seen + std::to_string(coins());
  }

  void closeDailyGifts() {
    if (!game->isIn("DailyRewards")) return;
    tap("Close");
    game->wait(second / 2);
  }

  static long countOnScreen(const std::string& text) {
    const auto texts = UiQuery::visibleTexts();
    return std::count(texts.begin(), texts.end(), text);
  }

  // Declared before the game, so that it is destroyed after it and the game never outlives its
  // save folder.
  TemporaryFolder folder;
  std::optional<Playtest> game;
};

TEST_F(MergePlay, DraggingMovesMergesOrPutsBack) {
  start({{"0|2", "peasant"}, {"1|2", "peasant"}, {"2|2", "brawler"}, {"3|2", "seraph"}, {"4|2", "seraph"}});
  // A peasant on a brawler goes back to its cell, and two seraphs stay apart although they are
  // equal. The brawler moves to a free cell and returns there when dropped off the grid. The last
  // drag finds both peasants where they began and merges them.
  drag({0, 2}, {2, 2});
  drag({3, 2}, {4, 2});
  drag({2, 2}, {2, 0});
  game->drag(screenPositionOf({2, 0}), Playtest::at(0.5F, 0.35F));
  drag({0, 2}, {1, 2});
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("1|2", "brawler"), Pair("2|0", "brawler"), Pair("3|2", "seraph"),
                                            Pair("4|2", "seraph")));
}

TEST_F(MergePlay, AUnitLetGoOverTheInterfaceWaitsInSightForTheNextTouch) {
  start({{"2|2", "viking"}});
  game->press(screenPositionOf({2, 2}));
  game->move(screenPositionOf({1, 1}));
  game->move(Playtest::at(0.5F, 0.8F));  // the start button
  game->release();
  game->wait(second / 2);
  const auto roots = Scene::roots();
  // While no cell has it, the unit is a root object of the scene, which tells it from those on the
  // grid.
  const auto held = std::find_if(roots.begin(), roots.end(),
                                 [](const SceneObject* root) { return root->component<MergeMainUnit>().exists(); });
  ASSERT_NE(held, roots.end());
  // It waits at the last cell that it was over, not where the finger let go.
  EXPECT_EQ((*held)->position(), liveLevel().mainGrid().backing()->cell({1, 1})->owner().position());

  game->press(screenPositionOf({0, 2}));
  game->release();
  game->wait();
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("0|2", "viking")));
}

TEST_F(MergePlay, AGridWithNoRoomSellsNothingEvenWhileAUnitIsInTheHand) {
  Units units;
  // Leaves one cell free, so that a single purchase fills the grid.
  for (int i = 0; i < cellCount - 1; ++i)
    units.emplace_back(std::to_string(i % 5) + "|" + std::to_string(i / 5), "guard");
  start(units);
  // Plenty of coins, so that a disabled button can be due to the lack of room alone.
  Currencies::instance().softCurrency.set(1e6F);
  const auto looks = [] {
    const MergeUI::Init& ui = liveLevel().ui();
    return std::pair(ui.meleeButton().canBuyVal.value(), ui.rangedButton().canBuyVal.value());
  };
  const Option<UIButton::StateOverride> enabled = None;
  const Option<UIButton::StateOverride> disabled = Some::a(UIButton::StateOverride::Disabled);
  EXPECT_EQ(looks(), std::pair(enabled, enabled));
  tap("BuyRanged");
  EXPECT_EQ(looks(), std::pair(disabled, disabled));

  game->press(screenPositionOf({4, 2}));
  game->move(screenPositionOf({3, 2}));
  // Lifting a unit does not free its cell; otherwise something could be bought into it and the
  // unit would have nowhere to return to.
  EXPECT_EQ(looks(), std::pair(disabled, disabled));
  game->release();
  game->wait();
  EXPECT_EQ(liveLevel().level().grid.owned().value().count(), cellCount);
}

TEST_F(MergePlay, AFirstMergeIsStoredAtOnceAndCannotBeDisturbed) {
  start({{"1|2", "peasant"}, {"2|2", "peasant"}});
  drag({1, 2}, {2, 2});
  game->wait(second / 2);
  // Falls into the close-up of the first merge, which must ignore it.
  drag({2, 2}, {2, 1});
  // The grid still shows the peasant, while the store already has the brawler, as the restart
  // proves.
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("2|2", "peasant")));
  game->killAndRestart();
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("2|2", "brawler")));
}

TEST_F(MergePlay, AUnitInTheHandKeepsItsCellAndSurvivesAKill) {
  start({{"2|2", "viking"}});
  game->press(screenPositionOf({2, 2}));
  game->move(screenPositionOf({0, 0}));
  EXPECT_THAT(shown(), IsEmpty());
  // Pushes the purchase straight into the interface's stream, since the finger is busy holding the
  // viking.
  liveLevel().ui().ifTrueBuyMeleeIfFalseBuyRanged().push(true);
  game->wait();
  game->killAndRestart();
  // The viking is back in its cell, and the peasant went to another one, so the cell counted as
  // taken while its unit was in the hand.
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("2|2", "viking"), Pair("1|2", "peasant")));
}

TEST_F(MergePlay, AUnitBoughtWithGemsHoldsItsCellUntilItArrives) {
  start({{"0|0", "viking"}});
  Currencies::instance().hardCurrency.set(100);
  tap("Heroes");
  game->tap("Hire");
  game->wait(second / 3);
  // The hired unit has not arrived, but its cell is already taken, so the viking has to go back.
  drag({0, 0}, {2, 2});
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("0|0", "viking")));
  // Two vikings of 16 each: the one on its way is owned already.
  EXPECT_EQ(worthOfArmy(), 32);
  game->wait(second / 3);
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("0|0", "viking"), Pair("2|2", "viking")));
  EXPECT_EQ(Currencies::instance().hardCurrency.value(), 15);
}

TEST_F(MergePlay, RandomDragsAndRestartsNeverChangeTheWorthOfTheArmy) {
  Units units;
  for (int i = 0; i < 12; ++i)
    units.emplace_back(std::to_string(i % 5) + "|" + std::to_string(i / 5), i % 3 == 0 ? "slinger" : "peasant");
  start(units);
  // A fixed seed, so that a failing move can be played again.
  RandomGenerator dice(7);
  for (int move = 0; move < 300; ++move) {
    const Cell from = cellAt(dice.range(0, cellCount));
    const Cell to = cellAt(dice.range(0, cellCount));
    game->press(screenPositionOf(from));
    game->move(screenPositionOf(to));
    // Kills at moves 29 and 179, with the finger still down.
    if (move % 150 == 29) game->killAndRestart();
    game->release();
    // Kills at moves 99 and 249, right after the release, when a merge may just have begun.
    if (move % 150 == 99) game->killAndRestart();
    game->wait(dice.range(0, 12));
    // The window that presents a new unit would take the touches meant for the grid.
    if (game->canTap("NewUnit/Shown/Window/Content/Ok")) game->tap("NewUnit/Shown/Window/Content/Ok");
    ASSERT_EQ(worthOfArmy(), 12) << "after move " << move;
  }
  // Proves that merges did happen; without them the constant worth would say little.
  EXPECT_LT(shown().size(), units.size());
}

TEST_F(MergePlay, TheMovingLessonEndsWhenItsUnitIsMergedAwayButNotWhenItIsPickedUp) {
  start({{"3|2", "peasant"}, {"2|2", "peasant"}, {"0|2", "brawler"}}, 3);
  game->press(screenPositionOf({3, 2}));
  game->move(screenPositionOf({2, 2}));
  // The peasant is only in the hand, so the lesson goes on. Its release onto the other peasant
  // merges it away, and that ends the lesson.
  EXPECT_FALSE(game->canTap("Start"));
  game->release();
  game->wait();
  EXPECT_TRUE(game->canTap("Start"));
}

// Wherever a unit stands, a lesson goes on from there after a restart: the same hint, the same buttons, the same coins.
TEST_F(MergePlay, ARestartAfterEachStepOfTheTutorialResumesIt) {
  const auto battle = [this] {
    tap("Start");
    game->until("Finished");
    tap("Continue");
    game->wait(second);
  };
  struct Step {
    const char* what;
    std::function<void()> take;
    const char* shows;
  };
  // Each step goes on from the save that the one before it left, so their order matters. `shows`
  // leaves out the coins, which are read once the step is done.
  const std::vector<Step> steps{
      {"a new game", [] {}, "StartHint Start"},
      {"the first battle", battle, "RangedHint BuyRanged"},
      {"hiring a slinger", [this] { tap("BuyRanged"); }, "StartHint Start"},
      {"leaving the second battle halfway",
       [this] {
         tap("Start");
         game->wait(5 * second);
         // Inside a lambda a failed assertion leaves just the lambda; the comparison in the loop
         // below still runs.
         ASSERT_EQ(game->state(), "Playing-Level");
         game->killAndRestart();
         game->wait(second);
       },
       "StartHint Start"},
      {"the second battle", battle, "MeleeHint BuyMelee"},
      {"hiring a second peasant", [this] { tap("BuyMelee"); }, "MergeHint"},
      {"merging the two",
       [this] {
         drag({2, 2}, {3, 2});
         tap("Ok");
       },
       "StartHint Start"},
      {"the third battle", battle, "MoveHint Heroes"},
      {"moving the fighter to the front",
       [this] {
         drag({3, 2}, {3, 0});
       },
       "StartHint Start BuyMelee BuyRanged Heroes"},
  };
  // Not `start`, which would write a grid and a count of battles; here the save has to be empty.
  game.emplace(PlaytestOptions{.game = {.game = "merge", .saveFolder = folder.path()}});
  game->wait(second / 2);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.take();
    closeDailyGifts();
    // Fixed before the restart, so a lesson that paid out again on resuming would show as a
    // difference in coins.
    const std::string shown = std::string(step.shows) + " " + std::to_string(coins());
    ASSERT_EQ(lessonOnScreen(), shown);
    game->killAndRestart();
    game->wait(second);
    closeDailyGifts();
    ASSERT_EQ(lessonOnScreen(), shown);
  }
}

TEST_F(MergePlay, ARestartDuringTheCloseUpOfTheFirstMergeEndsTheLessonOfMerging) {
  start({{"1|2", "slinger"}, {"2|2", "peasant"}, {"3|2", "peasant"}}, 2);
  const float coinsAtStart = coins();
  ASSERT_EQ(lessonOnScreen(), "MergeHint " + std::to_string(coinsAtStart));
  drag({2, 2}, {3, 2});
  game->wait(second / 2);
  // Half a second into the close-up the merge is already stored, so the new start finds the lesson
  // done and goes on to the battle, with the same coins.
  game->killAndRestart();
  game->wait(second);
  EXPECT_EQ(lessonOnScreen(), "StartHint Start " + std::to_string(coinsAtStart));
}

// The hand drags the fighter on the cell where the first fighter lands, or, where a shooter stands there, the strongest
// fighter, and moving that one forward ends the lesson.
TEST_F(MergePlay, TheMovingLessonPointsAtAFighter) {
  const struct {
    Units units;
    Cell pointed;
  } cases[] = {
      {{{"1|2", "slinger"}, {"2|2", "peasant"}, {"3|2", "brawler"}}, {3, 2}},
      {{{"1|2", "slinger"}, {"2|2", "brawler"}, {"3|2", "slinger"}, {"0|2", "slinger"}, {"4|1", "peasant"}}, {2, 2}},
      {{{"1|2", "slinger"}, {"0|1", "peasant"}, {"4|2", "brawler"}}, {4, 2}},
  };
  for (const auto& [units, pointed] : cases) {
    SCOPED_TRACE(pointed.x);
    // `TearDown` sees the last game alone, so the errors of each earlier one are checked before it
    // is let go.
    if (game) {
      EXPECT_THAT(game->errors(), IsEmpty());
      game.reset();
    }
    start(units, 3);
    const auto near = [](const char* marker, Cell cell) {
      const Vector2 at = UiRect::of(*Scene::find("MoveHint")->findChild(marker)).screenRect().center();
      // The marker may be up to 12 units of the screen away from the middle of its cell.
      return distance(at, screenPositionOf(cell)) < 12;
    };
    EXPECT_TRUE(near("From", pointed));
    // The way forward is straight: the same column, in the front row.
    EXPECT_TRUE(near("To", {pointed.x, 0}));
    ASSERT_FALSE(game->canTap("Start"));
    drag(pointed, {pointed.x, 0});
    game->wait();
    EXPECT_TRUE(game->canTap("Start"));
  }
}

// However long the price of the unit that a lesson sells grows, its pointing hand leaves it in view.
TEST_F(MergePlay, TheHandOfALessonOfBuyingLeavesThePriceInView) {
  for (const float priceAddition : {100.F, 40000.F}) {
    for (const auto& [lesson, button, hint] :
         {std::tuple{1, "BuyRanged", "RangedHint"}, {2, "BuyMelee", "MeleeHint"}}) {
      SCOPED_TRACE(button);
      if (game) {
        EXPECT_THAT(game->errors(), IsEmpty());
        game.reset();
      }
      PreferenceStore::open(folder.path());
      // The addition and the units already bought make the price long enough to be shortened,
      // which the "K" at its end confirms. `start` opens the same folder and adds the grid and the
      // lesson to these entries.
      PreferenceStore::instance().setFloat("merge_buyPriceAddition", priceAddition);
      PreferenceStore::instance().setInt("merge_melee_units_bought", 1);
      PreferenceStore::instance().setInt("merge_ranged_units_bought", 1);
      PreferenceStore::instance().commit();
      PreferenceStore::openInMemory();
      start({{"2|2", "peasant"}}, lesson);
      const Handle<SceneObject> price = Scene::find(button)->findChild("Content/Price");
      ASSERT_THAT(price->findChild("Label")->component<TextLabel>()->text(), testing::EndsWith("K"));
      // The price runs from its coin to the right.
      const Rect coin = UiRect::of(*price->findChild("Coin")).screenRect();
      // The hand moves, so it is looked at every 5 frames for a second, not just once.
      for (int frame = 0; frame < second; frame += 5) {
        EXPECT_LE(UiRect::of(*Scene::find(hint)->findChild("Hand")).screenRect().xMax(), coin.xMin());
        game->wait(5);
      }
    }
  }
}

TEST_F(MergePlay, AListThatIsOpenedAgainHasEachItemOnce) {
  start({});
  const auto buttons = UiQuery::visibleButtons();
  const auto opener =
      std::find_if(buttons.begin(), buttons.end(), [](const auto& button) { return button.object->name() == "Units"; });
  ASSERT_NE(opener, buttons.end());
  tap("Units");
  game->tap("Close");
  // Calls the handler directly, without the wait of `tap` for the button to be ready, so the list
  // opens again soon after it was told to close.
  opener->object->component<UIButton>()->onPointerClick({});
  game->wait(second);
  EXPECT_EQ(countOnScreen("Peasant"), 1);
}

TEST_F(MergePlay, AnAdGivesTwoUnitsToAPlayerWithoutCoins) {
  start({});
  Currencies::instance().softCurrency.set(0);
  game->wait(3 * second);
  tap("BuyRanged");
  tap("FinishAd");
  // The peasant is there from the start: a save without units gets one.
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("2|2", "peasant"), Pair("1|2", "slinger"), Pair("3|2", "slinger")));
  // Units given for an ad do not raise the price of the next one.
  EXPECT_EQ(liveLevel().ui().rangedButton().priceVal.value(), 250);
}

TEST_F(MergePlay, ABuyButtonShowsEitherItsPriceOrTheAdThatATapPlays) {
  start({});
  // Poor, rich and poor again, so that the buttons are seen to change in both directions.
  for (const float wealth : {0.F, 1000.F, 0.F}) {
    SCOPED_TRACE(wealth);
    Currencies::instance().softCurrency.set(wealth);
    game->wait(2);
    const bool tooDear = wealth == 0;
    // Two, because the buttons for fighters and for shooters change alike.
    EXPECT_EQ(countOnScreen("+2"), tooDear ? 2 : 0);
    EXPECT_EQ(countOnScreen("250"), tooDear ? 0 : 2);
  }
}

TEST_F(MergePlay, ALossPaysAndAWinPaysTriple) {
  start({{"2|2", "peasant"}}, 0, "Merge/AutoTest");
  const float atStart = coins();
  game->tap("Start");
  game->until("Finished", 2);
  tap("Continue");
  EXPECT_EQ(coins(), atStart + 182);
  EXPECT_EQ(liveLevel().level().index(), 0);

  // A strong fighter in the front row, so that the same level is won this time.
  liveLevel().level().grid.place({2, 0}, Template(liveLevel().level().game.meleeUnitTemplates()[5]));
  tap("Start");
  tap("Continue");
  // The loss paid 182 and the win three times that, 546, which makes 728 in all.
  EXPECT_EQ(coins(), atStart + 182 * 4);
  EXPECT_GE(Currencies::instance().hardCurrency.value(), 1);
  EXPECT_EQ(liveLevel().level().index(), 1);
  // A single share of 182 has gone into the price, about 42.46, not the tripled reward.
  EXPECT_FLOAT_EQ(PreferenceStore::instance().getFloat("merge_buyPriceAddition", 0), 182 * 0.2333F);
  EXPECT_THAT(analyticsEventsWith(folder.path(), "start_game"), SizeIs(2));
}

TEST_F(MergePlay, AQuitOnTheVictoryScreenKeepsTheWinAndTheLessonGoesOnWithoutATopUp) {
  game.emplace(PlaytestOptions{.game = {.game = "merge", .saveFolder = folder.path()}});
  game->wait(second / 2);
  tap("Start");
  game->until("Finished");
  tap("Continue");
  tap("BuyRanged");
  game->wait(2 * second);
  // Taken after the purchase, so that the reward of the coming battle is all that may be added.
  const float coinsBeforeTheBattle = coins();
  const float gemsBeforeTheBattle = Currencies::instance().hardCurrency.value();
  ASSERT_EQ(PreferenceStore::instance().getInt("merge_times_clicked_battle"), 1);

  tap("Start");
  game->until("Finished");
  game->wait(second);
  ASSERT_EQ(countOnScreen("Victory!"), 1);
  const auto finished = liveLevel().currentState().as<ICommonGameState::Finished>();
  ASSERT_TRUE(finished.isSome());
  const auto& won = std::get<LevelFinishedRewardData::SpinWheelWon>(finished->finishData->data);
  // Quits without a tap on "Continue", so what is read below must have been stored when the battle
  // was won.
  game->restart(5);
  EXPECT_EQ(PreferenceStore::instance().getInt("levelIdx"), 1);
  EXPECT_FLOAT_EQ(PreferenceStore::instance().getFloat("merge_buyPriceAddition"),
                  static_cast<float>(won.gained) / 3 * 0.2333F);
  EXPECT_EQ(PreferenceStore::instance().getInt("merge_times_clicked_battle"), 2);
  // Exactly the reward: a lesson that topped the coins up at the start would show here.
  EXPECT_EQ(coins(), coinsBeforeTheBattle + static_cast<float>(won.gained));
  EXPECT_EQ(Currencies::instance().hardCurrency.value(), gemsBeforeTheBattle + static_cast<float>(won.gainedHC));
  if (game->state() == "DailyRewards") game->tapWhenReady("Close");
  EXPECT_FALSE(game->canTap("BuyRanged"));
  EXPECT_TRUE(game->canTap("BuyMelee"));
}

TEST_F(MergePlay, TheWheelAddsToTheBaseWhatItsMultiplierAddsAndShowsTheWholePrize) {
  const LevelFinishedRewardData::WheelResult won = winABattle();
  const float atTheEnd = coins();
  ASSERT_TRUE(won.upgrade.isSome());
  ASSERT_GT(won.gainedHC, 0);
  std::vector<std::string> shownRewards;
  const DisposableTracker tracker;
  Currencies::instance().onRewardsClaimed.subscribe(tracker, [&shownRewards](const RewardList& rewards, Nothing) {
    for (const IReward& reward : rewards) shownRewards.push_back(reward.asDebugString());
  });
  // The base was paid with the victory, so a prize of four times the base adds three more. With
  // 546 gained, the prize shown is 2184 and the coins grow by 1638.
  won.upgrade->keep(4 * won.gained);
  EXPECT_EQ(coins(), atTheEnd + static_cast<float>(3 * won.gained));
  // Shows the rewards and must not pay them a second time.
  won.upgrade->upgrade();
  game->wait(second);
  EXPECT_EQ(coins(), atTheEnd + static_cast<float>(3 * won.gained));
  EXPECT_THAT(shownRewards, testing::ElementsAre("SoftCurrency(" + std::to_string(4 * won.gained) + ")",
                                                 "HardCurrency(" + std::to_string(won.gainedHC) + ")"));
  // Ends the subscription, which refers to the local list above.
  tracker.dispose();
}

TEST_F(MergePlay, AKillWhileTheWheelTurnsKeepsWhatItWillShow) {
  const int gained = winABattle().gained;
  const float atTheEnd = coins();
  tap("Watch");
  tap("FinishAd");
  game->wait(second);
  ASSERT_TRUE(game->state().starts_with("Finished"));
  game->killAndRestart(5);
  // What the wheel added beyond the base: one to four times the base means a multiplier of two to
  // five. Which one came up is left open.
  const float extra = coins() - atTheEnd;
  EXPECT_TRUE(extra == static_cast<float>(gained) || extra == static_cast<float>(2 * gained) ||
              extra == static_cast<float>(3 * gained) || extra == static_cast<float>(4 * gained))
      << extra << " on top of " << gained;
  game->wait(3 * second);
  // The extra was settled at the start; nothing more may trickle in later.
  EXPECT_EQ(coins(), atTheEnd + extra);
}

TEST_F(MergePlay, ALessonTopsTheCoinsUpOnceAndNotAtEveryStart) {
  PreferenceStore::open(folder.path());
  // Fighters already bought raise the price above 500, so the lesson has to top the coins up to
  // it.
  PreferenceStore::instance().setInt("merge_melee_units_bought", 2);
  PreferenceStore::instance().commit();
  PreferenceStore::openInMemory();
  start({{"2|2", "peasant"}}, 2);
  const int price = liveLevel().ui().meleeButton().priceVal.value();
  ASSERT_GT(price, 500);
  EXPECT_EQ(coins(), static_cast<float>(price));
  tap("BuyMelee");
  ASSERT_EQ(coins(), 0);
  // The coins are spent and the lesson is paid for, so neither start may hand them out again.
  for (int start = 0; start < 2; ++start) {
    game->restart(5);
    EXPECT_EQ(coins(), 0);
  }
}

TEST_F(MergePlay, OfflineEarningsAreOfferedAfterSixHoursAndDoubledByAnAd) {
  awaitOfflineEarnings();
  const float atStart = coins();
  const float offered = offeredOfflineEarnings();
  EXPECT_GT(offered, 0);
  game->wait(2 * second);
  tap("Double");
  tap("FinishAd");
  // An ad doubles the offer, so twice the amount arrives on top of what was there.
  EXPECT_NEAR(coins(), atStart + 2 * offered, 2);
}

TEST_F(MergePlay, AQuitWhileOfflineEarningsShowLeavesThemForTheNextStart) {
  awaitOfflineEarnings();
  const float atStart = coins();
  const float offered = offeredOfflineEarnings();
  // Five seconds away earn next to nothing, so the same offer must come from the save.
  game->restart(5);
  game->until("OfflineEarnings", 10 * second);
  EXPECT_EQ(offeredOfflineEarnings(), offered);
  game->wait(2 * second);
  tap("Take");
  EXPECT_EQ(coins(), atStart + offered);
}

TEST(MergeBot, WinsTenLevelsFromAnEmptySave) {
  Playtest game({.game = {"merge"}});
  Bot::win(game, 10);
  game.finish();
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(MergeBot, PlaysTheSameGameForTheSameSeed) {
  const auto hashAfterTutorial = [] {
    Playtest game({.game = {"merge"}});
    Bot::win(game, 2);
    return game.finish().stateHash;
  };
  // Two full games one after the other, each with its own `Playtest`; state left over from the
  // first would show as a different hash.
  EXPECT_EQ(hashAfterTutorial(), hashAfterTutorial());
}

}  // namespace

}  // namespace brisk::merge
