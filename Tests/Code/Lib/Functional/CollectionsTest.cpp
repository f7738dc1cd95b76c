/*
 * These tests cover the container, text and editor helpers, mostly at their edges: misses,
 * duplicates, empty input and order. The read-only containers answer changed copies, the lookups
 * answer optional values, and the sequence helpers are checked for how often they call the
 * function given to them. Matching joins two lists by key, with a fixture that holds both lists.
 * The tests need no engine and share no changing state.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "Code/Lib/Functional/Containers/KV.h"
#include "Code/Lib/Functional/Exts/Collections.h"
#include "Code/Lib/Functional/Exts/EditorControls.h"
#include "Code/Lib/Functional/Exts/Matching.h"
#include "Code/Lib/Functional/Exts/Strings.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Texts = std::vector<std::string>;

TEST(ReadOnlyList, UpdatesAnswerAFreshListAndLeaveTheirInput) {
  const ReadOnlyList<int> list{1, 2, 1};
  EXPECT_THAT(list.add_(4).items(), ElementsAre(1, 2, 1, 4));
  EXPECT_THAT(list.set_(9, 2).items(), ElementsAre(1, 2, 9));
  // Only the first of the two equal items goes.
  EXPECT_THAT(list.remove_(1).items(), ElementsAre(2, 1));
  // Removing what is not there still yields another list, and lists with the same items count as
  // unequal here.
  EXPECT_NE(list.remove_(7), list);
  EXPECT_THROW(static_cast<void>(list.set_(9, -1)), std::out_of_range);
  EXPECT_THAT(list.items(), ElementsAre(1, 2, 1));
  // `|` falls through to the first value present: -1 and 3 are outside the list, so index 1
  // decides.
  EXPECT_EQ(list.get(-1) | list.get(3) | list.get(1), Some::a(2));
}

TEST(ReadOnlyDict, UpdatesKeepTheOrder) {
  const ReadOnlyDict<int, char> dict{{3, 'a'}, {1, 'b'}};
  // A replaced value keeps the place of its key, and a new key goes to the end.
  EXPECT_THAT(dict.setItem_(3, 'z').add_(2, 'c').entries(), ElementsAre(Pair(3, 'z'), Pair(1, 'b'), Pair(2, 'c')));
  EXPECT_THAT(dict.removeItem_(3).entries(), ElementsAre(Pair(1, 'b')));
  EXPECT_EQ(dict.get_(3), Some::a('a'));
}

TEST(Lookups, AMissIsAValue) {
  const std::vector list{5, 6};
  for (const int index : {-1, 2}) EXPECT_EQ(Exts::get(list, index), None);
  EXPECT_EQ(Exts::get(list, 1), Some::a(6));

  OrderedMap<std::string, float> amounts;
  Exts::add(amounts, "gold", 1.5F);
  // Adding to a key that exists sums the amounts, 1.5 + 2 = 3.5.
  Exts::add(amounts, "gold", 2);
  Exts::add(amounts, "gems", 1);
  EXPECT_EQ(Exts::getE(amounts, "gold").right(), 3.5F);
  EXPECT_EQ(Exts::getE(amounts, "wood").left(), "`wood` not found in Dictionary<String, float>. Keys=[gold, gems]");
}

TEST(Lookups, SearchesStopAtTheFirstHit) {
  int calls = 0;
  const auto isEven = [&](int number) {
    ++calls;
    return number % 2 == 0;
  };
  const std::vector numbers{1, 4, 6};
  EXPECT_EQ(Exts::indexOf(numbers, isEven), Some::a(1));
  EXPECT_EQ(Exts::firstOpt(numbers, isEven), Some::a(4));
  EXPECT_EQ(Exts::collectFirst(numbers, [&](int n) { return Some::opt(isEven(n), -n); }), Some::a(-4));
  // Each of the three searches tests 1 and 4 and never reaches 6, which makes 3 × 2 calls.
  EXPECT_EQ(calls, 6);
}

TEST(Lookups, AsNonEmptyIsAViewAndLaterPairsWin) {
  std::vector<int> list;
  EXPECT_TRUE(Exts::asNonEmpty(list).isNone());
  list = {1, 2};
  // The view must refer to the list itself and not to its storage, since `push_back` may move the
  // items. It therefore shows the 3 added later.
  const auto view = Exts::asNonEmpty(list);
  list.push_back(3);
  // The pairs are (1, 1), (0, 2), (1, 3). The last one replaces the value of key 1, which keeps
  // its first place.
  const auto byParity = Exts::collectToDictionary(view->get(), [](int n) { return Some::a(KV::a(n % 2, n)); });
  EXPECT_THAT(byParity.entries(), ElementsAre(Pair(1, 3), Pair(0, 2)));
}

TEST(Sequences, CollectIsLazyAndPassesSourcePositions) {
  int calls = 0;
  const auto oddPositions = Exts::collect(std::vector{1, 2, 3}, [&](int number, int position) {
    ++calls;
    return Some::opt(number % 2 == 1, position);
  });
  EXPECT_EQ(calls, 0);
  // Nothing is stored between walks, so each calls the function again for all three numbers. The
  // positions 0 and 2 are those in the source, not in the result.
  for (int walk = 0; walk < 2; ++walk) EXPECT_THAT(Exts::toVector(oddPositions), ElementsAre(0, 2));
  EXPECT_EQ(calls, 6);
}

TEST(Sequences, TheFirstBestKeyAboveTheFloorWins) {
  const auto length = [](const std::string& text) { return text.size(); };
  // A key has to be strictly greater to win, so "bb" stays ahead of "cc".
  EXPECT_THAT(Exts::maxSafe2(Texts{"a", "bb", "cc"}, length, 0), Pair("bb", 2U));
  // No length exceeds the floor of 2, so the answer is an empty text with the floor itself.
  EXPECT_THAT(Exts::maxSafe2(Texts{"a", "bb"}, length, 2), Pair("", 2U));
  // NaN compares false with everything, so a plain comparison would never let -3 replace it,
  // neither as floor nor as first item.
  EXPECT_EQ(Exts::maxSafe(std::vector{NAN, -3.0F, NAN}, std::identity(), NAN), -3);
  EXPECT_EQ(Exts::mkStr(Texts{"", "y", "z"}, ", "), ", y, z");
}

TEST(Sequences, RemovalFillsTheGapWithTheLast) {
  Texts list{"a", "x", "c", "d", "b"};
  // The last item, b, moves into the gap: a, b, c, d. Taking index 0 repeatedly then gives a, d,
  // c, b, as the last item always moves to the front.
  Exts::removeReplacingWithLast(list, 1);
  std::string removed;
  while (!list.empty()) removed += Exts::removeAtReplacingWithLast(list, 0);
  EXPECT_EQ(removed, "adcb");
  EXPECT_THROW(Exts::removeLast(list), std::out_of_range);
}

class Matching : public testing::Test {
 protected:
  // The key is the last character, so "a1", "b1" and "c1" share a key.
  static char keyOf(const std::string& item) { return item.back(); }

  const Texts _existing{"a1", "a2", "a3"};
  const Texts _wanted{"b3", "b4", "b1", "c1"};
};

TEST_F(Matching, WalksTheSecondThenTheRestOfTheFirst) {
  const auto alone = [](const std::string& item) { return Some::a(item); };
  const auto both = [](const std::string& a, const std::string& b) { return Some::a(a + b); };
  // b3 finds a3, b4 finds nothing, and b1 finds a1. That uses up a1, so c1 stands alone, and a2
  // follows as the rest of the first list.
  EXPECT_THAT(Exts::matchWithCollect<std::string>(_existing, _wanted, keyOf, keyOf, alone, alone, both),
              ElementsAre("a3b3", "b4", "a1b1", "c1", "a2"));

  Texts unmatched;
  Exts::matchWithData(_existing, _wanted, keyOf, keyOf, unmatched, None,
                      [](const std::string& b, Texts& into) { into.push_back(b); });
  EXPECT_THAT(unmatched, ElementsAre("b4", "c1"));
}

TEST_F(Matching, KeysThatTheComparerCallsEqualFailBeforeAnyAction) {
  // Under this comparer the keys of the first list are all duplicates. The exception must come
  // before any of the three actions, each of which would fail the test.
  const KeyComparer allAlike{[](char) { return std::size_t{0}; }, [](char, char) { return true; }};
  const auto fail = [](const auto&...) { FAIL(); };
  EXPECT_THROW(Exts::matchWith(_existing, _wanted, keyOf, keyOf, fail, fail, fail, allAlike), std::invalid_argument);
}

TEST(Strings, IdentifiersBecomeLabels) {
  // Digits stay with the word before them, and a run of capitals stays whole up to the one that
  // begins the next word.
  for (const auto& [identifier, label] : {std::pair("Plus10PercentHp", "Plus10 Percent Hp"),
                                          {"XPBoost", "XP Boost"},
                                          {"moveSpeed", "move Speed"},
                                          {"ABC", "ABC"},
                                          {"", ""}}) {
    EXPECT_EQ(Exts::pascalCaseToWords(identifier), label);
  }
  // The first letter takes more than one byte in UTF-8, so changing only the first byte would not
  // do.
  EXPECT_EQ(Exts::capitalized("élan vital"), "Élan vital");
  EXPECT_THROW(Exts::capitalized(""), std::out_of_range);
}

TEST(Strings, IntegersParseStrictly) {
  EXPECT_EQ(Exts::parseInt(" +12\n"), Some::a(12));
  // One sign at most is accepted, with nothing after the digits but white space. The last number
  // is one more than a 32-bit `int` can hold.
  for (const char* text : {"", " ", "+", "+-1", "1x", "1 2", "1.0", "2147483648"}) {
    EXPECT_EQ(Exts::parseInt(text), None) << text;
  }
}

TEST(EditorControls, AnInnerScopeCannotEnableAndChoicesKeepTheirOrder) {
  {
    const Exts::GUIEnabledScope outer(false);
    // Asking for enabled inside a disabled scope has no effect; after both scopes end, the
    // controls are enabled again.
    const Exts::GUIEnabledScope inner(true);
    EXPECT_FALSE(Exts::GUIEnabledScope::controlsEnabled());
  }
  EXPECT_TRUE(Exts::GUIEnabledScope::controlsEnabled());
  using Entry = Exts::DropdownEntry<int>;
  EXPECT_THAT(Exts::toInspectorDropdownList(std::vector{2, 1}, toText<int>), ElementsAre(Entry{"2", 2}, Entry{"1", 1}));
  // The value comes from the first function and the text from the original item, hence the label
  // "2" for -2.
  EXPECT_THAT(Exts::toInspectorDropdownList(std::vector{2}, std::negate(), toText<int>), ElementsAre(Entry{"2", -2}));
  EXPECT_EQ(Exts::toInspectorDropdownList(Texts{"red"}).front().text, "red");
}

}  // namespace
}  // namespace brisk
