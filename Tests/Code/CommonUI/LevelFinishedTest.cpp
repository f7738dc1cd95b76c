/*
 * Checks what a finished level pays, saves and shows. FinishedLevelExit pays the win at once and
 * hands out the buttons and the ad offer that go into the data of the Finished state; an extra is
 * either kept on the spot or left to be claimed after the reload. The tests tap through the screen
 * and read the balance, the stored level and the count of scene loads, often across a restart.
 * Preferences therefore lie in a real folder, so that a restart finds only what was saved.
 */
#include <unordered_map>

#include "Code/CommonUI/Finish/FinishedLevelExit.h"
#include "Code/CommonUI/Finish/LevelFinishedScreen.h"
#include "Code/Economy/SingleRewardUI.h"
#include "Engine/Assets/ReloadPreparation.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiParticles.h"
#include "Tests/Code/CommonUI/ScreensFixture.h"

namespace brisk {
namespace {

using Data = LevelFinishedRewardData;

RewardList coins(float count) { return {IReward::SoftCurrencyReward{count}}; }

class LevelFinished : public ScreensFixture {
 protected:
  LevelFinished() {
    // The store must be open before the game is prepared, so that the game reads and writes the
    // folder of this test.
    PreferenceStore::open(_folder.path());
    prepare();
    held().softCurrency.set(0);
    showScreens();
  }
  // The body runs before the members are destroyed, so the store lets go of the folder while it
  // still exists.
  ~LevelFinished() override { PreferenceStore::openInMemory(); }

  void finish(Data::IData data) {
    mode.state.set(State::Finished(CommonGameMode::Level, Data{std::move(data)}));
    runSeconds(1);
  }

  /// A level won for `earned`, as a mode ends one.
  static FinishedLevelExit win(const RewardList& earned) {
    // The level goes up inside the callback of pay, which lets a test expect reward and progress
    // to be saved together.
    return FinishedLevelExit::pay(earned, [] { PreferenceStore::instance().setInt("levelIdx", level() + 1); });
  }

  void finishWithOffer() {
    // This exit ends with the function, while its offer and button stay on the screen and are
    // tapped later.
    const FinishedLevelExit won = win(coins(100));
    finish(Data::RegularRunner{won.adOffer(ads.watch, coins(50), RxVal::a("More?")), won.continueButton()});
  }

  static int level() { return PreferenceStore::instance().getInt("levelIdx"); }
  static bool isSaved() { return !PreferenceStore::instance().hasUnsavedChanges(); }

  // Pays nothing itself, so that a balance shows only what a test leaves or keeps through it.
  FinishedLevelExit exit = FinishedLevelExit::pay({});

 private:
  TemporaryFolder _folder;
};

TEST_F(LevelFinished, TheWinIsSavedInTheFrameItIsWonAndAQuitOnItsScreenCostsOnlyTheExtra) {
  finishWithOffer();
  EXPECT_TRUE(shows("+100") && shows("+50") && shows("More?"));
  EXPECT_EQ(level(), 1);
  EXPECT_EQ(held().softCurrency.value(), 100);
  EXPECT_TRUE(isSaved());
  restartGame();
  settle();
  EXPECT_EQ(level(), 1);
  EXPECT_EQ(held().softCurrency.value(), 100);
}

TEST_F(LevelFinished, ASkippedAdIsNoWayOutAndAWatchedOnePaysTheExtra) {
  finishWithOffer();
  const int loads = Scene::loadCount();
  tap("Watch");
  ads.running.tryComplete(false);
  settle();
  EXPECT_EQ(Scene::loadCount(), loads);
  tap("Watch");
  ads.running.tryComplete(true);
  settle();
  EXPECT_EQ(Scene::loadCount(), loads + 1);
  EXPECT_EQ(level(), 1);
  EXPECT_EQ(held().softCurrency.value(), 150);
  EXPECT_THAT(ads.purposes, testing::Each("doubleLevelRewards"));
}

TEST_F(LevelFinished, AnAdThatAnswersAfterContinueChangesNothing) {
  finishWithOffer();
  tap("Watch");
  tap("Continue");
  // Counted after Continue has already reloaded, so that a second load caused by the late answer
  // would show.
  const int loads = Scene::loadCount();
  ads.running.tryComplete(true);
  settle();
  EXPECT_EQ(level(), 1);
  EXPECT_EQ(held().softCurrency.value(), 100);
  EXPECT_EQ(Scene::loadCount(), loads);
}

TEST_F(LevelFinished, WhatIsShownIsWhatThePlayerGets) {
  held().softCurrency.set(0.5f);
  held().hardCurrency.set(0);
  // Rewards are rounded up before they are paid: 92.23 becomes 93 and 1.5 becomes 2. The half coin
  // already held stays, which makes 93.5.
  const FinishedLevelExit won = win({IReward::SoftCurrencyReward{92.23f}, IReward::HardCurrencyReward{1.5f}});
  finish(Data::RegularRunner{won.paid(), won.continueButton()});
  EXPECT_TRUE(shows("+93") && shows("+2"));
  EXPECT_EQ(held().softCurrency.value(), 93.5f);
  EXPECT_EQ(held().hardCurrency.value(), 2);
}

TEST_F(LevelFinished, TheExtraIsClaimedInTheNextScene) {
  exit.leave(coins(100));
  // After three frames the claim is still waiting; after eight the next scene has made it.
  runFrames(3);
  EXPECT_EQ(held().softCurrency.value(), 0);
  runFrames(5);
  EXPECT_EQ(held().softCurrency.value(), 100);
  EXPECT_TRUE(isSaved());
}

TEST_F(LevelFinished, ACommitThatCannotWaitTakesTheExtraAlong) {
  exit.leave(coins(100));
  runFrames();
  // The claim is still waiting after one frame, so the commit itself has to make it. The later
  // settle proves that the next scene does not pay it again.
  PreferenceStore::instance().commit();
  EXPECT_EQ(held().softCurrency.value(), 100);
  EXPECT_TRUE(isSaved());
  settle();
  EXPECT_EQ(held().softCurrency.value(), 100);
}

TEST_F(LevelFinished, APauseOrAQuitClaimsFirstAndOnlyOnce) {
  exit.leave(coins(100));
  Application::setPaused(true);
  EXPECT_EQ(held().softCurrency.value(), 100);
  EXPECT_TRUE(isSaved());
  Application::setPaused(false);
  settle();

  FinishedLevelExit::pay({}).leave(coins(5));
  restartGame();
  EXPECT_TRUE(isSaved());
  settle();
  EXPECT_EQ(held().softCurrency.value(), 105);
}

TEST_F(LevelFinished, AnEndlessRunIsSetBesideTheBest) {
  // The distance is shown without its fraction, 120.7 as 120, and an equal one is no record. The
  // second finish must also replace the first reward instead of adding to it.
  finish(Data::EndlessRunner{coins(60), exit.continueButton(), 120.7f, 100});
  EXPECT_TRUE(shows("New record!") && shows("New: 120") && shows("Previous: 100") && shows("+60"));
  EXPECT_TRUE(reachable("Watch").empty());
  finish(Data::EndlessRunner{coins(45), exit.continueButton(), 100, 100});
  EXPECT_TRUE(shows("Best: 100") && !shows("record") && shows("+45") && !shows("+60"));
}

// It rests on its stop long enough to read the prize, which the screen shows whole, with the gems of the win, over the
// confetti of the stop.
TEST_F(LevelFinished, TheWheelKeepsTheMultiplierUnderItsPointerAsItStartsAndShowsItAsItStops) {
  // An amount is added as a spin starts, and `stops` rises only when the screen has rested on the
  // prize. In between, `kept` is one longer than `stops`.
  std::vector<int> kept;
  int stops = 0;
  const auto offer =
      Some::a(Data::UpgradeDataUsingWheel{[&kept](int amount) { kept.push_back(amount); }, [&stops] { ++stops; }});
  /// The effects of the screen that spray, each with whether it is drawn over the prize. A reward's own burst, which
  /// lies beneath its number, is left out.
  const auto sprays = [] {
    const Handle<SceneObject> won = Scene::find("Won");
    const auto isPrize = [won](const TextLabel& label) {
      for (Handle<SceneObject> object = label.owner().parent(); object; object = object->parent()) {
        if (object == won) return true;
      }
      return false;
    };
    std::unordered_map<Handle<UiParticles>, bool> found;
    // Relies on the children being listed in the order they are drawn: a spray listed after a
    // label of the prize lies over it.
    bool isPastThePrize = false;
    const auto& screen = Scene::find("WheelFrame")->componentInParents<LevelFinishedScreen>()->owner();
    for (const Handle<Component> component : screen.componentsInChildren<Component>()) {
      if (const auto label = component.as<TextLabel>(); label && isPrize(*label)) isPastThePrize = true;
      const auto spray = component.as<UiParticles>();
      if (spray && !spray->particles().empty() && !spray->owner().componentInParents<SingleRewardUI>()) {
        found.emplace(spray, isPastThePrize);
      }
    }
    return found;
  };
  // Sprays that already run at the start are set aside here, so that only the burst of the stop
  // counts as new later.
  std::unordered_map<Handle<UiParticles>, bool> spraysAsTheSpinStarts;
  /// Every other frame lasts `slowFrameSeconds`.
  const auto spin = [&](int won, float slowFrameSeconds = frameSeconds) {
    finish(Data::SpinWheelWon{{won, offer, exit.continueButton(), 2}});
    tap("Watch");
    ads.running.tryComplete(true);
    runFrames();
    spraysAsTheSpinStarts = sprays();
    EXPECT_EQ(kept.size(), static_cast<std::size_t>(stops) + 1) << "kept as the spin starts";
    // The slowest spin stops after 368 frames, however long they last.
    for (int frame = 0; frame < 370; ++frame) FrameLoop::step(frame % 2 == 0 ? frameSeconds : slowFrameSeconds);
  };
  const auto underPointer = [] {
    Handle<TextLabel> top;
    // The pointer is at the top of the wheel, so the label with the highest centre is the one it
    // points to.
    for (const auto label : Scene::find("WheelFrame")->componentsInChildren<TextLabel>()) {
      if (!top || UiQuery::centerOf(label->owner()).y > UiQuery::centerOf(top->owner()).y) top = label;
    }
    return top->text();
  };

  for (int round = 0; round < 4; ++round) {
    spin(50);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(round) + 1);
    // The kept amount is 50 times the multiplier: 150, for example, asks for "x3" under the
    // pointer.
    EXPECT_EQ("x" + std::to_string(kept.at(round) / 50), underPointer());
    int bursts = 0;
    for (const auto& [spray, isOverThePrize] : sprays()) {
      bursts += spraysAsTheSpinStarts.contains(spray) ? 0 : 1;
      EXPECT_FALSE(isOverThePrize) << "the prize is covered by " << spray->owner().name();
    }
    EXPECT_EQ(bursts, 1) << "the stop bursts";
    // The spin has stopped less than half a second ago, and its prize has counted up.
    runSeconds(0.9f);
    EXPECT_EQ(stops, round) << "left before the prize could be read";
    EXPECT_TRUE(shows("+" + std::to_string(kept.at(round))) && shows("+2") && !shows("+50"));
    // This finds disabled buttons too, so the button must still be there and yet refuse a tap.
    const auto spinButton = reachable("Watch");
    ASSERT_THAT(spinButton, testing::SizeIs(1));
    EXPECT_FALSE(spinButton.front()->component<UIButton>()->isEnabled()) << "one spin per screen";
    runSeconds(1);
    ASSERT_EQ(stops, round + 1);
  }
  for (const float slowFrameSeconds : {0.05f, 0.25f}) {
    // The prize is fixed before the wheel turns, so uneven frames may not change where it comes to
    // rest.
    spin(50, slowFrameSeconds);
    EXPECT_EQ("x" + std::to_string(kept.back() / 50), underPointer()) << "with frames of " << slowFrameSeconds << " s";
    runSeconds(2);
  }
  // Twice this amount is already 4,000,000,000, more than an int holds, so the product must stop
  // at the largest int instead of wrapping round.
  spin(2'000'000'000);
  EXPECT_EQ(kept.back(), std::numeric_limits<int>::max());
}

TEST_F(LevelFinished, AKeptPrizeIsSavedAtOnceAndShownButNotPaidAgainOnLeaving) {
  // The first list is what gets paid and the second what gets shown; both are rounded up, here
  // from 29.5 to 30.
  exit.keep(coins(29.5f), coins(29.5f));
  EXPECT_EQ(held().softCurrency.value(), 30);
  runFrames();
  EXPECT_TRUE(isSaved());
  restartGame();
  settle();
  EXPECT_EQ(held().softCurrency.value(), 30);

  std::vector<std::string> shown;
  const DisposableTracker tracker;
  held().onRewardsClaimed.subscribe(tracker, [&shown](const RewardList& rewards, Nothing) {
    for (const IReward& reward : rewards) shown.push_back(reward.asDebugString());
  });
  // The balance goes from 30 to 50 with the win, to 60 with the kept 10 and to 65 with the 5 left
  // behind. The claims announced are the 30 to be shown and the 5, but not the win. Once the exit
  // has been left, keeping more has no effect.
  const FinishedLevelExit next = FinishedLevelExit::pay(coins(20));
  next.keep(coins(10), coins(29.5f));
  next.leave(coins(5));
  settle();
  EXPECT_EQ(held().softCurrency.value(), 65);
  EXPECT_THAT(shown, testing::UnorderedElementsAre("SoftCurrency(30)", "SoftCurrency(5)"));
  next.keep(coins(10), coins(10));
  settle();
  EXPECT_EQ(held().softCurrency.value(), 65);
  EXPECT_THAT(shown, testing::SizeIs(2));
  // The listener writes into the local `shown`, so it has to end before the test returns.
  tracker.dispose();
}

// Every way off the screen reloads, so the next scene is copied ahead from when it shows, and not from the payment.
TEST_F(LevelFinished, TheScreenAsItShowsStartsCopyingTheNextSceneAhead) {
  const ReloadPreparation& preparation = *ReloadPreparation::ofThisRun();
  const FinishedLevelExit won = win(coins(100));
  // A second passes between payment and screen, to prove that the payment alone prepares nothing.
  runSeconds(1);
  EXPECT_EQ(preparation.waitingCount(), 0);
  finish(Data::RegularRunner{won.adOffer(ads.watch, coins(50), RxVal::a("More?")), won.continueButton()});
  EXPECT_GT(preparation.waitingCount(), 0);
}

TEST_F(LevelFinished, ALossWithoutOfferOrRewardShowsNeither) {
  finish(Data::SpinWheelLost{{0, None, exit.continueButton(), 0}});
  // The full list is compared, so a stray "+0" or an empty offer would fail as well.
  EXPECT_THAT(UiQuery::visibleTexts(), testing::ElementsAre("Defeat", "Continue"));
}

}  // namespace
}  // namespace brisk
