/*
 * Checks how the currency holdings are stored, read back and changed by rewards. Some tests write
 * through the holdings and look at the raw preference store, others write raw preferences and look
 * at the decoded holdings. The order matters in the second kind, because the raw values have to be
 * in place before the holdings first read them.
 */
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "Code/Economy/Currencies.h"
#include "Code/Economy/GamesExts.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Engine/Prefs/PreferenceStore.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::Pair;

class CurrenciesTest : public EngineTest {
 protected:
  // Fetches the instance on each call instead of keeping a reference, so it still works after a
  // restart or a reset has replaced the instance.
  static const Currencies& held() { return Currencies::instance(); }
};

// The raw store is checked first and the decoded values second, so a change of format fails here
// even if writing and reading still agree with each other.
TEST_F(CurrenciesTest, KeepsItsStoredFormsAcrossARestart) {
  addAmount(held().softCurrency, 25);
  held().hardCurrency.set(3);
  held().equippedAccessories.set(
      {{"car", {{EditorBoxType::BodyBack, "wings"}, {EditorBoxType::HeadTop, "hat"}}}, {"van", {}}});
  held().autoGenPlotLevels.set({{{"wheat", 2}, 4}});
  held().autoGenPlotLevelsCrafting.set({{3, {2, "steel"}}});
  restartGame();

  // A fresh store starts with 500, so adding 25 gives 525.
  EXPECT_EQ(PreferenceStore::instance().getFloat("df35h14v6dfh26f", 0), 525);
  EXPECT_EQ(PreferenceStore::instance().getFloat("s64g4s4fs4g4d5s", 0), 3);
  // Each accessory is written as the number of its box type, an @ and the id, and # joins several
  // of them. A unit that wears nothing keeps its key with an empty text.
  EXPECT_THAT(PrefValStringDictionary("equippedAccessoriesV2").value().entries(),
              ElementsAre(Pair("car", "3@wings#0@hat"), Pair("van", "")));
  EXPECT_EQ(PrefValStringDictionary("autoGenPlotLevelsCrafting").value()["3"], "2@steel");

  EXPECT_EQ(held().equippedAccessories.value()["car"][EditorBoxType::HeadTop], "hat");
  EXPECT_TRUE(held().equippedAccessories.value()["van"].empty());
  EXPECT_EQ(held().autoGenPlotLevels.value()[FarmPlotKey("wheat", 2)], 4);
  EXPECT_EQ(held().autoGenPlotLevelsCrafting.value()[3], (CraftingPlot{2, "steel"}));
}

TEST_F(CurrenciesTest, SkipsWhatDoesNotDecode) {
  // A bad part costs only itself where the rest can be read: the car loses 6@halo but keeps 0@hat.
  // The van's text has no @, so its whole entry goes.
  PrefValStringDictionary("equippedAccessoriesV2").set({{"car", "6@halo#0@hat"}, {"van", "hat"}});
  // The first key is not a number and the second value has no level, which leaves only the entry
  // under 2.
  PrefValStringDictionary("autoGenPlotLevelsCrafting").set({{"x", "1@steel"}, {"1", "steel"}, {"2", "1@steel"}});
  PreferenceStore::instance().setInt("horizontalControlType", 2);

  EXPECT_EQ(held().equippedAccessories.value().size(), 1);
  EXPECT_THAT(held().equippedAccessories.value()["car"].entries(), ElementsAre(Pair(EditorBoxType::HeadTop, "hat")));
  EXPECT_EQ(held().autoGenPlotLevelsCrafting.value().size(), 1);
  EXPECT_EQ(held().horizontalControlType.value(), HorizontalControlType::Swipe);
  EXPECT_EQ(takeErrors().size(), 4);
}

// Each row is stored under a soft, a hard and an extra currency. Amounts above the range become
// the largest one and negative amounts become 0. What is not a number falls back to the starting
// balance, which is 500 for the soft currency and 0 for the others.
TEST_F(CurrenciesTest, AnAmountIsReadIntoTheCurrencysRangeAndShowsInTheCoinBox) {
  using Floats = std::numeric_limits<float>;
  constexpr float starting = 500;
  constexpr float most = GamesExts::largestShortAmount;
  const struct {
    Preference stored;
    float soft;
    float hard;
  } balances[] = {
      {Floats::infinity(), most, most},
      {"1e39", most, most},
      {"inf", most, most},
      {1e38F, most, most},
      {1e16F, most, most},
      {most, most, most},
      {3e9F, 3e9F, 3e9F},
      {-Floats::infinity(), 0, 0},
      {"-1e39", 0, 0},
      {-1e30F, 0, 0},
      {-1.F, 0, 0},
      {" 12.5 ", 12.5F, 12.5F},
      {Floats::quiet_NaN(), starting, 0},
      {"nan", starting, 0},
  };
  for (const auto& [stored, soft, hard] : balances) {
    SCOPED_TRACE(testing::PrintToString(stored));
    // The dictionary is stored as a count plus numbered keys and values, so the loop below can
    // write its single value like a plain preference.
    PreferenceStore::instance().setInt("extraCurrencies_count", 1);
    PreferenceStore::instance().setString("extraCurrencies_k_0", "steel");
    for (const char* key : {"df35h14v6dfh26f", "s64g4s4fs4g4d5s", "extraCurrencies_v_0"}) {
      // Writes the value in the type it has in the row, so that both stored floats and stored
      // texts are covered.
      std::visit(
          [&](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, float>) PreferenceStore::instance().setFloat(key, value);
            if constexpr (std::is_same_v<Value, std::string>) PreferenceStore::instance().setString(key, value);
          },
          stored);
    }
    // Without the reset, held() would go on showing the balances of the row before.
    Currencies::resetStatics();
    EXPECT_EQ(held().softCurrency.value(), soft);
    EXPECT_EQ(held().hardCurrency.value(), hard);
    EXPECT_EQ(held().extraCurrencies.value()["steel"], hard);
    // The corrected amount is also written back: after a stored NaN the store itself answers 500.
    EXPECT_EQ(PreferenceStore::instance().getFloat("df35h14v6dfh26f"), soft);
    // The coin box has to fit the longest expected text, which has six characters. 3e9 passes as
    // "3B".
    EXPECT_LE(GamesExts::toMinimalString(held().softCurrency.value(), true).size(), std::string("999.9M").size());
  }
}

// One claim is empty, one is silent and one is loud with two rewards. Only the last is announced,
// once and as a whole list, hence the single 2.
TEST_F(CurrenciesTest, AnnouncesWholeListsUnlessSilent) {
  const DisposableTracker tracker;
  std::vector<int> announced;
  held().onRewardsClaimed.subscribe(tracker,
                                    [&](const RewardList& list, Nothing) { announced.push_back(list.count()); });
  held().hardCurrency.set(999999);

  held().claimRewards({}, false);
  held().claimRewards({IReward::SoftCurrencyReward{150}}, true);
  held().claimRewards({IReward::HardCurrencyReward{1}, IReward::HardCurrencyReward{5}}, false);

  EXPECT_EQ(held().softCurrency.value(), 650);
  // The claim of 1 takes the balance from 999999 to 1000000. The claim of 5 then counts as already
  // owned and adds nothing.
  EXPECT_EQ(held().hardCurrency.value(), 1000000);
  EXPECT_THAT(announced, ElementsAre(2));
  EXPECT_THAT(takeInfos(), testing::Contains("Rewards: claiming HardCurrency(5)  alreadyHasIt=True"));
  // The listener refers to the local vector, so the subscription ends before the vector goes out
  // of scope.
  tracker.dispose();
}

}  // namespace
}  // namespace brisk
