/*
 * Checks number patterns, argument lookup and the handling of malformed fields in format, by
 * comparing whole output strings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/Format.h"

namespace brisk {
namespace {

// Rounding works on the shortest decimal text of the number: 1.15f is stored slightly below 1.15,
// yet gives 1.2. A result that rounds to zero loses its minus sign.
TEST(Format, RoundsHalvesAwayFromZeroOnTheShortestDigits) {
  const struct {
    const char* pattern;
    float number;
    const char* expected;
  } cases[] = {
      {"{0:0.#}K", 1.25f, "1.3K"},  {"{0:0.#}", -1.25f, "-1.3"}, {"{0:0.#}", 1.15f, "1.2"},
      {"{0:0.#}", 999.95f, "1000"}, {"{0:0.#}", -0.04f, "0"},    {"{0:0.##}", 0.005f, "0.01"},
      {"{0:0.##}", 2.5f, "2.5"},    {"{0:f0}", 2.5f, "3"},       {"{0:f1}", 3, "3.0"},
      {"{0:f1}", -1e-30f, "0.0"},   {"{0:F}", 0.125f, "0.13"},   {"{0:00}", 7, "07"},
      {"{0}", 0.1f, "0.1"},         {"{0}", -0.f, "0"},          {"{0}", 1e12f, "1000000000000"},
      {"{0}", 1.5e-5f, "0.000015"}, {"{0:f1}", NAN, "NaN"},      {"{0}", -INFINITY, "-Infinity"},
  };
  for (const auto& [pattern, number, expected] : cases) EXPECT_EQ(format(pattern, number), expected) << pattern;
}

TEST(Format, TakesArgumentsOfAnyKindInAnyOrder) {
  EXPECT_EQ(format("{2} {1:f1} {0} {0} {3}", "a", 12, INT64_MIN, 0.1), "-9223372036854775808 12.0 a a 0.1");
  // Doubled braces stand for single ones, and inserted text is not scanned again, so the argument
  // "{0}" survives.
  EXPECT_EQ(format("{{{0}}} {{0}}", std::string("{0}")), "{{0}} {0}");
}

TEST(Format, LeavesBrokenFieldsAsTheyStand) {
  for (const char* pattern : {"{", "}", "{0", "{}", "{1}", "{-1}", "{x:f1}", "{99999999999999999999}"}) {
    EXPECT_EQ(format(pattern, 5), pattern);
  }
  // An unknown number pattern is ignored, while the lone brace before it stays as text.
  EXPECT_EQ(format("{ {0:what}", 5), "{ 5");
}

}  // namespace
}  // namespace brisk
