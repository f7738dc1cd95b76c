/*
 * Checks searches and folds over lists of cells, dictionaries and sets that report additions and
 * removals, and a function that keeps a spawned thing for each item of a changing input. Tests
 * record emissions or append steps to a text, so the order of callbacks is compared along with
 * their number. In the `ListSynchronization` fixture, `synchronize` wires callbacks that note '+'
 * for a spawn, '=' for an update, '-' for a disappearance and '~' for the end of the item's own
 * tracker.
 */
#include <map>

#include "Code/Lib/Reactive/ListSynchronization.h"
#include "Code/Lib/Reactive/ReactiveDict.h"
#include "Code/Lib/Reactive/ReactiveSet.h"
#include "Code/Lib/Reactive/RxValLists.h"
#include "Tests/Code/Lib/Reactive/ReactiveTest.h"

namespace brisk {
namespace {

using Collections = ReactiveTest;

TEST_F(Collections, AnyThatPassesOverTheListOnlyWhileUnwatched) {
  const std::vector<RxRef<int>> cells{RxRef(1), RxRef(5), RxRef(7)};
  int passes = 0;
  const auto large = anyThat(
      cells, [](int x) { return x > 3; }, [&] { ++passes; });
  EXPECT_EQ(large.value(), Some::a(5));
  cells[0].set(4);
  const auto& events = record(large);
  // Cell 0 still holds 4 and comes first, so neither this change nor the next is heard. Once cell
  // 0 drops to 0 the result moves on to 9, then to 7, then to nothing.
  cells[1].set(0);
  cells[1].set(9);
  cells[0].set(0);
  cells[1].set(0);
  cells[2].set(0);
  EXPECT_THAT(events, ElementsAre(Some::a(4), Some::a(9), Some::a(7), Option<int>()));
  // One pass for the unwatched read and one for subscribing. The five changes after that cause
  // none.
  EXPECT_EQ(passes, 2);
}

TEST_F(Collections, AnyOfChangesOnlyWithPresence) {
  const std::vector<RxRef<bool>> flags(2);
  const auto& any = record(anyOf(flags));
  const auto& anyOff = record(anyOf(flags, false));
  for (const bool value : {true, false}) {
    // Turning the first flag on makes `any` true, but `anyOff` turns false only with the second.
    // Turning them off again mirrors this.
    for (const auto& flag : flags) flag.set(value);
  }
  EXPECT_THAT(any, ElementsAre(false, true, false));
  EXPECT_THAT(anyOff, ElementsAre(true, false, true));
  EXPECT_FALSE(anyOf(std::vector<IRxVal<bool>>()).value());
  EXPECT_TRUE(anyOf(std::vector{RxVal::a("a")}, std::string("a")).value());
}

TEST_F(Collections, JoinAllListsOrFolds) {
  const std::vector<RxRef<int>> cells{RxRef(1), RxRef(2)};
  const auto& sums = record(joinAll(cells, 10, std::plus()));
  const auto listed = joinAll(cells);
  cells[1].set(5);
  // The fold starts from 10: 10 + 1 + 2 is 13, and 10 + 1 + 5 is 16.
  EXPECT_THAT(sums, ElementsAre(13, 16));
  EXPECT_THAT(listed.value().items(), ElementsAre(1, 5));
  EXPECT_THAT(joinAll(std::vector{RxVal::a(Some::a(1)), RxVal::a(Option<int>())}).value().items(), ElementsAre(1));
}

TEST_F(Collections, ADictionaryReportsAReplacedValueBeforeAndARemovedOneAfterItsCellChanges) {
  const ReactiveDict<std::string, int> dict;
  std::vector<std::string> steps;
  const auto noting = [&](const char* sign) {
    return [&, sign](const std::string& key, int value) {
      // Notes the reported value and, after the slash, what the key's cell reads at that moment,
      // with 0 for an empty one. So "-a1/1" was reported while the old value was still in place,
      // and "-b3/0" after the cell had emptied.
      steps.push_back(sign + key + std::to_string(value) + "/" + std::to_string(dict.get(key).value().getOrElse(0)));
    };
  };
  const auto& watched = record(dict.get("b"));
  dict.set("a", 1);
  // Reports the entry that is already there, which is the first step. Setting the same value again
  // adds none.
  dict.subscribeAndInit(tracker, noting("+"), noting("-"));
  dict.set("a", 1);
  dict.set("a", 2);
  dict.set("b", 3);
  EXPECT_THAT(dict.values(), ElementsAre(Pair("b", 3), Pair("a", 2)));
  dict.remove("b");
  dict.remove("b");
  dict.remove("c");
  EXPECT_THAT(steps, ElementsAre("+a1/1", "-a1/1", "+a2/2", "+b3/3", "-b3/0"));
  EXPECT_THAT(watched, ElementsAre(Option<int>(), Some::a(3), Option<int>()));
}

TEST_F(Collections, MappedCollectionsFollowTheirSourceUntilTheTrackerEnds) {
  const ReactiveDict<int, int> dict;
  const ReactiveSet<int> set;
  dict.set(1, 10);
  set.add(1);
  const auto bothSigns = [](int x) { return std::vector{x, -x}; };
  // The first function gives the pairs to add for an entry, the second the keys to take away.
  // Replacing 10 by 11 therefore removes key 10 before only 11 is left.
  const auto inverted = dict.map(
      tracker, [](int key, int value) { return std::vector{std::pair(value, key)}; },
      [](int, int value) { return std::vector{value}; });
  const auto mirrored = set.map(tracker, bothSigns, bothSigns);
  const auto& removed = record(set.onRemoved());
  dict.set(1, 11);
  set.add(2);
  // Adding an item that is already present reports the old one as removed, which accounts for the
  // 2 in `removed`.
  set.add(2);
  set.remove(1);
  tracker.dispose();
  // The tracker has ended, so `inverted` keeps its entry although the source loses its own.
  dict.remove(1);
  EXPECT_THAT(inverted.values(), ElementsAre(Pair(11, 1)));
  EXPECT_THAT(mirrored.values(), ElementsAre(2, -2));
  EXPECT_THAT(removed, ElementsAre(2, 1));
  EXPECT_EQ(set.contains(2), Some::a(2));
}

/// Each letter of `letters` is an item; '?' declines to spawn, and '!' disposes the tracker as it spawns.
class ListSynchronization : public ReactiveTest {
 protected:
  // The callbacks write to `_steps`, which is gone by the time the base destructor disposes the
  // tracker, so it has to happen here.
  ~ListSynchronization() override { tracker.dispose(); }

  IRxVal<std::string> synchronize() {
    // The mapped value counts updates: `spawn` starts it at 0 and the updating callback returns it
    // plus one. The last callback joins items and counts into a text such as "Q2R0".
    return mapAndDetectChangesToArraysAndSynchronizeThemWithTrackers(
        letters, tracker, [](const std::string& input) { return input; },
        [this](char item, const std::string&, const ITracker& itemTracker) { return spawn(item, itemTracker); },
        [this](char item, const std::string&, int) { note('-', item); },
        [this](char item, const std::string&, int updates) { return note('=', item), updates + 1; },
        [](const auto& spawned, const std::string&) {
          std::string result;
          for (const auto& [item, mapped] : spawned) result += item + std::to_string(mapped.first);
          return result;
        });
  }

  std::string takeSteps() { return std::exchange(_steps, {}); }

  RxRef<std::string> letters{"PQ"};

 private:
  Option<int> spawn(char item, const ITracker& itemTracker) {
    // Noted before the item can decline, so '?' leaves a '+' but no later sign.
    note('+', item);
    if (item == '?') return None;
    if (item == '!') tracker.dispose();
    itemTracker.track([this, item] { note('~', item); });
    return Some::a(0);
  }

  void note(char what, char item) { _steps += {what, item, ' '}; }

  std::string _steps;
};

TEST_F(ListSynchronization, KeptItemsComeFirstAndEverythingDisappearsWithTheTracker) {
  const auto result = synchronize();
  EXPECT_EQ(takeSteps(), "+P +Q =P =Q ");
  // Both items have been updated once by now, yet the result shows the counts from before that.
  // The next update brings Q to 2.
  EXPECT_EQ(result.value(), "P0Q0");
  letters.set("R?Q");
  // Items that are gone go first, then kept ones are updated, then new ones spawn, whatever their
  // place in the input.
  EXPECT_EQ(takeSteps(), "-P ~P =Q +R +? ");
  EXPECT_EQ(result.value(), "Q2R0");
  tracker.dispose();
  letters.set("S");
  result.value();
  EXPECT_EQ(takeSteps(), "-Q ~Q -R ~R ");
}

TEST_F(ListSynchronization, ARepeatedItemFailsBeforeAnyCallback) {
  synchronize();
  takeSteps();
  letters.set("RR");
  EXPECT_EQ(takeSteps(), "");
  // The failure is logged, not thrown. Taking the line also keeps the fixture's final check of the
  // log from failing.
  EXPECT_THAT(takeLog(), ElementsAre(HasSubstr("same key")));
}

TEST_F(ListSynchronization, ACallbackMayDisposeTheTracker) {
  letters.set("");
  synchronize();
  letters.set("!P");
  // The round is finished even though its tracker has ended: P still spawns, and then both items
  // are taken down.
  EXPECT_EQ(takeSteps(), "+! +P -! ~! -P ~P ");
  EXPECT_EQ(tracker.count(), 0);
}

TEST_F(Collections, TheEntriesOfADictionaryCanBeSynchronized) {
  using Grid = std::map<int, std::string>;
  using Entry = std::pair<int, std::string>;
  const RxRef<Grid> grid(Grid{{1, "archer"}});
  const auto count = mapAndDetectChangesToArraysAndSynchronizeThem(
      grid, tracker, [](const Grid& input) { return input; },
      [](const Entry& entry, const Grid&) { return Some::a(entry.second); }, [](const auto&...) {},
      [](const Entry&, const Grid&, const std::string& unit) { return unit; },
      [](const auto& spawned, const Grid&) { return spawned.count(); });
  grid.set({{1, "knight"}, {2, "archer"}});
  EXPECT_EQ(count.value(), 2);
}

}  // namespace
}  // namespace brisk
