/*
 * Drives the rewarded ads through a fake client that can answer, fail, stall or call back from
 * another thread. The first call to `getOrCreate` sets the manager up, and time then has to be
 * played for the configuration and the ad to arrive. Watching gives a future that completes with
 * true for a reward and false for none. The later tests cover the promotion that stands in for an
 * ad, the console and development runs.
 */
#include "Code/Lib/DevConsole/DevConsole.h"
#include "Code/Services/AdsManager.h"
#include "Engine/Core/Device.h"
#include "Engine/Core/Runtime.h"
#include "Tests/Code/Services/ServicesFixture.h"

namespace brisk {
namespace {

using namespace testing;
using Kind = IAdsManager::IRewardedAdState::Kind;
using Promotion = CrossPromoData::CrossPromoDataInit;

// The fixture reads the manager's state afresh for each check, since the state changes as frames
// are played.
class Ads : public ServicesFixture {
 protected:
  ~Ads() override {
    // Any error other than the load message fails the test here, so a test that provokes one must
    // take it first.
    EXPECT_THAT(takeErrors(), Each(StartsWith("Rewarded ad loaded with response : ")));
    // Drops callbacks that a test connected, as they may refer to its local variables.
    Device::connect({});
  }

  static Option<Promotion> promotionFor(const std::string& packageName) {
    return Promotion::create(Content::load<CrossPromoData>("Common/Services/CrossPromo"), packageName);
  }
  static IAdsManager::IRewardedAdState state() {
    return AdsManager::getOrCreate("unit", None).rewardedAdState().value();
  }
  // Needs a state that offers a watch, because the result of `maybeWatch` is dereferenced
  // unchecked.
  static Future<bool> watch() { return (*state().maybeWatch())("revive"); }

  void loadAd() {
    // Ads stay disabled until the remote configuration arrives, so the state right after creation
    // is never `Ready`.
    EXPECT_EQ(state().kind(), Kind::Disabled);
    play(2);
    ASSERT_EQ(state().kind(), Kind::Ready);
  }

  void skipOneAndWatchOne() {
    loadAd();
    const auto skipped = watch();
    play(1);
    tap("SkipAd");
    play(0.5f);
    EXPECT_EQ(skipped.value(), Some::a(false));

    const auto watched = watch();
    play(3.5f);
    // Time alone does not complete the watch, even after 3.5 seconds; the tap on the finish button
    // does.
    EXPECT_FALSE(watched.isCompleted());
    tap("FinishAd");
    play(0.2f);
    EXPECT_EQ(watched.value(), Some::a(true));
    EXPECT_EQ(state().kind(), Kind::NotReady);
    play(5.5f);
    EXPECT_EQ(state().kind(), Kind::Ready);
    EXPECT_FALSE(Scene::find("AdScreen"));
  }
};
using AdsThreads = Ads;

TEST_F(Ads, OnlyAWatchedAdIsRewardedAndTheNextOneLoads) {
  skipOneAndWatchOne();
  // A skipped ad counts as started too, hence two events for one reward.
  EXPECT_THAT(eventsWith(R"({"name":"Ads_startWatch_rewarded","params":{"purpose":"revive"}})"), SizeIs(2));
  EXPECT_EQ(services->ads().requestConfiguration().maxAdContentRating, MaxAdContentRating::G);
}

TEST_F(AdsThreads, TheClientMayCallBackFromItsOwnThread) {
  startAgain(ServiceMode::Threaded);
  skipOneAndWatchOne();
}

TEST_F(Ads, AnAdTakesAllInputFromTheCallOnAndOutlivesTheScene) {
  Scene::load([] {});
  loadAd();
  Input::queuePress(1, {10, 400});
  Input::queueKey(Key::Left, true);
  runFrames();
  const auto watched = watch();
  // No frame has run since `watch`, so the input must be blocked by the call itself.
  EXPECT_TRUE(UiQuery::topHitAt({10, 400}));
  EXPECT_FALSE(Input::primary().held);
  EXPECT_EQ(Input::axis("Horizontal"), 0);

  // A second watch during an open ad completes with false and leaves the first one pending, which
  // still pays after the scene reload.
  const auto second = watch();
  Scene::requestReload();
  play(3.5f);
  EXPECT_EQ(second.value(), Some::a(false));
  tap("FinishAd");
  play(0.5f);
  EXPECT_EQ(watched.value(), Some::a(true));
  // The left key was never released, so the axis returns to -1 once the ad lets go of the input.
  EXPECT_EQ(Input::axis("Horizontal"), -1);
}

TEST_F(Ads, TheManagerRecoversFromAFailingClient) {
  services->ads().setMode(ServiceMode::Fail);
  state();
  play(3);
  EXPECT_EQ(state().kind(), Kind::NotReady);
  services->ads().setMode(ServiceMode::Answer);
  play(3);
  ASSERT_EQ(state().kind(), Kind::Ready);

  // The ad is already loaded here, so this covers a failure to open it rather than to load it. The
  // watch must still complete, or its caller would wait forever.
  services->ads().setMode(ServiceMode::Fail);
  const auto unopened = watch();
  play(11);
  EXPECT_EQ(unopened.value(), Some::a(false));
  EXPECT_EQ(state().kind(), Kind::NotReady);
  EXPECT_THAT(takeErrors(), Contains("Rewarded ad failed to load an ad with error : No fill."));
  services->ads().setMode(ServiceMode::Answer);
  play(6);
  EXPECT_EQ(state().kind(), Kind::Ready);
}

TEST_F(Ads, TheRemoteSwitchHidesALoadedAd) {
  loadAd();
  TextFile::replace(pathOf("remote-config.json"), R"({"ads_enabled": false})");
  play(1.5f);
  EXPECT_EQ(state().kind(), Kind::Disabled);
  EXPECT_FALSE(state().maybeWatch());
}

TEST_F(Ads, ThePromotionStandsInOnceAndClosesOnlyAfterItsCountdown) {
  services->ads().setMode(ServiceMode::Stall);
  // The promotion has to be passed before `state` is called, which passes none and gets the
  // manager that already exists.
  AdsManager::getOrCreate("unit", promotionFor("ours"));
  play(1);
  const auto watched = watch();
  play(1.5f);
  EXPECT_THAT(UiQuery::visibleTexts(), Contains("Reward in 4 s"));
  play(4);
  // After 5.5 seconds the close button is still inactive; one second later it can be tapped.
  EXPECT_FALSE(Scene::find("ClosePromo")->active());
  play(1);
  tap("ClosePromo");
  EXPECT_EQ(watched.value(), Some::a(true));
  EXPECT_THAT(eventsWith("Ads_startWatch_rewarded_promo"), SizeIs(1));

  services->ads().setMode(ServiceMode::Answer);
  play(2);
  watch();
  play(3.5f);
  tap("FinishAd");
  play(0.1f);
  // With the real ad used up, the state is `NotReady` rather than offering the promotion a second
  // time.
  EXPECT_EQ(state().kind(), Kind::NotReady);
}

TEST_F(Ads, ThePromotionOpensAnotherAppsPageAndNeverOurOwn) {
  std::vector<std::string> opened;
  // The callback records the address and returns true for any that is not empty.
  Device::connect({.openUrl = [&opened](const std::string& url) { return !opened.emplace_back(url).empty(); }});
  for (int i = 0; i < 6; ++i) {
    const auto watched = promotionFor("com.example.jellyorchard")->show();
    play(0.5f);
    tap("OpenPromo");
    EXPECT_EQ(watched.value(), Some::a(true));
  }
  EXPECT_THAT(opened, AllOf(SizeIs(6), Each("https://example.com/moon-moles")));

  const auto alone = define<CrossPromoData>(R"(
use: Common/Services/CrossPromo
CrossPromoData: {_entries: [{_sprite: Common/Sprites/Gem, _url: "https://example.com", _appPackageName: ours}]})");
  EXPECT_FALSE(Promotion::create(alone, "ours"));
  // Package names are compared by exact case, so `Ours` does not exclude the entry of `ours`.
  EXPECT_TRUE(Promotion::create(alone, "Ours"));
}

TEST_F(Ads, TheConsoleShowsWhatCanBeWatched) {
  const auto console = instantiate(Content::load<DevConsole>("Common/Console/DevConsole"));
  loadAd();
  console->open(true);
  play(0.5f);
  EXPECT_THAT(UiQuery::visibleTexts(), IsSupersetOf({"rewarded ready. show?", "no cross promo"}));
}

TEST_F(Ads, ADevelopersRunTossesACoin) {
  Runtime::setDevelopment(true);
  int rewarded = 0;
  // In development a watch completes without a frame. The dereference matters: it counts the
  // reward itself, not the mere presence of a result.
  for (int i = 0; i < 200; ++i) rewarded += *watch().value() ? 1 : 0;
  // The standard deviation of 200 fair tosses is about 7, so a margin of 30 is over four of them.
  EXPECT_NEAR(rewarded, 100, 30);
}

}  // namespace
}  // namespace brisk
