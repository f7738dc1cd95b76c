/*
 * Checks values that live in the PreferenceStore under a string key, from single numbers to arrays
 * and dictionaries. A restart is imitated by making a second object with the same key, which has
 * to find what the first one stored. Several tests write to the store directly to plant damaged
 * data, then look at both the value and the logged errors. Calling takeErrors also clears the log
 * for the next check, so its place among the steps matters.
 */
#include <climits>
#include <cstdint>
#include <string>

#include "Code/Lib/Functional/Exts/Strings.h"
#include "Code/Lib/Persistence/PrefVal.h"
#include "Code/Lib/Persistence/PrefValCollections.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class PrefVal : public EngineTest {
 protected:
  ~PrefVal() override { _tracker.dispose(); }

  static PreferenceStore& store() { return PreferenceStore::instance(); }

  /// Stores a dictionary of texts under the key "abc".
  static void storeEntries(const std::vector<std::pair<std::string, std::string>>& entries) {
    // The count says how many entries are read; entry i then has its key under abc_k_i and its
    // value under abc_v_i.
    store().setInt("abc_count", static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      store().setString("abc_k_" + std::to_string(i), entries[i].first);
      store().setString("abc_v_" + std::to_string(i), entries[i].second);
    }
  }

  DisposableTracker _tracker;
};

TEST_F(PrefVal, EveryScalarComesBackAfterARestart) {
  enum class Steering { Drag, Tilt };
  PrefValFloat("volume", 1).set(0.5F);
  PrefValInt("level", 0).set(7);
  PrefValBool("music", true).set(false);
  PrefValString("unit", "").set("Comet");
  PrefValLong("ticks", 0).set(-5'000'000'000);
  PrefValIntBase<Steering>("steering", Steering::Drag).set(Steering::Tilt);

  // Each fallback differs from the stored value, so a read that missed the store would show.
  EXPECT_EQ(PrefValFloat("volume", 1).value(), 0.5F);
  EXPECT_EQ(PrefValInt("level", 0).value(), 7);
  EXPECT_FALSE(PrefValBool("music", true).value());
  EXPECT_EQ(PrefValString("unit", "").value(), "Comet");
  EXPECT_EQ(PrefValLong("ticks", 0).value(), -5'000'000'000);
  EXPECT_EQ(PrefValIntBase<Steering>("steering", Steering::Drag).value(), Steering::Tilt);
  // This number is beyond the range of an int, and the store holds it as text.
  EXPECT_EQ(store().getString("ticks"), "-5000000000");
  // The store holds 7 here, which reads as false even though the fallback is true.
  EXPECT_FALSE(PrefValBool("level", true).value());
}

TEST_F(PrefVal, OnlyASetWritesAndAnEqualOneDoesToo) {
  const PrefValInt level("level", 3);
  level.subscribeWithoutEmit(_tracker, [](int) { FAIL(); });
  EXPECT_FALSE(store().hasKey("level"));
  // Setting the value it already has must not call the subscriber, yet it creates the key that was
  // absent until now.
  level.set(3);
  EXPECT_EQ(store().getInt("level"), 3);
}

TEST_F(PrefVal, ASetFromInsideASubscriberIsTheOneThatIsStored) {
  const PrefValInt coins("coins", 0);
  const PrefValStringArray owned("owned");
  // Subscribers run before the store is written, so set(150) leads to an inner set(99) first. When
  // the outer call goes on it must not store its own 150 over that. The test on 99 also ends the
  // recursion, because the inner set calls this subscriber again.
  coins.subscribeWithoutEmit(_tracker, [&](int amount) {
    if (amount <= 99) return;
    EXPECT_FALSE(store().hasKey("coins"));
    coins.set(99);
  });
  owned.subscribeWithoutEmit(_tracker, [&](const ReadOnlyList<std::string>& ids) {
    if (!ids.contains("gift")) owned.set(ids.add_("gift"));
  });
  coins.set(150);
  owned.set({"hat"});
  EXPECT_EQ(PrefValInt("coins", 0).value(), 99);
  EXPECT_EQ(PrefValStringArray("owned").value().items(), (std::vector<std::string>{"hat", "gift"}));
}

TEST_F(PrefVal, ADamagedLongIsReportedAndMendedByTheNextSet) {
  store().setString("ticks", "12x");
  const PrefValLong ticks("ticks", 42);
  std::vector<std::int64_t> seen;
  // With an unreadable value there is nothing to emit, so seen stays empty and the fallback of 42
  // does not stand in.
  ticks.subscribe(_tracker, [&](std::int64_t value) { seen.push_back(value); });
  EXPECT_THROW(ticks.value(), std::invalid_argument);
  EXPECT_THAT(takeErrors(), ElementsAre("Failed to parse long from string: 12x"));

  // The first 0 counts as a change from the unreadable state and is emitted; the second equals it
  // and is not.
  ticks.set(0);
  ticks.set(0);
  EXPECT_THAT(seen, ElementsAre(0));
  EXPECT_EQ(ticks.value(), 0);
}

TEST_F(PrefVal, AShrunkArrayLeavesItsTailUnread) {
  const PrefValStringArray owned("owned");
  owned.set({"a", "b", "c"});
  owned.set({"z"});
  // Old items stay in the store after shrinking, and the stored count alone keeps them from being
  // read.
  EXPECT_EQ(store().getString("owned_2"), "c");
  EXPECT_EQ(PrefValStringArray("owned").value().items(), std::vector<std::string>{"z"});
}

TEST_F(PrefVal, DictionariesKeepTheirLayoutAndOrder) {
  PrefValStringLongDictionary("abc").set({{"z", 1}, {"a", 2}});
  EXPECT_EQ(store().getInt("abc_count"), 2);
  EXPECT_EQ(store().getString("abc_k_1") + store().getString("abc_v_1"), "a2");
  // Longs are stored as text, so a dictionary of strings can read them. Having z before a shows
  // that entries keep their order and are not sorted.
  const auto reread = PrefValStringDictionary("abc").value();
  EXPECT_THAT(reread.entries(), ElementsAre(Pair("z", "1"), Pair("a", "2")));
}

TEST_F(PrefVal, AnUnreadableValueIsSkippedAndALaterKeyWins) {
  storeEntries({{"o", "3"}, {"p", "x"}, {"o", "5"}});
  const auto loaded = PrefValStringIntDictionary("abc").value();
  EXPECT_THAT(loaded.entries(), ElementsAre(Pair("o", 5)));
  EXPECT_THAT(takeErrors(),
              ElementsAre("Failed to parse value at index 1 for key 'abc' in PrefValStringStringDictionary. "
                          "Key: p, Value: x"));
}

TEST_F(PrefVal, AWholeNumberStoredAsTextIsReadByOneRuleEverywhere) {
  constexpr std::int64_t none = 1;  // Stands for no number: a fallback, an exception, a skipped entry.
  // Blanks around the number and one sign are allowed, a fraction is cut towards zero, and numbers
  // out of range stop at the nearest limit of the type asked for. So 2147483648 is exact as a long
  // but INT_MAX as an int. No readable row has the result 1, which keeps the marker unambiguous.
  const struct {
    const char* text;
    std::int64_t asLong;
    int asInt;
  } cases[] = {
      {"7", 7, 7},
      {" +12.9 ", 12, 12},
      {"\t-12.9\n", -12, -12},
      {"6.39e17", 639'000'000'000'000'000, INT_MAX},
      {"6.3934365e17", 639'343'650'000'000'000, INT_MAX},
      {"4611686018427387904", std::int64_t{1} << 62, INT_MAX},
      {"2147483648", 2'147'483'648, INT_MAX},
      {"-2147483649", -2'147'483'649, INT_MIN},
      {"9223372036854775807", INT64_MAX, INT_MAX},
      // 2^63, the first number beyond a long, and the last real below it.
      {"9223372036854775808", INT64_MAX, INT_MAX},
      {"9.223372036854775808e18", INT64_MAX, INT_MAX},
      {"9.223372036854774784e18", 9'223'372'036'854'774'784, INT_MAX},
      {"-9223372036854775808", INT64_MIN, INT_MIN},
      {"-9223372036854775809", INT64_MIN, INT_MIN},
      {"1e38", INT64_MAX, INT_MAX},
      {"1e300", INT64_MAX, INT_MAX},
      {"-1e30", INT64_MIN, INT_MIN},
      {"inf", INT64_MAX, INT_MAX},
      {"-inf", INT64_MIN, INT_MIN},
      {"nan", none, none},
      {"twelve", none, none},
      {"12x", none, none},
      {"+-5", none, none},
      {"", none, none},
  };
  for (const auto& [text, asLong, asInt] : cases) {
    SCOPED_TRACE(text);
    store().setString("stored", text);
    EXPECT_EQ(store().getInt("stored", none), asInt);
    storeEntries({{"x", text}});
    const auto longs = PrefValStringLongDictionary("abc").value();
    const auto ints = PrefValStringIntDictionary("abc").value();
    const PrefValLong single("stored", 0);
    // Unreadable text shows in three ways: the dictionaries drop the entry, the single value
    // throws, and getInt above gave its fallback.
    if (asLong == none) {
      EXPECT_THAT(longs.entries(), IsEmpty());
      EXPECT_THAT(ints.entries(), IsEmpty());
      EXPECT_THROW(single.value(), std::invalid_argument);
      EXPECT_EQ(takeErrors().size(), 2U);
    } else {
      EXPECT_THAT(longs.entries(), ElementsAre(Pair("x", asLong)));
      EXPECT_THAT(ints.entries(), ElementsAre(Pair("x", asInt)));
      EXPECT_EQ(single.value(), asLong);
      EXPECT_THAT(takeErrors(), IsEmpty());
    }
  }
}

TEST_F(PrefVal, AConverterThatRefusesOrThrowsCostsOnlyItsEntry) {
  const auto text = [](int number) { return std::to_string(number); };
  // std::stoi throws on text such as x, and the dictionary must catch that for a key as well as
  // for a value.
  const auto throwing = [](const std::string& digits) { return std::stoi(digits); };
  storeEntries({{"1", "2"}, {"x", "3"}, {"4", "y"}});
  const auto texts = PrefValStringStringDictionary<int, int>("abc", text, throwing, text, throwing).value();
  EXPECT_THAT(texts.entries(), ElementsAre(Pair(1, 2)));
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Key: x"), HasSubstr("Value: y")));

  // Builds a new dictionary at each call, so the second call reads the store afresh and meets the
  // damaged key.
  const auto levels = [&] {
    return PrefValStringFloatDictionary<int, float>("plots", text, Exts::parseInt, std::identity(), std::identity());
  };
  levels().set({{1, 1.5F}, {2, 2.5F}});
  store().setString("plots_k_0", "?");
  const auto floats = levels().value();
  EXPECT_THAT(floats.entries(), ElementsAre(Pair(2, 2.5F)));
  EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Key: ?, Value: 1.5")));
}

TEST_F(PrefVal, ADamagedCountReadsAsEmpty) {
  // A count below 0 or above 100,000 is taken as damage and logged, so a wild number cannot start
  // billions of reads.
  for (const int count : {-1, 100'001, 2'000'000'000}) {
    store().setInt("abc_count", count);
    EXPECT_TRUE(PrefValStringArray("abc").value().empty());
    EXPECT_TRUE(PrefValStringDictionary("abc").value().empty());
    EXPECT_EQ(takeErrors().size(), 2U) << count;
  }
  store().setInt("abc_count", 100'000);
  // The limit itself is still valid, and items absent from the store count as items without
  // raising an error.
  EXPECT_EQ(PrefValStringArray("abc").value().count(), 100'000);
  EXPECT_THAT(takeErrors(), IsEmpty());
}

}  // namespace
}  // namespace brisk
