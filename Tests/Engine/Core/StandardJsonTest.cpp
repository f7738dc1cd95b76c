#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/StandardJson.h"

namespace brisk {
namespace {

TEST(StandardJson, RoundTripsWithOrderAndKindsIntact) {
  const std::string text = R"({"z":[1,-2.5,true,null,{}],"a":"é\n\"","big":9007199254740993})";
  const auto json = StandardJson::parse(text);
  ASSERT_TRUE(json);
  EXPECT_EQ(json->toString(), text);
  EXPECT_EQ(json->find("big")->asInteger(), 9007199254740993);
  EXPECT_EQ(json->find("z")->asArray()->front().asNumber(), 1);
  EXPECT_FALSE(json->find("a")->asNumber());
  EXPECT_EQ(json->find("absent"), nullptr);
}

TEST(StandardJson, AlwaysWritesValidJson) {
  EXPECT_EQ(StandardJson(StandardJson::Array{0.1f, NAN, "\xff"}).toString(), "[0.1,null,\"\uFFFD\"]");
}

TEST(StandardJson, RefusesBadTextWithAReason) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "1 2", "1e999", deep}) {
    std::string problem;
    EXPECT_FALSE(StandardJson::parse(text, &problem));
    EXPECT_FALSE(problem.empty());
  }
}

}  // namespace
}  // namespace brisk
