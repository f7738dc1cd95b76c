/*
 * Checks the ordering, erasing and reuse rules of the engine's small containers, each test tracing
 * one short sequence of calls.
 */
#include <gmock/gmock.h>

#include "Engine/Core/ObjectPool.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/OrderedSet.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, KeepsInsertionOrderThroughChangesAndCopies) {
  OrderedMap<std::string, int> map{{"z", 1}, {"m", 2}, {"a", 3}};
  const auto before = map;
  map.set("z", 10);
  EXPECT_FALSE(map.insert({"a", 30}).second);
  EXPECT_TRUE(map.erase("m"));
  EXPECT_FALSE(map.erase("m"));
  // Overwriting "z" kept its place, but the erased "m" comes back at the end, starting from 0.
  map["m"] += 20;
  EXPECT_THAT(map, ElementsAre(Pair("z", 10), Pair("a", 3), Pair("m", 20)));
  EXPECT_EQ(before.at("m"), 2);
  EXPECT_EQ(map.get("q"), nullptr);
  EXPECT_THROW(map.at("q"), std::out_of_range);
}

TEST(OrderedSet, CanBeErasedFromWhileWalked) {
  OrderedSet<int> set{9, 4, 7, 4, 2, 1};
  // Erasing returns the next entry, so the walk must continue from that result; the erased
  // iterator can't be advanced.
  for (auto entry = set.begin(); entry != set.end();) entry = *entry % 2 == 0 ? set.erase(entry) : std::next(entry);
  EXPECT_THAT(set, ElementsAre(9, 7, 1));
  EXPECT_FALSE(set.contains(4));
}

TEST(ObjectPool, ReusesTheNewestReleasedItem) {
  int created = 0;
  std::vector<int> events;
  ObjectPool<int> pool([&] { return ++created; }, [&](int item) { events.push_back(item); },
                       [&](int item) { events.push_back(-item); });
  const int first = pool.get();
  const int second = pool.get();
  pool.release(first);
  pool.release(second);
  // Item 2 was released last, so it is handed out again and nothing new is created.
  pool.get();
  EXPECT_THAT(events, ElementsAre(1, 2, -1, -2, 2));
}

TEST(ScratchList, ComesBackEmptyWithItsCapacity) {
  // The temporary gives its list back at the end of this statement, so outer can pick up the grown
  // buffer.
  ScratchList<int>()->resize(100);
  ScratchList<int> outer;
  EXPECT_TRUE(outer->empty());
  EXPECT_GE(outer->capacity(), 100);
  outer->push_back(1);
  // While outer holds its list, a second one must not share it.
  EXPECT_TRUE(ScratchList<int>()->empty());
}

}  // namespace
}  // namespace brisk
