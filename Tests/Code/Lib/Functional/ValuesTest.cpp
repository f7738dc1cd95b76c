/*
 * Checks the value types that stand for absence, alternatives and shared data, along with their
 * text, hash and equality. Option, Either and OneOf keep a flag for the case they hold, so a
 * default value is never mistaken for a missing one. Functions meant for the other case are passed
 * as mustNotRun, which turns a wrong call into a failure. The last tests cover sameValue, which
 * treats NaN as equal to itself and shared containers as equal only by identity, and a closure
 * that replaces itself while running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Code/Lib/Functional/Closure.h"
#include "Code/Lib/Functional/Either.h"
#include "Code/Lib/Functional/Exts/Values.h"
#include "Code/Lib/Functional/Nothing.h"
#include "Code/Lib/Functional/OneOf.h"
#include "Code/Lib/Functional/ReadOnlyDict.h"
#include "Code/Lib/Functional/ReadOnlyList.h"
#include "Code/Lib/Functional/Text.h"
#include "Engine/Core/Bounds.h"

namespace brisk {
namespace {

using Result = Either<std::string, int>;

int mustNotRun(int) { throw std::logic_error("called"); }

TEST(Option, PresenceIsAFlagAndNotAValue) {
  const int* null = nullptr;
  // Wrapping as it stands accepts a null pointer, while opt turns null into None. A zero is an
  // ordinary value to both, and the two-argument form goes by its flag.
  EXPECT_TRUE(Some::a(null).isSome());
  EXPECT_TRUE(Some::opt(null).isNone());
  EXPECT_TRUE(Some::opt(0).isSome());
  EXPECT_TRUE(Some::opt(false, 1).isNone());
  EXPECT_NE(Some::a(0), Option<int>());
  EXPECT_EQ(Option<int>().hashCode(), 0U);
  // The presence flag enters as 1 * 397, combined by xor with the held 1, which gives 396. An
  // empty Option hashes to 0.
  EXPECT_EQ(Some::a(1).hashCode(), 396U);
  EXPECT_EQ(Option<long>(Some::a(0)), Some::a(0L));
  EXPECT_TRUE(Some::a(0).blacklistedValidationFields().empty());
  EXPECT_EQ(Option<int>().blacklistedValidationFields(), std::vector<std::string_view>{"_value"});
}

TEST(Option, AnEmptyOneReadsAsTheDefaultExceptThroughTheArrow) {
  const Option<int> empty = None;
  int out = 7;
  EXPECT_FALSE(empty.valOut(out));
  // On None the output is overwritten with the default, so the earlier 7 does not survive.
  EXPECT_EQ(out, 0);
  // Reading an empty Option this way gives the default; the dereference below is what throws.
  EXPECT_EQ(empty.getOrThrow(), 0);
  EXPECT_THROW(*empty, std::bad_optional_access);
}

TEST(Option, RunsOnlyTheFunctionsItNeeds) {
  const Option<int> empty;
  EXPECT_EQ(empty.map(mustNotRun), None);
  EXPECT_EQ(empty.fold([] { return 4; }, mustNotRun), 4);
  EXPECT_EQ(Some::a(1).orElse([] { return Some::a(mustNotRun(0)); }), Some::a(1));
  EXPECT_EQ(empty | Some::a(2) | Some::a(3), Some::a(2));
  EXPECT_EQ(Some::a(Vector2(3, 4)).map(&Vector2::magnitude), Some::a(5.0F));
  EXPECT_EQ(Some::a(1).flatMap([](int) { return Option<char>(); }), None);
  int seen = 0;
  Some::a(1).voidFold([] { FAIL(); }, [&](int held) { seen += held; });
  empty.voidFold([&] { seen += 10; }, mustNotRun);
  EXPECT_EQ(Exts::tap(100, [&](int passing) { seen += passing; }), 100);
  // The three callbacks add 1, 10 and 100, so 111 shows that each ran exactly once.
  EXPECT_EQ(seen, 111);
}

TEST(Option, MeetsTheStandardOptional) {
  const Option<int> fromStandard = std::optional(3);
  const std::optional<int> back = fromStandard;
  // The extra 2 is handed to the function after the held value: 3 * 2.
  EXPECT_EQ(Exts::mapVal(back, 2, std::multiplies()), 6);
  // Nothing is held, so the result is the default of the function's return type, here a null
  // pointer.
  EXPECT_EQ(Exts::mapVal2(std::optional<int>(), [](int) { return "text"; }), nullptr);
  int out = 0;
  EXPECT_TRUE(Exts::valueOut(back, out));
  EXPECT_EQ(out, 3);
}

TEST(Either, ALeftPassesThroughUntouched) {
  const Result failed = "bad";
  EXPECT_EQ(failed.map(mustNotRun), failed);
  EXPECT_EQ(Result(1).flatMap([&](int) { return failed; }), failed);
  std::string message;
  int number = 5;
  EXPECT_FALSE(failed.valOut(message, number));
  // The side that is not held is written as its default, which replaces the 5.
  EXPECT_EQ(std::pair(message, number), std::pair(std::string("bad"), 0));
  EXPECT_FALSE(failed.shouldValidate("_right"));
  EXPECT_EQ(Result(), Result(0));
  EXPECT_EQ(std::pair(failed.asLeft(), failed.asRight()), std::pair(Some::a(message), Option<int>()));
  failed.voidFold([&](const std::string& left) { message += left; }, mustNotRun);
  // The message already held "bad" from valOut, and the callback appended the left side once more.
  EXPECT_EQ(message, "badbad");
}

TEST(Either, SidesOfOneTypeStayApart) {
  EXPECT_NE(EitherExts::left(1, 0), EitherExts::right(1, 0));
  EXPECT_EQ((EitherExts::left<int, int>(0).hashCode()), 397U);
}

TEST(Either, AddGathersSuccessesAndKeepsTheFirstFailure) {
  // Each add extends one flat tuple and does not nest pairs.
  EXPECT_EQ(Result(1).add(Result(2)).add(Result(3)).right(), std::tuple(1, 2, 3));
  EXPECT_EQ(Result(1).add(Result("first")).add(Result("second")).left(), "first");
}

TEST(OneOf, HoldsExactlyOneCase) {
  using Step = OneOf<std::string, Nothing, int>;
  EXPECT_TRUE(Step().isA());
  EXPECT_EQ(Step(4).asC(), Some::a(4));
  EXPECT_EQ(Step(nothing).asC(), None);
  // unsafeGetB does not check the case: on a Step that holds an int it still yields a Nothing,
  // equal to any other.
  EXPECT_EQ(Step(nothing).asB(), Some::a(Step(4).unsafeGetB()));
  EXPECT_NE(Step(nothing), Step(0));
  // The held 4 is mixed in before the case, whose number counts from zero, so C is 2.
  EXPECT_EQ(Step(4).hashCode(), ((2679353U * 397U ^ 4U) * 397U) ^ 2U);
  int seen = 0;
  Step(4).voidFold([](auto) { FAIL(); }, [](auto) { FAIL(); }, [&](int held) { seen = held; });
  EXPECT_EQ(seen, 4);
}

TEST(Text, NestsAsTheValuesDo) {
  enum class Gun { Laser };
  EXPECT_EQ(toText(Some::a(Result("bad"))), "Some(Left(bad))");
  EXPECT_EQ(toText(std::tuple(Option<int>(), Result(2), true, 0.5F)), "(None, Right(2), True, 0.5)");
  // A number without an enumerator is written as the number itself.
  EXPECT_EQ(toText(std::pair(Gun::Laser, static_cast<Gun>(7))), "(Laser, 7)");
  EXPECT_EQ(toText(OneOf<int, Nothing, char>(nothing)), "B(Nothing)");
}

TEST(SameValue, NanEqualsNanAtAnyDepth) {
  const auto nested = [](float other) {
    return std::tuple(Some::a(Vector3(NAN, other, 0)), std::pair(Color(NAN, 0, 0), std::vector{NAN}),
                      std::variant<int, Bounds>(Bounds{{NAN, 0, 0}, {}}), Rect(NAN, 0, 0, 0));
  };
  // Each call builds fresh objects, and == would already fail on the NaN inside them. The next
  // line changes one inner number, to show that differences still count.
  EXPECT_TRUE(sameValue(nested(1), nested(1)));
  EXPECT_FALSE(sameValue(nested(1), nested(2)));
}

TEST(SameValue, SharedThingsCompareByIdentity) {
  const auto check = [](auto make) {
    const auto original = make();
    const auto copy = original;
    EXPECT_TRUE(sameValue(original, copy));
    // make() builds the same content anew, so only a copy of the original shares its identity.
    EXPECT_FALSE(sameValue(original, make()));
  };
  check([] { return ReadOnlyList<int>{1}; });
  check([] { return ReadOnlyDict<int, int>{{1, 2}}; });
  check([] { return Closure<void()>([] {}); });
}

TEST(Closure, OutlivesItsOwnReplacement) {
  Closure<std::string()> action;
  // Running the closure assigns over the very object that holds it. The captured text must survive
  // until the return, which requires the call to keep its target alive; afterwards the closure is
  // empty and calling it throws.
  action = [&action, text = std::string(64, 'x')] {
    action = {};
    return text;
  };
  EXPECT_EQ(action(), std::string(64, 'x'));
  EXPECT_THROW(action(), std::bad_function_call);
}

}  // namespace
}  // namespace brisk
