/*
 * Checks the wheel before a level, from the tap on its button to the upgrades applied and the
 * analytics written. The first spin of a day is free and later ones need an ad; a win notes the
 * day, which uses the free spin up. `open` fills the catalogue with options that record themselves
 * in `applied`, so a test can compare what was won with what the wheel shows. The last test needs
 * no screen and checks the stopping rule over many seeds.
 */
#include "Code/CommonUI/Wheels/GenericSpinWheel.h"
#include "Code/CommonUI/Wheels/SpinWheelOption.h"
#include "Engine/Core/Calendar.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/TemporaryFolder.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "Platform/LocalServices.h"
#include "Tests/Code/CommonUI/ScreensFixture.h"
#include "Tests/Support/AnalyticsFile.h"

namespace brisk {
namespace {

using namespace testing;

constexpr const char* dayOfLastWin = "gotSpinWheelForFreeDayIdxPref";
constexpr float longestSpin = 6.2f;
// Lies outside the wheel's options 0 to 7, so that it can be told apart from a win in `applied`.
constexpr int unitsOwnUpgrade = 99;

class SpinWheel : public ScreensFixture {
 protected:
  SpinWheel() { restartGame(); }
  // Any other error logged during a test fails it; no errors at all pass too.
  void TearDown() override { EXPECT_THAT(takeErrors(), Each(StartsWith("Rewarded ad loaded"))); }

  void open(int level = 1, std::vector<int> options = {0, 1, 2, 3, 4, 5, 6, 7}) {
    prepare(level);
    mode.catalogue.applySpinWheelUpgradeOpt =
        Some::a(Closure<void(int)>([this](int each) { applied.push_back(each); }));
    mode.catalogue.allSpinWheelOptions = std::move(options);
    mode.catalogue.getSpinWheelOptionName = [](int option) { return RxVal::a("Boost" + std::to_string(option)); };
    mode.catalogue.getUpgradesToGiveOnStart = [](Handle<IMainUnitData>) { return std::vector{unitsOwnUpgrade}; };
    showScreens();
    enter(State::SpinWheel{CommonGameMode::Endless});
  }

  // Marks today as already won. The tests call it before `open`, so the wheel appears without its
  // free spin.
  static void useUpFreeSpin() { PreferenceStore::instance().setInt(dayOfLastWin, Calendar::localDayOfYear()); }

  /// The sector whose label stands highest is the one that the player sees under the pointer.
  static Handle<SpinWheelOption> topSector() {
    const auto sectors = Scene::find("SpinWheelScreen")->componentsInChildren<SpinWheelOption>();
    return *std::max_element(sectors.begin(), sectors.end(), [](auto a, auto b) {
      return a->text()->owner().position().y < b->text()->owner().position().y;
    });
  }

  /// The spin button shows its second colour, that of a spin that costs nothing.
  static bool looksFree() { return Scene::find("SpinWheelScreen")->findChild("Safe/Spin/Body/Face/Tone")->active(); }

  std::vector<std::string> events(const std::string& name) const { return analyticsEventsWith(_folder.path(), name); }

  std::vector<int> applied;

 private:
  // Must stay before `_services`, which is built from its path.
  TemporaryFolder _folder;
  LocalServices _services{_folder.path()};
};

TEST_F(SpinWheel, TheFreeSpinWinsWhatIsUnderThePointerAndLaterOnesCostAnAd) {
  open();
  EXPECT_TRUE(shows("Free spin"));
  EXPECT_TRUE(looksFree());
  tap("Spin");
  // Tapped while the wheel turns, this must start nothing: the clicks counted below number three,
  // one for this spin and two for the ads.
  tap("Spin");
  runSeconds(longestSpin);

  ASSERT_THAT(applied, Not(IsEmpty()));
  EXPECT_THAT(applied, Each(applied[0]));
  const std::string name = "Boost" + std::to_string(applied[0]);
  // One win can apply its option several times. If `applied` holds 3 twice, the sector reads
  // "Boost3 x2" and two events are written, each with level 2.
  const std::string count = std::to_string(applied.size());
  EXPECT_EQ(topSector()->text()->text(), name + " x" + count);
  EXPECT_NE(topSector()->image()->color(), topSector()->starterColor());
  EXPECT_THAT(events("SpinWheelResult"),
              AllOf(SizeIs(applied.size()), Each(HasSubstr(R"({"type":")" + name + R"(","level":)" + count))));
  EXPECT_EQ(PreferenceStore::instance().getInt(dayOfLastWin), Calendar::localDayOfYear());
  EXPECT_THAT(ads.purposes, IsEmpty());
  EXPECT_FALSE(shows("Free spin"));
  EXPECT_FALSE(looksFree()) << "the colour of an ad";
  EXPECT_TRUE(shows("Play"));

  applied.clear();
  // The skipped ad comes first, while `applied` is still empty, so that a spin it wrongly started
  // would show.
  for (const bool watched : {false, true}) {
    tap("Spin");
    ads.running.tryComplete(watched);
    runSeconds(longestSpin);
    EXPECT_EQ(applied.empty(), !watched);
  }
  EXPECT_THAT(ads.purposes, ElementsAre("spinWheel", "spinWheel"));
  EXPECT_THAT(events("Click_SpinWheel"), ElementsAre(HasSubstr(":0}"), HasSubstr(":1}"), HasSubstr(":2}")));

  tap("Continue");
  EXPECT_EQ(state(), "Playing-Endless");
  // The unit's own upgrade is given as play starts, after the wins of the wheel.
  EXPECT_EQ(applied.back(), unitsOwnUpgrade);
}

TEST_F(SpinWheel, AnEmptyWheelKeepsTheSpinFree) {
  open(1, {});
  tap("Spin");
  runSeconds(longestSpin);
  // With no option to win, the free spin is not used up, so the second tap asks for no ad either.
  tap("Spin");
  EXPECT_THAT(events("Click_SpinWheel"), SizeIs(2));
  EXPECT_THAT(ads.purposes, IsEmpty());
  EXPECT_THAT(applied, IsEmpty());
}

TEST_F(SpinWheel, IsSkippedOnTheFirstLevel) {
  open(0);
  EXPECT_EQ(state(), "Playing-Endless");
}

TEST_F(SpinWheel, WithoutAnAdItStaysDisabledAndIsThenSkipped) {
  useUpFreeSpin();
  open();
  // Taken away only after the wheel is open, because entering it with neither a free spin nor an
  // ad skips it, as the end of this test shows.
  ads.state.set(IAdsManager::IRewardedAdState::notReady());
  tap("Spin");
  EXPECT_TRUE(shows("No video"));
  tap("Ok");

  ads.state.set(IAdsManager::IRewardedAdState::ready(ads.watch));
  // The ad is back, but the wheel stays disabled after the refusal, so this tap counts as no
  // click.
  tap("Spin");
  EXPECT_THAT(ads.purposes, IsEmpty());
  EXPECT_THAT(events("Click_SpinWheel"), IsEmpty());

  ads.state.set(IAdsManager::IRewardedAdState::notReady());
  enter(State::SpinWheel{CommonGameMode::Level});
  EXPECT_EQ(state(), "Playing-Level");
}

TEST_F(SpinWheel, AnAdThatOutlastsTheSceneTurnsNothing) {
  useUpFreeSpin();
  open();
  tap("Spin");
  Scene::requestReload();
  settle();
  ads.running.tryComplete(true);
  // Long enough for a spin to finish, so that one wrongly started by the late answer would apply
  // its win.
  runSeconds(longestSpin);
  EXPECT_THAT(applied, IsEmpty());
}

// Every wheel, the pre-level one and the multiplier wheel of the result screen, comes to rest well inside a sector, so
// that a player can tell which one won, whatever it starts from and whatever speed is drawn.
TEST(GenericSpinWheelStop, RestsWellInsideASectorOverManySeeds) {
  using Wheel = GenericSpinWheel;
  float closest = Wheel::sectorDegrees;
  float largestNudge = 0;
  for (uint64_t seed = 1; seed <= 2000; ++seed) {
    RandomGenerator random(seed);
    const float angle = random.range(0.f, 360.f);
    float drawn = random.range(Wheel::slowestStart, Wheel::fastestStart);
    // Random draws hardly ever hit the limits, so each gets ten seeds: 100, 300 and so on take the
    // fastest start, 200, 400 and so on the slowest. There the speed may only be corrected
    // inwards.
    if (seed % 100 == 0) drawn = seed % 200 == 0 ? Wheel::slowestStart : Wheel::fastestStart;
    const float speed = Wheel::startSpeedFrom(angle, drawn);
    ASSERT_GE(speed, Wheel::slowestStart) << "seed " << seed;
    ASSERT_LE(speed, Wheel::fastestStart) << "seed " << seed;
    // The distance to the nearer border counts. If a sector were 45 degrees wide, a stop 40
    // degrees into it would be 5 from the border.
    const float intoSector = math::repeat(Wheel::restingAngle(angle, speed), Wheel::sectorDegrees);
    closest = std::min({closest, intoSector, Wheel::sectorDegrees - intoSector});
    largestNudge = std::max(largestNudge, std::abs(speed - drawn));
  }
  EXPECT_GE(closest, Wheel::leastFromBorder);
  // A third of a sector's turn, at most: the speed stays what was drawn, give or take a little.
  EXPECT_LT(largestNudge, 15);
}

}  // namespace
}  // namespace brisk
