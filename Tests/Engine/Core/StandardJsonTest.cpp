/*
 * Checks that JSON text survives parsing and writing, that bad text is refused with a reason and
 * that large objects stay fast.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "Engine/Core/StandardJson.h"

namespace brisk {
namespace {

TEST(StandardJson, RoundTripsWithOrderAndKindsIntact) {
  const std::string text = R"({"z":[1,-2.5,true,null,{}],"a":"é\n\"","big":9007199254740993})";
  const auto json = StandardJson::parse(text);
  ASSERT_TRUE(json);
  EXPECT_EQ(json->toString(), text);
  // This is 2^53 + 1, which a double cannot hold, so integers must not pass through one on the
  // way.
  EXPECT_EQ(json->find("big")->asInteger(), 9007199254740993);
  EXPECT_EQ(json->find("z")->asArray()->front().asNumber(), 1);
  EXPECT_FALSE(json->find("a")->asNumber());
  EXPECT_EQ(json->find("absent"), nullptr);
  // A member named again keeps the first one's place and takes the last one's value.
  EXPECT_EQ(StandardJson::parse(R"({"a":1,"b":{"c":2,"c":3},"a":[4]})")->toString(), R"({"a":[4],"b":{"c":3}})");
}

TEST(StandardJson, ReadsAndWritesManyMembersInLinearTime) {
  constexpr int count = 100'000;
  StandardJson::Object members;
  for (int i = 0; i < count; ++i) members.emplace_back("key" + std::to_string(i), i);
  const auto start = std::chrono::steady_clock::now();
  const auto json = StandardJson::parse(StandardJson(std::move(members)).toString());
  ASSERT_TRUE(json);
  // Comparing each new key with all earlier ones would take about 5 billion comparisons for
  // 100,000 members, which the limit is there to catch.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ASSERT_EQ(json->asObject()->size(), count);
  EXPECT_EQ(json->asObject()->back().first, "key99999");
}

TEST(StandardJson, AMemberThatComesAgainReplacesTheValueInItsFirstPlace) {
  EXPECT_EQ(StandardJson::parse(R"({"a":1,"b":2,"a":3})")->toString(), R"({"a":3,"b":2})");
}

TEST(StandardJson, AlwaysWritesValidJson) {
  // The float must not come out widened, as 0.10000000149011612. JSON has no NaN and no invalid
  // UTF-8, so those turn into null and U+FFFD.
  EXPECT_EQ(StandardJson(StandardJson::Array{0.1f, NAN, "\xff"}).toString(), "[0.1,null,\"\uFFFD\"]");
}

TEST(StandardJson, RefusesBadTextWithAReason) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // 1e999 exceeds the largest double, about 1.8e308. The deep text nests 100,000 arrays, enough to
  // overflow the stack of a parser that recurses without a limit.
  for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "1 2", "1e999", deep}) {
    std::string problem;
    EXPECT_FALSE(StandardJson::parse(text, &problem));
    EXPECT_FALSE(problem.empty());
  }
}

}  // namespace
}  // namespace brisk
