/*
 * Tests the play-testing tools themselves on tiny scenes: Walk, which is won by walking far
 * enough, and Panels, which holds buttons. Input goes in through scripts, taps, a bot or a monkey,
 * and the outcome is read from the state, the errors, the report, the hash or the game's log. The
 * components leave their traces in the PreferenceStore under "touches", "quits" and "clicked", and
 * the tests read them with stored. optionsFor and startWalk give the tests the same content folder
 * and a fixed seed.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "Apps/Shared/Bots/Bot.h"
#include "Apps/Shared/Playtest/FrameMeter.h"
#include "Apps/Shared/Playtest/Monkey.h"
#include "Apps/Shared/Playtest/Playtest.h"
#include "Apps/Shared/Playtest/PlaytestReport.h"
#include "Apps/Shared/Playtest/Script.h"
#include "Apps/Shared/Playtest/StateHash.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/StandardJson.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Prefs/SaveFolder.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/TextLabel.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

int stored(std::string_view key) { return PreferenceStore::instance().getInt(key); }

// Relies on a key that was not yet set reading as 0, so the first call stores 1.
void countUp(std::string_view key) { PreferenceStore::instance().setInt(key, stored(key) + 1); }

/// The smallest game: walk to the right until past 10, then touch the screen for the next level.
struct Walker : Component {
  // Looks the walker up by name on each call, so the answer still holds after a reload. The scene
  // must have an object named Walk.
  static bool hasWon() { return Scene::find("Walk")->localPosition().x > 10; }

  void onFrame() override {
    // The random stride makes the walk depend on the seed, which is what lets two seeds end in
    // different hashes.
    const float stride = Input::axis("Horizontal") * Random::range(0.5f, 1.0f);
    owner().setLocalPosition(owner().localPosition() + Vector3::right() * stride);
    // Only letting go counts as a touch. A press that is still held after the win therefore leaves
    // the level on "Won" until it is released.
    if (!Input::primary().released) return;
    countUp("touches");
    if (hasWon()) Scene::requestReload();
  }

  void onAppQuit() override { countUp("quits"); }

  AUTHORED_FIELDS();
};
REGISTER_KIND(Component, Walker);

/// Stores its own place among its siblings under "clicked".
struct Knob : Component, ClickHandler, Pressable {
  void onPointerClick(const PointerEvent&) override {
    // The index counts from 0 and tells apart two buttons of the same name, which a stored name
    // could not.
    PreferenceStore::instance().setInt("clicked", owner().siblingIndex());
  }

  AUTHORED_FIELDS();
};
REGISTER_KIND(Component, Knob);

// Spins instead of sleeping, because only a busy thread uses up processor time.
void spendProcessorMs(double milliseconds) {
  const double until = Clock::processorMs() + milliseconds;
  while (Clock::processorMs() < until) {
  }
}

/// Costs each frame 5 ms of processor time, and as long again asleep.
struct Spender : Component {
  void onFrame() override {
    spendProcessorMs(5);
    // The sleep lengthens the frame without costing processor time, so the two measures of the
    // meter come apart: about 5 ms against 10 ms or more.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  AUTHORED_FIELDS();
};
REGISTER_KIND(Component, Spender);

// Nothing names this object again; constructing it is enough for Bot::win to find it for the scene
// Walk. One call plays one level: D stays down afterwards, and the tap's release asks for the
// reload that starts the next level.
const Bot bot{"Walk", [](Playtest& game) {
                game.key(Key::D, true);
                game.until("Won");
                game.tapAt(Playtest::at(0.5f, 0.5f));
              }};

PlaytestOptions optionsFor(std::string scene, uint64_t seed = 1) {
  return {.game = {.game = std::move(scene), .contentFolder = "Tests/Apps/Shared/Content", .seed = seed}};
}

Playtest startWalk(uint64_t seed = 1) {
  // The state has more after "Won" so that scripts can wait for a mere prefix. An error that
  // contains the expected text is left out of the game's errors.
  return Playtest(optionsFor("Walk", seed), {.state = [] { return Walker::hasWon() ? "Won(Level)" : "Walking"; },
                                             .isLevelWon = Walker::hasWon,
                                             .expectedErrors = {"No ad is ready"}});
}

// Returns what the script printed. The name "test" is what failures put before the line number, as
// in "test:2:".
std::string play(Playtest& game, const std::string& script) {
  std::istringstream input(script);
  std::ostringstream output;
  playScript(game, input, "test", output);
  return output.str();
}

TEST(PlaytestTest, AScriptPlaysThroughTheRealInput) {
  Playtest game = startWalk();
  // The comments, the blank line and the carriage return must not disturb the steps around them.
  // The script ends with the pointer still down, so the won level stays up for the checks that
  // follow.
  play(game, "# Walk home.\n\nkey right down\r\nuntil Won # a prefix is enough\nwait 5\npress 0.25 0.25\n");
  // A script gives places as fractions from the top left, while Input counts pixels from the
  // bottom left. On a screen of 540 by 960, 0.25 across is 135, and 0.25 down is 960 * 0.75 = 720.
  EXPECT_EQ(Input::primary().position, Vector2(135, 720));
  EXPECT_EQ(game.levelsWon(), 1);

  // Letting go is what Walker waits for: the level reloads, and the walker is back at its start.
  play(game, "release");
  EXPECT_EQ(game.state(), "Walking");
  EXPECT_GT(game.report().reloadMsMax, 0);
  EXPECT_THAT(game.errors(), IsEmpty());
}

TEST(PlaytestTest, TheMeterCountsProcessorTimeAndLeavesDrawingToTheFrameCount) {
  Playtest game = startWalk();
  Scene::find("Walk")->addComponent<Spender>();
  FrameMeter meter;
  meter.beginStart();
  const auto drawingThatSpends = [](double milliseconds) {
    return [milliseconds] {
      spendProcessorMs(milliseconds);
      return FrameStats{.drawCalls = 1};
    };
  };
  // With the Spender's 5 ms, the three frames cost about 45, 5 and 25 ms of processor time. Two of
  // them exceed 16 ms, but the count below is 1, as the frame right after beginStart is not held
  // against the limit.
  meter.playFrame(1.0f / 60, drawingThatSpends(40));
  meter.playFrame(1.0f / 60, drawingThatSpends(0));
  meter.playFrame(1.0f / 60, drawingThatSpends(20));

  PlaytestReport report;
  meter.fillIn(report);
  EXPECT_EQ(report.frames, 3);
  EXPECT_NEAR(report.cpuMsP50, 5, 1);
  // Stays at the Spender's 5 ms although one drawing took 40, so drawing is kept out of the
  // processor figures.
  EXPECT_NEAR(report.cpuMsMax, 5, 1);
  EXPECT_EQ(report.framesOver16Ms, 1);
  // This is time on the clock, so it holds the 5 ms of sleep as well as the 5 ms of work.
  EXPECT_GE(report.frameMsP50, 10);
  EXPECT_THAT(report.toJson(), HasSubstr(fmt::format(R"("cpu_ms_max":{:.3f},"frames_over_16ms":1,)", report.cpuMsMax)));
}

TEST(PlaytestTest, AFailedStepNamesItsLineAndItsReason) {
  Playtest game = startWalk();
  const std::vector<std::pair<std::string, std::string>> cases{
      {"wait 1\njump", "test:2: There is no command 'jump'"},
      {"wait -1", "wait FRAMES"},
      {"press 0.5", "press X Y"},
      {"move 270 480", "from 0 to 1"},
      {"key Space down", "key Left|"},
      {"release now", "not of the form"},
      {"until Won", "the state is 'Walking'"},
  };
  // One game serves all the cases, since a failed step throws and leaves it playable. No case
  // moves the walker, so the last one still finds it "Walking".
  for (const auto& failure : cases) {
    EXPECT_THAT([&] { play(game, failure.first); }, ThrowsMessage<StepFailure>(HasSubstr(failure.second)));
  }
}

TEST(PlaytestTest, ATapFindsTheMatchWithinReachOrSaysWhatIsInTheWay) {
  Playtest game(optionsFor("Panels"));
  play(game, "tap Buy");
  // The Buy in view is the second of its siblings, hence 1; the hidden one under Closed is passed
  // over.
  EXPECT_EQ(stored("clicked"), 1);

  // The last case shows that a path must match whole names: "hop/Buy" is the end of "Shop/Buy" and
  // still finds nothing.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Closed/Buy", "Panels/Closed/Buy is hidden"},
      {"Sell", "is covered by Panels/Shop/Cover"},
      {"hop/Buy", "the visible buttons are: Sell, Buy"},
  };
  for (const auto& failure : cases) {
    EXPECT_THAT([&] { game.tap(failure.first); }, ThrowsMessage<StepFailure>(HasSubstr(failure.second)));
  }
}

TEST(PlaytestTest, TheDumpNamesEveryButtonSoThatATapFindsIt) {
  Playtest game(optionsFor("Panels"));
  const auto sell = Scene::find("Sell");
  // With two siblings of one name, the dump has to number them, from 1, to keep them apart.
  sell->setName("Buy");
  // Without its cover, the former Sell can be tapped and is listed as not covered.
  Scene::find("Cover")->setActive(false);

  EXPECT_EQ(play(game, "dump"), R"({"state":"","texts":["Sale"],"buttons":[)"
                                R"({"name":"Buy[1]","rect":[0.0,0.0,0.5,0.1],"enabled":true,"covered":false},)"
                                R"({"name":"Buy[2]","rect":[0.5,0.9,0.5,0.1],"enabled":true,"covered":false}]})"
                                "\n");
  // "Sal" is enough for the text "Sale". Buy[2] is the second button, whose sibling index is 1.
  play(game, "expect Sal\ntap Shop/Buy[2]");
  EXPECT_EQ(stored("clicked"), 1);
}

TEST(PlaytestTest, BrokenTextAndATinyScreenHarmNothing) {
  PlaytestOptions options = optionsFor("Panels");
  // Makes the broken text go through drawing too, and not only through the layout and the dump.
  options.drawEveryFrame = true;
  Playtest game(options);
  // The byte ff cannot occur in UTF-8, and c3 opens a character of two bytes that the space after
  // it does not complete. The tags hold a bad colour, a negative size, a wrong closing tag and one
  // that breaks off. The dump must still be valid JSON.
  Scene::find("Title")->component<TextLabel>()->setText("\xff\xc3 <color=#zz><size=-5%>a</size></b><color=");
  game.wait();
  EXPECT_TRUE(StandardJson::parse(play(game, "dump")));

  Screen::setSize(1, 1);
  playMonkey(game, 10);
  EXPECT_EQ(game.finish().errors, 0);
}

TEST(PlaytestTest, OneSeedGivesOneHash) {
  const auto hashAfterMonkey = [](uint64_t seed) {
    Playtest game = startWalk(seed);
    playMonkey(game, 200);
    return game.finish().stateHash;
  };
  const uint64_t first = hashAfterMonkey(5);
  // The other seed plays between the two equal ones, so anything that a run left behind for the
  // next would also show in the last comparison.
  EXPECT_NE(hashAfterMonkey(6), first);
  EXPECT_EQ(hashAfterMonkey(5), first);
}

TEST(PlaytestTest, TheHashSeesTheWholeRunAndNotOnlyItsEnd) {
  struct Hashes {
    uint64_t ofTheEnd;
    uint64_t ofTheRun;
  };
  // Moves the walker up by `step` for one hashing interval and back for another. A step of 0 makes
  // the same calls, so the two runs differ only in where the walker stood in between.
  const auto playWithAStepAside = [](float step) {
    Playtest game = startWalk();
    const Handle<SceneObject> walker = Scene::find("Walk");
    walker->setLocalPosition(walker->localPosition() + Vector3::up() * step);
    game.wait(RunHash::interval);
    walker->setLocalPosition(walker->localPosition() - Vector3::up() * step);
    game.wait(RunHash::interval);
    return Hashes{hashGameState(), game.report().stateHash};
  };
  const Hashes straight = playWithAStepAside(0);
  const Hashes aside = playWithAStepAside(1);
  EXPECT_EQ(aside.ofTheEnd, straight.ofTheEnd);
  EXPECT_NE(aside.ofTheRun, straight.ofTheRun);
}

TEST(PlaytestTest, ARestartKeepsTheSaveAndMovesTheDateButAKillSkipsQuitting) {
  Playtest game = startWalk();
  game.tapAt({1, 1});
  game.wait(10 * Playtest::framesPerSecond);
  game.restart(3600);
  EXPECT_EQ(stored("quits"), 1);
  // Ten seconds of play and the 3600 given to restart make 3610.
  EXPECT_EQ((Calendar::utcTicks() - game.options().now) / Calendar::ticksPerSecond, 3610);

  game.tapAt({1, 1});
  game.killAndRestart();
  EXPECT_EQ(stored("touches"), 2);
  // The count is still 1, so the kill did not call onAppQuit; yet both touches were kept, the last
  // made just before it.
  EXPECT_EQ(stored("quits"), 1);
}

TEST(PlaytestTest, CountsOnlyUnexpectedErrors) {
  Playtest game = startWalk();
  EngineLog::warning("Careful");
  EngineLog::error("No ad is ready for revive");
  EngineLog::exception(std::runtime_error("Broken"));
  // The warning is no error, and the second line contains the expected "No ad is ready", so only
  // the exception remains.
  EXPECT_THAT(game.errors(), ElementsAre(HasSubstr("Broken")));
  EXPECT_EQ(game.finish().errors, 1);
}

TEST(PlaytestTest, TheGameLogKeepsEachFailureWithItsStackTrace) {
  const TemporaryFolder save;
  {
    PlaytestOptions options = optionsFor("Walk");
    options.game.saveFolder = save.path();
    Playtest game(options);
    EngineLog::error("Lost");
    EngineLog::info("Found");
  }
  std::string log;
  // The game has ended with its block above, so the log is complete. Reading up to a zero byte,
  // which the text does not hold, takes in the whole file.
  std::getline(std::ifstream(save.path() + "/game.log"), log, '\0');
  // In the order logged, and the trace names its frames.
  const size_t lost = log.find("[Error] Lost\n");
  const size_t found = log.find("[Log] Found\n");
  ASSERT_LT(lost, found);
  // Looks only between the two entries, so the trace must belong to the error.
  EXPECT_THAT(log.substr(lost, found - lost), HasSubstr("TestBody (PlaytestTest.cpp:"));
}

std::string gameLogIn(const std::string& folder) {
  std::string log;
  std::getline(std::ifstream(folder + "/game.log"), log, '\0');
  return log;
}

TEST(PlaytestTest, TheGameLogBeginsOnceTheSaveFolderIsTheGamesOwnAndCanBeWritten) {
  const TemporaryFolder save;
  PlaytestOptions options = optionsFor("Walk");
  // A file where a folder on the way to the save should be keeps the save from being made at the start.
  const std::string blocker = save.path() + "/blocker";
  std::ofstream(blocker) << "";
  options.game.saveFolder = blocker + "/save";
  {
    Playtest game(options);
    // Gives the game something to save, which fails while the blocker is in the way.
    countUp("touches");
    game.wait(1);
    EngineLog::info("Held back");
    std::filesystem::remove(blocker);
    // Gives the game time to try again now that the way is free; the line logged before that must
    // still reach the file, in its place.
    game.wait(3 * Playtest::framesPerSecond);
  }
  const std::string log = gameLogIn(*options.game.saveFolder);
  EXPECT_LT(log.find("cannot be saved"), log.find("[Log] Held back"));
  EXPECT_LT(log.find("[Log] Held back"), log.find("Saving works again"));
  // A text that is not found gives npos, the largest number, so the comparison above would hold
  // even without this line in the log.
  EXPECT_NE(log.find("Saving works again"), std::string::npos);

  // A second copy that is refused leaves nothing in the folder, which is the first's.
  std::filesystem::remove(*options.game.saveFolder + "/game.log");
  // Stands for the first copy, which holds the folder. The log was removed before, so one found
  // later could only come from the second.
  std::optional<SaveFolder> claimed(std::in_place, *options.game.saveFolder);
  const auto startAnother = [&] {
    // Runs in the child process of EXPECT_EXIT and reports through its exit code: 0 if the game
    // started, 1 if it was refused and left no log, 2 if it was refused but wrote one. _exit ends
    // the child without running destructors or the test's own cleanup.
    try {
      const Playtest another(options);
    } catch (const SaveFolderInUse& refusal) {
      std::fputs(refusal.what(), stderr);
      _exit(std::filesystem::exists(*options.game.saveFolder + "/game.log") ? 2 : 1);
    }
    _exit(0);
  };
  EXPECT_EXIT(startAnother(), testing::ExitedWithCode(1), "already running");
  claimed.reset();
  EXPECT_FALSE(std::filesystem::exists(*options.game.saveFolder + "/game.log"));
}

TEST(PlaytestTest, TheGamesBotPlaysUntilEnoughLevelsAreWon) {
  Playtest game = startWalk();
  Bot::win(game, 3);
  EXPECT_EQ(game.levelsWon(), 3);
}

TEST(PlaytestTest, AGameWithoutASceneSaysSo) {
  // The short name "tank" is turned into the path of its scene, which this test's content folder
  // does not hold.
  EXPECT_THAT([] { Playtest game(optionsFor("tank")); },
              ThrowsMessage<std::exception>(HasSubstr("no scene Tank/Scene")));
}

}  // namespace
}  // namespace brisk
