/*
 * Shows the screens that the games have in common, moves between them by taps or by setting the
 * state, and checks what can be seen and tapped. A test first calls prepare, then adjusts the
 * mode, and then shows the screens, which take their layout from that mode. The store, the screen
 * size and the language are shared by the whole process, so tests that open a store on a folder or
 * resize the screen put these back at their end.
 */
#include "Code/CommonUI/Finish/FinishedLevelExit.h"
#include "Code/CommonUI/Popups/SimpleBuyHardCurrencyPopupItem.h"
#include "Code/CommonUI/Screens/SavingNotice.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Code/Lib/UI/UIButton.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/TextFile.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Render/Text/Markup.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets/Dropdown.h"
#include "Platform/LocalServices.h"
#include "Tests/Code/CommonUI/ScreensFixture.h"
#include "Tests/Support/AnalyticsFile.h"
#include "Tests/Support/FullDisk.h"
#include "Tests/Support/SaveButton.h"
#include "Tests/Support/ScreenShapes.h"

namespace brisk {
namespace {

using CommonScreens = ScreensFixture;
using enum CommonGameMode;

TEST_F(CommonScreens, ButtonsLeadThroughARun) {
  prepare();
  showScreens();
  EXPECT_TRUE(shows("Start level 2"));
  const auto stateAfter = [this](const std::string& button) {
    tap(button);
    return state();
  };
  EXPECT_EQ(stateAfter("Settings"), "Settings");
  EXPECT_EQ(stateAfter("Close"), "MainMenu");
  EXPECT_THAT(stateAfter("Endless"), testing::EndsWith("-Endless"));
  // The tap on Endless may lead to a screen before the run, so play is entered by hand before the
  // pause button is tried.
  enter(State::Playing{Endless});
  EXPECT_EQ(stateAfter("Pause"), "Paused-Endless");
  EXPECT_EQ(stateAfter("Resume"), "Playing-Endless");
  tap("Pause");
  // Going to the menu loads the scene anew, which the state alone would not tell.
  const int loads = Scene::loadCount();
  tap("ToMenu");
  EXPECT_EQ(Scene::loadCount(), loads + 1);
}

TEST_F(CommonScreens, EveryScreenSaysWhileProgressCannotBeSavedAndOnceItIsAgain) {
  const TemporaryFolder folder;
  // The store works on a folder here, because a full disk can only stop one that writes to disk.
  PreferenceStore::open(folder.path());
  prepare(2);
  showScreens();
  EXPECT_FALSE(shows("progress"));
  {
    // The disk counts as full until the end of this block. After it, saving can succeed again.
    const FullDisk full;
    // The changed balance gives the store something to write, and with that something that can
    // fail.
    held().softCurrency.set(7);
    settle();
    EXPECT_TRUE(shows("Your progress cannot be saved."));
    enter(State::Shop{});
    EXPECT_TRUE(shows("Your progress cannot be saved."));
  }
  runSeconds(2);
  EXPECT_TRUE(shows("Your progress is saved again"));
  // One second more than the good news stays, so that it is surely gone.
  runSeconds(SavingNotice::secondsShownOnceSaved + 1);
  EXPECT_FALSE(shows("progress"));
  // Exactly one error is expected, although the trouble lasted over several screens.
  EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be saved")));
  // The folder goes away at the end of the test, so the store has to let go of it before.
  PreferenceStore::openInMemory();
}

TEST_F(CommonScreens, DuringPlayTheNoticeIsAButtonThatTellsItsSentenceForAMoment) {
  const TemporaryFolder folder;
  PreferenceStore::open(folder.path());
  prepare(2);
  showScreens();
  enter(State::Playing{Level});
  {
    const FullDisk full;
    held().softCurrency.set(7);
    settle();
    EXPECT_FALSE(shows("Your progress cannot be saved."));
    // Levels are counted from 0 in the save and from 1 on the screen, so index 2 reads as Level 3.
    EXPECT_TRUE(shows("Level 3"));
    tap("Ask");
    settle();
    // In place of the level bar, which would show through it otherwise.
    EXPECT_TRUE(shows("Your progress cannot be saved."));
    EXPECT_FALSE(shows("Level 3"));
    runSeconds(SavingNotice::secondsShownWhenAsked + 1);
    EXPECT_FALSE(shows("Your progress cannot be saved."));
    EXPECT_TRUE(shows("Level 3"));
    // A paused game has room for the sentence without being asked. Resuming brings back the button
    // alone.
    tap("Pause");
    EXPECT_TRUE(shows("Your progress cannot be saved."));
    tap("Resume");
    EXPECT_FALSE(shows("Your progress cannot be saved."));
  }
  runSeconds(2);
  // Once saving works again the button disappears too, and during play no sentence announces it.
  EXPECT_TRUE(reachable("Ask").empty());
  EXPECT_FALSE(shows("progress"));
  takeErrors();
  PreferenceStore::openInMemory();
}

// Outside play the sentence that the button tells hides the screen for a moment, or until a tap on it, which the screen
// under it never gets.
TEST_F(CommonScreens, ATapOnTheVeilEndsTheSentenceAtOnceAndTheScreenUnderItGetsNone) {
  const TemporaryFolder folder;
  PreferenceStore::open(folder.path());
  // One day with a gift of 75 coins gives the daily rewards screen something to show.
  prepare(2, "_maybeDailyRewards: {_dayAndReward: {0: {_rewards: [_rewards: [SoftCurrencyReward: 75]]}}}");
  showScreens();
  const Vector2 size = Screen::size();
  // The daily gifts' title leaves no room for the sentence on a small screen.
  Screen::setSize(360, 640);
  enter(State::DailyRewards{});
  {
    const FullDisk full;
    held().softCurrency.set(7);
    settle();
    // The place of the button is noted while it can still be reached, since the sentence will
    // cover it.
    const Vector2 close = UiQuery::centerOf(*reachable("Close").at(0));
    ASSERT_FALSE(shows("Your progress cannot be saved."));
    tap("Ask");
    EXPECT_TRUE(shows("Your progress cannot be saved."));
    EXPECT_TRUE(reachable("Close").empty());
    // This tap lands exactly on the covered button. The veil takes it, so the state stays at the
    // daily rewards, and only the next tap closes them.
    tapAt(close);
    settle();
    EXPECT_FALSE(shows("Your progress cannot be saved."));
    EXPECT_EQ(state(), "DailyRewards");
    tap("Close");
    EXPECT_EQ(state(), "MainMenu");
  }
  Screen::setSize(static_cast<int>(size.x), static_cast<int>(size.y));
  takeErrors();
  PreferenceStore::openInMemory();
}

/// The texts of the screen that a shown sentence of the notice overlaps with its box, unless the notice hides them.
std::vector<std::string> textsUnderTheNotice(const SceneObject& notice) {
  std::vector<std::string> covered;
  const std::vector<const TextLabel*> labels = UiQuery::visibleLabels();
  for (const TextLabel* sentence : labels) {
    if (!sentence->owner().isWithin(notice)) continue;
    // The box is the rectangle of the sentence's parent, which may be larger than the text itself.
    const Rect box = sentence->owner().parent()->component<UiRect>()->screenRect();
    for (const TextLabel* label : labels) {
      const Rect rect = label->owner().component<UiRect>()->screenRect();
      // A label that holds nothing but markup draws no text, so nothing of it can be covered.
      if (Markup::parse(label->text()).visibleText().empty()) continue;
      // If the topmost thing at the label's centre belongs to the notice, the notice hides that
      // text, which is allowed. What counts is a text that still shows while the box overlaps it.
      const Handle<SceneObject> top = UiQuery::topHitAt(rect.center());
      const bool hidden = top.exists() && top->isWithin(notice);
      if (!label->owner().isWithin(notice) && rect.overlaps(box) && !hidden) covered.push_back(label->text());
    }
  }
  return covered;
}

/// What of the common screens a game shows as its own do.
struct GameLayout {
  const char* name;
  UiScreenType type;
  bool levelInMenu = false;
  bool walletInMenu = false;
};

// GoogleTest finds this function through the type's namespace and prints the layout's name in its
// messages instead of the bytes of the struct.
void PrintTo(const GameLayout& game, std::ostream* out) { *out << game.name; }

class SavingNoticeOfEachGame : public ScreensFixture, public testing::WithParamInterface<GameLayout> {};

// In English, in long languages and from right to left, on the narrowest and the widest screens, in each game's layout:
// a screen that keeps no room for the sentence has the button stand for it, and the sentence that it tells hides what
// lies under it. Wherever the button stands it covers nothing of the screen, icons included: what a game shows in its
// scene, such as a unit's badge, may take the sentence's room on any screen.
TEST_P(SavingNoticeOfEachGame, CoversNoTextOfAnyScreenAndItsButtonNothingAtAll) {
  const TemporaryFolder folder;
  PreferenceStore::open(folder.path());
  prepare(2);
  // The layout has to be chosen before the screens are built from it.
  mode.uiType = GetParam().type;
  mode.showLevelInMainMenu = GetParam().levelInMenu;
  mode.showSoftCurrencyInGame = GetParam().walletInMenu;
  const auto ui = showScreens();
  const FullDisk full;
  held().softCurrency.set(7);
  // One notice serves all screens, languages and sizes of this test, so it is looked up only once.
  const SceneObject& notice = *Scene::find("SavingNotice");
  const Vector2 size = Screen::size();
  // The result screen needs a reward that has been paid, here 10 coins, and an exit, which does
  // nothing.
  const FinishedLevelExit won = FinishedLevelExit::pay({IReward::SoftCurrencyReward{10}}, [] {});
  const State finished = State::Finished(
      Level, LevelFinishedRewardData{LevelFinishedRewardData::RegularRunner{won.paid(), won.continueButton()}});
  // Each language comes with a word from its sentence. Every one of the four is combined with all
  // screen shapes and twelve screens, and the text in where names the combination that failed.
  for (const auto& [language, sentence] :
       {std::pair{Language::English, "progress"}, std::pair{Language::German, "Fortschritt"},
        std::pair{Language::Greek, "πρόοδός"}, std::pair{Language::Arabic, "تقدمك"}}) {
    Translations::languagePrefVal().set(static_cast<int>(language));
    for (const Vector2Int shape : screenShapes) {
      Screen::setSize(shape.x, shape.y);
      for (const State& screen :
           {State(State::MainMenu{}), State(State::Shop{}), State(State::DailyRewards{}), State(State::Settings{}),
            State(State::AutoGenCurrency{}), State(State::OfflineEarnings{120}), State(State::SpinWheel{Level}),
            State(State::UpgradesWindow{Level, {}}), State(State::Playing{Level}), State(State::Paused{Level}),
            State(State::Dead{Level}), finished}) {
        enter(screen);
        settle();
        const std::string where = fmt::format("{} at {}x{}: {}", screen.toString(), shape.x, shape.y, sentence);
        // This has to come before the tap below, while the button may still stand in for the
        // sentence.
        EXPECT_THAT(graphicsUnderTheSaveButton(), testing::IsEmpty()) << where;
        // The menu keeps room below the balances, the result screen below its buttons.
        const bool keepsRoom = screen.is<State::MainMenu, State::Finished>();
        // Where a screen keeps room, the sentence must stand there unasked. Elsewhere the button
        // may take its place, and the sentence is then asked for.
        EXPECT_TRUE(shows(sentence) || !keepsRoom) << where;
        if (!shows(sentence)) {
          tap("Ask");
          EXPECT_TRUE(shows(sentence)) << where;
        }
        EXPECT_THAT(textsUnderTheNotice(notice), testing::IsEmpty()) << where;
        // Lets a sentence that was asked for run out, so that the next screen does not begin with
        // it open.
        runSeconds(SavingNotice::secondsShownWhenAsked + 1);
      }
    }
  }
  Screen::setSize(static_cast<int>(size.x), static_cast<int>(size.y));
  takeErrors();
  PreferenceStore::openInMemory();
}

// The function at the end names each test after its layout, which makes a single one easy to pick
// out.
INSTANTIATE_TEST_SUITE_P(Layouts, SavingNoticeOfEachGame,
                         testing::Values(GameLayout{"Runner", UiScreenType::Runner},
                                         GameLayout{"Tank", UiScreenType::Tanks},
                                         GameLayout{"Merge", UiScreenType::Merge, true, true},
                                         GameLayout{"TopDown", UiScreenType::TopDown, true}),
                         [](const testing::TestParamInfo<GameLayout>& game) { return std::string(game.param.name); });

// A new scene's first screen takes the place of the last scene's screen in its first frame, with nothing between them.
TEST_F(CommonScreens, TheFirstScreenOfASceneIsWholeInItsFirstFrameAndLaterOnesFade) {
  prepare();
  // Builds the screens directly and runs frames without settling, because settling would end a
  // fade before it could be noticed.
  const CommonUI::Init ui(instantiate(Content::load<CommonUI>("Common/CommonUI"), dfg().uiParent->sceneObject()), mode);
  runFrames();
  EXPECT_EQ(UiQuery::obstacleToTapping(*reachable("Start").at(0)), std::nullopt);
  EXPECT_TRUE(reachable("Close").empty());
  // Sets the state alone, so that the next check falls into the fade.
  mode.state.set(State::Shop{});
  runFrames();
  EXPECT_TRUE(reachable("Close").empty()) << "the shop fades in";
  settle();
  EXPECT_FALSE(reachable("Close").empty());
}

// The pause button of a run lies where the menu's settings button was.
TEST_F(CommonScreens, AScreenTakesNoInputWhileItFadesOutOrIn) {
  prepare();
  showScreens();
  // Both places are noted while the menu can be tapped. Later taps go to the points themselves,
  // whatever lies there by then.
  const Vector2 settings = UiQuery::centerOf(*reachable("Settings").at(0));
  const Vector2 start = UiQuery::centerOf(*reachable("Start").at(0));
  mode.state.set(State::Playing{Endless});
  // The fading menu is still visible, yet its start button must not turn the endless run into a
  // level.
  tapAt(start);
  EXPECT_TRUE(shows("Start level 2"));
  EXPECT_EQ(state(), "Playing-Endless");
  // The pause button already lies at this point but is still fading in. The same tap pauses the
  // run once everything has settled.
  tapAt(settings);
  EXPECT_EQ(state(), "Playing-Endless");
  settle();
  EXPECT_FALSE(shows("Start level 2"));
  tapAt(settings);
  EXPECT_EQ(state(), "Paused-Endless");
}

TEST_F(CommonScreens, OnlyTheVeryFirstLevelStartsByItself) {
  prepare(0);
  mode.startGameAutomaticallyForFirstLevel = true;
  // The level index is 0, but a later sublevel is enough to prevent the automatic start.
  subLevel.set(1);
  const auto ui = showScreens();
  tap("Endless");
  EXPECT_EQ(state(), "MainMenu");

  // The old screens are removed at once, so the second showing decides about the start afresh, now
  // with sublevel 0.
  ui.context().backing()->owner().destroyImmediately();
  subLevel.set(0);
  showScreens();
  EXPECT_EQ(state(), "Playing-Level");
  EXPECT_TRUE(shows("Level 1-1"));
}

TEST_F(CommonScreens, TheHudFollowsTheKindOfRun) {
  // Index 3 reads as Level 4, and the best distance of 120.7 is cut to 120. Coins gained belong to
  // a level, the best distance to an endless run, and the menu and the death screen show neither.
  prepare(3);
  held().mostTraveledDistance.set(120.7f);
  gained.set(Some::a(36));
  showScreens();
  EXPECT_FALSE(shows("Level 4") || shows("36"));
  enter(State::Playing{Level});
  EXPECT_TRUE(shows("Level 4") && shows("36") && !shows("Best"));
  enter(State::Paused{Endless});
  EXPECT_TRUE(shows("Best: 120") && !shows("Level 4") && !shows("36"));
  enter(State::Dead{Endless});
  EXPECT_FALSE(shows("Best") || shows("Level 4"));
}

TEST_F(CommonScreens, BalancesAreFlooredAndNeverWrapAround) {
  prepare();
  showScreens();
  held().softCurrency.set(41.9f);
  EXPECT_THAT(UiQuery::visibleTexts(), testing::Contains("41"));
  // This is more than a signed 32-bit integer can hold, so a detour through one would spoil the
  // number. It is shown shortened as 3.5B.
  held().softCurrency.set(3.5e9f);
  EXPECT_THAT(UiQuery::visibleTexts(), testing::Contains("3.5B"));
}

TEST_F(CommonScreens, TheSteeringHintComesAfterTwoIdleSeconds) {
  prepare(0);
  mode.showHorizontalMovementTutorial = true;
  showScreens();
  // The idle time counts from this touch: after 1.9 seconds the hint is not yet due, and settling
  // carries the clock past two.
  mode.lastTimeScreenWasTouchedRx.set(Clock::time());
  mode.state.set(State::Playing{Level});
  runSeconds(1.9f);
  EXPECT_FALSE(shows("steer"));
  settle();
  EXPECT_TRUE(shows("steer"));
  // A new touch takes the hint away at once, without a frame in between, and starts the count
  // again.
  mode.lastTimeScreenWasTouchedRx.set(Clock::time());
  EXPECT_FALSE(shows("steer"));
  runSeconds(2.5f);
  EXPECT_TRUE(shows("steer")) << "idle again";
}

TEST_F(CommonScreens, TheSteeringHintTeachesTheFirstLevelUntilTheFirstTouch) {
  prepare(0);
  mode.showHorizontalMovementTutorial = true;
  showScreens();
  enter(State::Playing{Level});
  runSeconds(3);
  EXPECT_TRUE(shows("steer"));
  // Unlike in the test before, a tap comes with the touch time. It ends the hint for this run, so
  // even five idle seconds do not bring it back.
  tapAt({1, 1});
  mode.lastTimeScreenWasTouchedRx.set(Clock::time());
  runSeconds(5);
  EXPECT_FALSE(shows("steer")) << "touched once in this run";
}

TEST_F(CommonScreens, TheSteeringHintIsNotShownOnceTheFirstLevelIsWon) {
  // Index 1 means that the first level has been won.
  prepare(1);
  mode.showHorizontalMovementTutorial = true;
  showScreens();
  enter(State::Playing{Level});
  runSeconds(5);
  EXPECT_FALSE(shows("steer"));
}

TEST_F(CommonScreens, AnalyticsHearOfLevelsSettingsAndRevives) {
  const TemporaryFolder folder;
  // The services are in place before the game restarts, so its events go to this folder.
  const LocalServices services(folder.path(), ServiceMode::Answer);
  restartGame();
  prepare(3);
  showScreens();
  runSeconds(2);
  // The level was first reported with sublevel -1. The change to 0 has to be reported as well,
  // once.
  subLevel.set(0);
  tap("Settings");
  // The number sent counts the revives before the current one: 0 for the first death and 1 for the
  // second. Completing the ad by hand stands for watching it.
  for (int death = 0; death < 2; ++death) {
    enter(State::Dead{Level});
    tap("Revive");
    ads.running.tryComplete(true);
  }
  settle();

  for (const char* parameters : {R"("level":3,"sublevel":-1)", R"("level":3,"sublevel":0)", R"("type":"settings")",
                                 R"("totalRevives":0)", R"("totalRevives":1)"}) {
    EXPECT_EQ(analyticsEventsWith(folder.path(), parameters).size(), 1) << parameters;
  }
  EXPECT_THAT(takeErrors(), testing::Each(testing::StartsWith("Rewarded ad loaded")));
}

TEST_F(CommonScreens, AHintForSomeLevelsEndsAtTheFirstPress) {
  prepare();
  for (const int level : {0, 1, 2, 3}) {
    // The level is set before the screens are built, and the old ones are destroyed after each
    // pass, so every pass decides anew. Only indices 1 and 2 show the sparkles.
    mode.cgid.level = level;
    const auto ui = showScreens().context().backing();
    const Handle<SceneObject> sparkles = ui->startButton()->owner().findChild("Sparkles");
    EXPECT_EQ(sparkles->active(), level == 1 || level == 2) << level;
    // The press lands in a corner, away from the button: a press anywhere ends the hint.
    tapAt({1, 1});
    EXPECT_FALSE(sparkles->active());
    ui->owner().destroyImmediately();
  }
}

TEST_F(CommonScreens, SettingsStoreWhatIsChosen) {
  prepare();
  showScreens();
  tap("Settings");
  EXPECT_TRUE(shows("English") && shows("Swipe"));
  // A point 100 to the right of the slider's middle stands for a volume above 0.7, and the audio
  // has to follow in the same step.
  tapAt(UiQuery::centerOf(*Scene::find("Volume")) + Vector2{100, 0});
  EXPECT_GT(held().volumeLevel.value(), 0.7f);
  EXPECT_EQ(Audio::masterVolume(), held().volumeLevel.value());

  tap("Steering");
  tap("Follow finger");
  tap("Language");
  tap("Català");
  EXPECT_EQ(Translations::language().value(), Language::Catalan);
  EXPECT_EQ(held().horizontalControlType.value(), HorizontalControlType::Follow);
  // The steering chosen in English now reads in Catalan, so the closed list is translated along
  // with the rest.
  EXPECT_TRUE(shows("Segueix el dit"));
}

TEST_F(CommonScreens, ALanguageWithoutANameIsLeftOutAndShiftsNoOther) {
  std::string settings = TextFile::read(Content::folder() + "/Common/Screens/Settings.yaml").value_or("");
  const std::string afrikaans = "    Afrikaans: Afrikaans\n";
  // Removes one language from the real settings. If that line were not found, erase would throw,
  // so a change in the content cannot go unnoticed here.
  settings.erase(settings.find(afrikaans), afrikaans.size());
  Content::define("Common/Screens/Settings", settings);
  prepare();
  showScreens();
  tap("Settings");
  EXPECT_TRUE(shows("English"));

  tap("Language");
  EXPECT_FALSE(shows("Afrikaans"));
  // Afrikaans stands above this row in the full list. If the row's position were mistaken for the
  // language, the missing name would shift the choice to a neighbour.
  tap("Català");
  EXPECT_EQ(Translations::language().value(), Language::Catalan);
}

TEST_F(CommonScreens, TheDevicesLanguageLeadsAndEveryRowStoresItsOwnLanguage) {
  // The device's language has to be known before the list is built, because it decides the first
  // row. It is set back as soon as the screens stand.
  Device::setLocale("ja_JP");
  prepare();
  Translations::languagePrefVal().set(static_cast<int>(Language::French));
  showScreens();
  Device::setLocale("en_US");
  const auto list = Scene::find("Language")->component<Dropdown>();
  const std::vector<std::string> names = list->options();
  ASSERT_THAT(names, testing::SizeIs(languageCount));
  EXPECT_THAT(std::vector(names.begin(), names.begin() + 4),
              testing::ElementsAre("日本語", "Afrikaans", "Bahasa Indonesia", "Català"));
  // The list's value is a position among its rows, not the number of a language.
  EXPECT_EQ(names.at(list->value()), "Français");

  // Row 0 has to store Japanese although it was moved to the top, and the rows after it must still
  // store their own languages.
  for (const auto& [position, language] : {std::pair{2, Language::Indonesian}, std::pair{0, Language::Japanese},
                                           std::pair{41, Language::ChineseTraditional}}) {
    list->setValue(position);
    EXPECT_EQ(Translations::languagePrefVal().value(), static_cast<int>(language)) << position;
  }
}

TEST_F(CommonScreens, TheStoreListsThePacksOfOneReward) {
  // Two packs hold a single reward, 77 and 99. The one with 88 mixes two kinds and must be left
  // out, so two buy buttons remain.
  prepare(1, R"(_commonUI: Common/CommonUI
_iapKeys:
  - IapDataConsumable: {_id: a, _googlePlayId: a, _rewards: [HardCurrencyReward: 77]}
  - IapDataConsumable: {_id: b, _googlePlayId: b, _rewards: [HardCurrencyReward: 88, SoftCurrencyReward: 1]}
  - IapDataConsumable: {_id: c, _googlePlayId: c, _rewards: [SoftCurrencyReward: 99]})");
  const auto ui = showScreens();
  tap("BuyGems");
  EXPECT_EQ(reachable("Buy").size(), 2);
  EXPECT_TRUE(shows("77") && shows("99") && !shows("88") && shows("Unavailable"));

  // Asks for the popup a second time while it is already open.
  ui.openSimpleBuyHardCurrencyPopup().push(nothing);
  settle();
  tap("Close");
  EXPECT_TRUE(ui.context().backing()->owner().componentsInChildren<SimpleBuyHardCurrencyPopupItem>().empty())
      << "one click ends both openings";
  // The start button can be reached only if no part of the popup is left over it.
  tap("Start");
}

TEST_F(CommonScreens, WithoutPacksThereIsNoStore) {
  prepare();
  // Without packs there is no button to open the store, so the request is sent by hand. It must
  // leave nothing behind that keeps the start button from being tapped.
  showScreens().openSimpleBuyHardCurrencyPopup().push(nothing);
  settle();
  EXPECT_TRUE(reachable("BuyGems").empty());
  tap("Start");
}

TEST_F(CommonScreens, EachLayoutOffersWhatItsGameHas) {
  prepare();
  for (const UiScreenType layout : enumValues<UiScreenType>()) {
    mode.uiType = layout;
    const auto ui = showScreens();
    // Exactly one start button also shows that the previous layout's screens, destroyed at the end
    // of each pass, are gone.
    EXPECT_EQ(reachable("Start").size(), 1);
    EXPECT_EQ(reachable("Shop").empty(), layout == UiScreenType::Merge);
    EXPECT_EQ(reachable("Endless").empty(), layout == UiScreenType::Merge || layout == UiScreenType::TopDown);
    EXPECT_EQ(shows("Start level 2"), layout != UiScreenType::TopDown);
    ui.context().backing()->owner().destroyImmediately();
  }
}

}  // namespace
}  // namespace brisk
