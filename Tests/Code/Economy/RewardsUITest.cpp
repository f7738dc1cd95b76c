/*
 * Plays the overlay that shows claimed rewards and checks it at chosen moments. Rewards are
 * granted through the holdings, whose announcement starts the sequence, and the tests then run
 * simulated seconds and look at the cards in the scene. Times in a test add up, so each check
 * depends on all the runs before it.
 */
#include "Code/Economy/RewardsUI.h"
#include "Code/Economy/SingleRewardUI.h"
#include "Code/Lib/UI/Translation/Translations.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Effects/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiGroup.h"
#include "Engine/UI/UiRect.h"
#include "Tests/Code/GameFixture.h"

namespace brisk {
namespace {

class RewardsUITest : public FakeGameTest {
 protected:
  // Sets round numbers, a delay and an interval of 1 second and cards of 100 pixels, so that the
  // expected times and places are easy to work out.
  RewardsUITest() {
    startGame();
    overlay =
        instantiate(define<RewardsUI>("{use: Common/Screens/Rewards, RewardsUI: {_delayBefore: 1, _interval: 1, "
                                      "_stayTime: 5}, children: {Cards: {children: {Item: {UiRect: {_size: 100}}}}}}"),
                    dfg().uiParent->sceneObject());
    overlay->init(dfg().tracker, dfg());
  }

  static void grant(std::initializer_list<float> amounts) {
    std::vector<IReward> rewards;
    for (const float amount : amounts) rewards.emplace_back(IReward::SoftCurrencyReward{amount});
    // Passes false for silent, because a silent claim is not announced and would show no cards.
    held().claimRewards(rewards, false);
  }

  std::vector<Handle<SingleRewardUI>> shown() const { return overlay->owner().componentsInChildren<SingleRewardUI>(); }
  template <class T>
  Handle<T> part(std::size_t item, const char* path) const {
    // Throws if the card has not appeared yet, which fails the test at that point.
    return shown().at(item)->owner().findChild(path)->component<T>();
  }
  float shade() const { return overlay->owner().findChild("Shade")->component<UiGroup>()->alpha(); }

  Handle<RewardsUI> overlay;
};

// The card is absent at 0.95 seconds and present at 1.05. It still rests at 6.95, is on its way at
// 7.15, and at 8.15 both card and shade are gone.
TEST_F(RewardsUITest, ARewardAppearsStaysAndFliesAway) {
  grant({150});
  runSeconds(0.95F);
  EXPECT_TRUE(shown().empty());
  runSeconds(0.1F);
  EXPECT_EQ(part<TextLabel>(0, "Flight/Pop/Name")->text(), "+150");
  // The language changes while the card is on the screen, so its text has to follow without being
  // built again.
  Translations::languagePrefVal().set(static_cast<int>(Language::German));
  EXPECT_EQ(part<TextLabel>(0, "Flight/Pop/Kind")->text(), "Münzen");

  runSeconds(5.9F);
  EXPECT_EQ(part<UiRect>(0, "Flight")->anchoredPosition().y, 0);
  runSeconds(0.2F);
  EXPECT_NE(part<UiRect>(0, "Flight")->anchoredPosition().y, 0);
  EXPECT_EQ(shade(), 1);
  runSeconds(1);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(shade(), 0);
}

TEST_F(RewardsUITest, SeveralComeOneByOneEachWithItsPlaceAndBurst) {
  grant({10, 100, 1000});
  // Cards come at about 1, 2 and 3 seconds, so two are there at 2.5 and all three at 3.5.
  runSeconds(2.5F);
  EXPECT_EQ(shown().size(), 2);
  runSeconds(1);
  // Two columns stand 120 apart around the middle, and the third card opens a second row 120
  // lower. The burst grows far more slowly than the amount: 100 times the coins give 5 times the
  // particles.
  const std::vector<std::pair<Vector2, int>> expected{{{-60, 0}, 10}, {{60, 0}, 22}, {{-60, -120}, 50}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_LT(distance(shown().at(i)->owner().component<UiRect>()->anchoredPosition(), expected[i].first), 0.01);
    EXPECT_EQ(part<ParticleSystem>(i, "Coins")->bursts().at(0).count, expected[i].second);
  }
}

TEST_F(RewardsUITest, OneCardIsInTheMiddleAndTenAreAllOnTheScreen) {
  const auto areaOf = [](Handle<SingleRewardUI> card) { return card->owner().component<UiRect>()->screenRect(); };
  Screen::setSize(720, 720);
  grant({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  runSeconds(1.1F);
  EXPECT_LT(distance(areaOf(shown().at(0)).center(), Screen::size() / 2), 0.5);
  // At 12.1 seconds the tenth card, due at about 10, has come and the first has not left yet.
  runSeconds(11);
  ASSERT_EQ(shown().size(), 10);
  for (const auto card : shown()) {
    EXPECT_GT(areaOf(card).yMin(), 0);
    EXPECT_LT(areaOf(card).yMax(), Screen::size().y);
  }
}

TEST_F(RewardsUITest, ALateRewardJoinsAtOnceAndKeepsTheOverlayUp) {
  grant({1});
  runSeconds(4);
  grant({2});
  // The overlay is already up, so the second card needs no new delay and appears within a frame.
  runFrames();
  EXPECT_EQ(shown().size(), 2);
  // At this point a single card would have been gone for about two seconds, so the shade can only
  // be up because of the late one.
  runSeconds(6.35F);
  EXPECT_EQ(shade(), 1);
  runSeconds(1);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(shade(), 0);
}

TEST_F(RewardsUITest, AReloadEndsARunningSequence) {
  grant({1, 2});
  runSeconds(1.5F);
  Scene::requestReload();
  // Runs longer than the old sequence would have needed, so anything left over from it would act
  // on objects the reload has removed.
  runSeconds(8);
  grant({3});
  // The balance counts 500 + 1 + 2 + 3, so the claims before and after the reload have both been
  // paid.
  EXPECT_EQ(held().softCurrency.value(), 506);
}

}  // namespace
}  // namespace brisk
