/*
 * Exercises the immutable array and set, the caches that compute on demand, the enum listing and
 * the prefix tree. Array and set operations hand back new values, so one constant can serve a
 * whole run of checks. The cache test counts calls of a function that throws at first, which tells
 * a stored result from a repeated computation. The tree tests build their input through fileAll
 * and observe it through a visitor or by counts.
 */
#include <gmock/gmock.h>

#include <string>

#include "Code/Lib/Functional/Containers/Enums.h"
#include "Code/Lib/Functional/Containers/ImmArray.h"
#include "Code/Lib/Functional/Containers/ImmSet.h"
#include "Code/Lib/Functional/Containers/LazyVal.h"
#include "Code/Lib/Functional/Containers/Memo.h"
#include "Code/Lib/Functional/Containers/Tree.h"

namespace brisk {
namespace {

using testing::ElementsAre;

TEST(ImmArray, ComparesByElements) {
  const auto pair = ImmArray<int>::a(1, 2);
  EXPECT_EQ(pair, toImmArray(std::vector{1, 2}));
  EXPECT_EQ(pair.hashCode(), ImmArray<int>::a(1, 2).hashCode());
  EXPECT_NE(pair, ImmArray<int>::a(2, 1));
  EXPECT_EQ(pair.add(3).toString(), "[3]{1, 2, 3}");
  EXPECT_THAT(Exts::toVector(pair.select(std::negate())), ElementsAre(-1, -2));
  EXPECT_EQ(ImmArray<int>::empty(), ImmArray<int>::empty());
  // A default-constructed array is a state of its own and differs from one built empty.
  EXPECT_NE(ImmArray<int>(), ImmArray<int>::empty());
}

TEST(ImmSet, IgnoresOrderAndRepeats) {
  const auto set = ImmSet<std::string>::a("x", "x", "y");
  EXPECT_EQ(set.toString(), "[2]{x, y}");
  EXPECT_EQ(set, (ImmSet<std::string>{"y", "x"}));
  EXPECT_EQ(set.add("zz").remove(std::vector<std::string>{"x", "y"}), ImmSet<std::string>::a("zz"));
  EXPECT_EQ(set.hashCode(), ImmSet<std::string>::a("y", "x").hashCode());
  EXPECT_EQ(set.remove("x").remove("y"), ImmSet<std::string>::empty());
  EXPECT_NE(set.remove("x"), set);
}

TEST(Caches, ComputeOnceAndKeepNothingOfAFailure) {
  int calls = 0;
  // The throw expression leaves the conditional with type int: call 1 throws, later calls return
  // 2, 3 and so on.
  const auto failsAtFirst = [&] { return ++calls == 1 ? throw std::runtime_error("not yet") : calls; };
  const auto lazy = LazyVal<int>::a(failsAtFirst);
  EXPECT_THROW(lazy.value(), std::runtime_error);
  // Call 1 failed, so the retry stores 2 and both reads give 2 + 2; computing again for the second
  // read would give 2 + 3.
  EXPECT_EQ(lazy + lazy, 4);

  calls = 0;
  auto memo = Memo<char, int>::a([&](char) { return failsAtFirst(); });
  EXPECT_THROW(memo.get('a'), std::runtime_error);
  EXPECT_EQ(memo.get('a') + memo.get('a'), 4);
  EXPECT_EQ(memo.cache().size(), 1U);
  memo.clear();
  EXPECT_EQ(memo.get('a'), 3);
}

TEST(Enums, NegativeValuesComeLast) {
  enum class Side { Unknown = -1, Far = 5, Near = 0 };
  EXPECT_THAT(Enums<Side>::values(), ElementsAre(Side::Near, Side::Far, Side::Unknown));
}

/// An entry such as "ab1" is filed under its letters, and a branch holds its own path.
using Files = Tree<std::string, char, std::string>;

// The path drops the last character, so "ab9" goes under 'a' and then 'b', while "7" has an empty
// path and stays at the root.
Files::Root fileAll(const std::vector<std::string>& entries,
                    const Option<ComparerExts::Comp<std::string>>& order = None) {
  return Files::create(
      entries, [](const std::string& entry) { return entry.substr(0, entry.size() - 1); },
      [](const std::string&, std::span<const char> prefix) { return std::string(prefix.begin(), prefix.end()); },
      order);
}

TEST(Tree, VisitsSortedBranchesBeforeOwnEntries) {
  const Files::Visitor<std::string, int> tracer{
      .actionBeforeRoot = [](std::string&, const Files::Root&) { return 0; },
      .actionAfterRoot = [](std::string& trace, int, const Files::Root&) { trace += "."; },
      .actionBeforeBranch =
          [](char, std::string& trace, const Files::Branch& branch, int depth) {
            trace += branch.data + "(";
            return depth + 1;
          },
      .actionAfterBranch = [](char, std::string& trace, const Files::Branch&, int) { trace += ")"; },
      .actionForValue = [](const std::string& entry, std::string& trace,
                           int depth) { trace += entry + "@" + toText(depth); }};
  std::string trace;
  fileAll({"7", "ac8", "ab9", "ab9"}).visit(trace, tracer);
  // Each branch adds one to the depth it was given, so ab9 is at 2. The repeated ab9 is visited
  // once, and ab precedes ac although ac8 was given first.
  EXPECT_EQ(trace, "a(ab(ab9@2)ac(ac8@2))7@0.");
}

TEST(Tree, RemovalReachesOneLevelDown) {
  Files::Root root = fileAll({"ab1", "2"});
  // The entry lies two levels down, out of reach from the root. The call on 'a' below reaches it
  // and leaves the emptied branch in place.
  root.removeValue("ab1");
  EXPECT_EQ(root.nestedCount(), 2U);
  root.branches().at('a')->removeValue("ab1");
  EXPECT_EQ(root.nestedCount(), 1U);
  EXPECT_EQ(root.branches().at('a')->branchesCount(), 1U);
}

TEST(Tree, OrdersEntriesWhenAsked) {
  const auto ascending = ComparerExts::a<std::string>([](const auto& x, const auto& y) { return x.compare(y); });
  EXPECT_THAT(fileAll({"a2", "a1"}, Some::a(ascending)).branches().at('a')->allValues(), ElementsAre("a1", "a2"));
}

}  // namespace
}  // namespace brisk
