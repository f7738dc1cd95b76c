/*
 * Checks the short texts for amounts, both rounded and floored to one decimal.
 */
#include <gtest/gtest.h>

#include "Code/Economy/GamesExts.h"

namespace brisk {
namespace {

TEST(GamesExtsTest, ShortensAmounts) {
  struct Case {
    float amount;
    const char* rounded;
    const char* floored;
  };
  // From 1000 on the flag decides: 1250 gives 1.3K or 1.2K. Below that both forms round up, so
  // 999.2 gives 1000. Rounding does not move on to the next unit, hence 1000K.
  for (const Case& each : {Case{0, "0", "0"},
                           {-0.5F, "0", "0"},
                           {-1.5F, "-1", "-1"},
                           {999.2F, "1000", "1000"},
                           {1000, "1K", "1K"},
                           {1250, "1.3K", "1.2K"},
                           {1999, "2K", "1.9K"},
                           {999990, "1000K", "999.9K"},
                           {5e6F, "5M", "5M"},
                           {3.26e9F, "3.3B", "3.2B"},
                           {2e15F, "2000T", "2000T"}}) {
    EXPECT_EQ(GamesExts::toMinimalString(each.amount, true), each.rounded);
    EXPECT_EQ(GamesExts::toMinimalString(each.amount, false), each.floored);
  }
}

}  // namespace
}  // namespace brisk
