/*
 * Exercises a lenient JSON reader and the writer that goes with it. Reading gives either a value
 * or a text saying what failed, and the field readers of an object answer the same way for absent
 * or ill-typed fields. Writing appends to a string through nested callbacks, each handed a
 * serializer for its own object or item. Engine objects travel as their guid, and the fixture's
 * lookup, which knows just one, turns the guid back into the object.
 */
#include <climits>

#include "Code/Lib/Persistence/Json/JsonReader.h"
#include "Code/Lib/Persistence/Json/JsonSerializer.h"
#include "Code/Lib/Persistence/Json/JsonValue.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/EngineTest.h"

namespace brisk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

enum class Facing : std::uint8_t { North, East };

struct Tile : Component, IEngineObjGuid {
  const std::string& guid() const override { return guidText; }
  std::string guidText = "wall";
};

class Json : public EngineTest {
 protected:
  JsonResult<JsonValue> read(std::string_view text) const { return JsonValue::deserializeValue(text, _lookup); }
  // For text known to hold a valid object, as neither the result nor the type is tested. The
  // object is returned by value because the parsed result is a temporary.
  JsonClass readObject(std::string_view text) const { return *read(text).right().as<JsonClass>(); }

  static std::string written(const std::function<void(JsonClassSerializer&)>& writeFields) {
    std::string text;
    JsonSingleValueSerializer(text).class_(writeFields);
    return text;
  }

  const Handle<Tile> _wall = SceneObject::create("Wall")->addComponent<Tile>();
  // Compares with a fixed guid and not with the tile's guidText, so a test that changes guidText
  // makes the tile unregistered.
  const FindEngineObj _lookup = [this](const std::string& guid) { return Some::opt(guid == "wall", _wall.get()); };
};

TEST_F(Json, ReadsTheDialect) {
  // Text after a complete value is ignored, which is why 3.e5 reads as 3: the number ends before
  // the exponent. Escapes stay as written, and a string without its closing quote runs to the end
  // of the text. A string value known to the lookup becomes an engine object, but a field name
  // stays a name.
  const std::pair<std::string, const char*> cases[] = {{"\u00a0[1, [], ] rest", "JsonArray(2)"},
                                                       {R"({"wall" : 1, "b": {},})", "JsonClass(wall, b)"},
                                                       {R"("a\"b\\" c")", R"(JsonString(a\"b\\))"},
                                                       {R"("open\)", R"(JsonString(open\))"},
                                                       {R"("wall")", "JsonEngineObj(wall, Wall)"},
                                                       {"-.5", "JsonFloat(-0.5)"},
                                                       {"3.e5", "JsonFloat(3)"},
                                                       {"0." + std::string(60, '0') + "1", "JsonFloat(0)"},
                                                       {"-007", "JsonLong(-7)"},
                                                       {"tRUE", "JsonBool(True)"}};
  for (const auto& [text, node] : cases) EXPECT_EQ(read(text).fold(std::identity(), toText<JsonValue>), node) << text;
}

TEST_F(Json, AValueIsReadAtACursorWhichStopsAtTheEnd) {
  const auto readAt = [&](std::size_t idx) { return JsonReader(_lookup).deserializeValue(JsonContents("1 23,", idx)); };
  // Starting on the space, the reader skips it, takes the digits at 2 and 3 and stops on the comma
  // at 4. A start beyond the text counts as its end.
  const auto [node, after] = readAt(1).right();
  EXPECT_EQ(node.toString(), "JsonLong(23)");
  EXPECT_EQ(after.idx(), 4U);
  EXPECT_EQ(readAt(99).left(), "unexpected end");
}

TEST_F(Json, MalformedTextGivesTheInnermostError) {
  // A number or word is cut out whole before it is parsed, so an Arabic-Indic 3 after the 1 joins
  // the number and then spoils it. A capital T starts no value, although later letters of true may
  // be capitals. A comma may trail an item but not stand alone.
  const std::pair<const char*, const char*> cases[] = {{" ", "unexpected end"},
                                                       {R"({"a":)", "unexpected end"},
                                                       {"[,]", "not a value"},
                                                       {"[[null]]", "not a value"},
                                                       {"True", "not a value"},
                                                       {"[1, ", "bad end array3   ["},
                                                       {"[1.5e3]", "bad end array2    ["},
                                                       {"{", "bad end class3    ["},
                                                       {"{a:1}", "bad end class2    ["},
                                                       {R"({"a" 1})", "no ':' after a field name    ["},
                                                       {R"({"a":"b)", "bad end class    ["},
                                                       {"1.2.3", "did not parse float: `1.2.3`    ["},
                                                       {"-", "did not parse long: `-`    ["},
                                                       {"1\u0663", "did not parse long: `1\u0663`"},
                                                       {"9223372036854775808", "did not parse long"},
                                                       {"true\u00e9", "did not parse bool: `true\u00e9`    ["}};
  for (const auto& [text, error] : cases) EXPECT_THAT(read(text).left(), StartsWith(error)) << text;
  // A repeated field name throws instead of giving a Left, so a caller has to be ready for both.
  EXPECT_THROW(read(R"({"a":1,"a":2})"), std::invalid_argument);
}

TEST_F(Json, APreviewShowsTwentyCharactersEitherSide) {
  EXPECT_EQ(read("[").left(), "bad end array3   [...[<color=red></color>... at 1]");
  // Places count characters, not bytes: é takes two bytes in UTF-8 but one place, which puts x at
  // 24. The twenty characters before it are 19 digits and the closing quote.
  EXPECT_EQ(read(R"(["é23456789012345678901"x12345678901234567890123])").left(),
            R"(bad end array2    [...3456789012345678901"<color=red>x</color>12345678901234567890... at 24])");
}

TEST_F(Json, NestingEndsAt256Levels) {
  const auto nested = [](std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
  EXPECT_TRUE(read(nested(256)).isRight());
  // The 257th bracket has index 256, and the error points there.
  EXPECT_THAT(read(nested(257)).left(), HasSubstr("at 256]"));
  std::string objects;
  // None of these objects is closed, yet depth must be reported first: reading all 100,000 levels
  // by recursion could use up the stack.
  for (int level = 0; level < 100'000; ++level) objects += R"({"a":)";
  EXPECT_THAT(read(objects).left(), StartsWith("nested too deeply"));
}

TEST_F(Json, IntegersAreWholeAndInRange) {
  // A real without a fraction counts as an integer. The float nearest to 2147483647 is 2147483648,
  // so that real is taken as INT_MAX, while the same number written as a long is exact and
  // refused.
  const std::pair<const char*, JsonResult<int>> cases[] = {{"3.0", 3},
                                                           {"3.5", "not a long"},
                                                           {"-2147483648", INT_MIN},
                                                           {"2147483648.0", INT_MAX},
                                                           {"2147483648", "long out of int range"},
                                                           {"99999999999999999999.0", "long out of int range"}};
  for (const auto& [text, result] : cases) EXPECT_EQ(read(text).flatMap(&JsonValue::int_), result) << text;
}

TEST_F(Json, FieldReadersSayWhatIsWrong) {
  const JsonClass object = readObject(R"({"n":300,"list":["a",5],"tile":"wall"})");
  EXPECT_EQ(object.bln("on").left(), "`on` not found in Dictionary<String, JsonValue>. Keys=[n, list, tile]");
  EXPECT_EQ(object.arrayStr("on").left(), "`on` not found");
  EXPECT_EQ(object.arrayStr("n").left(), "`n` is not an array");
  EXPECT_EQ(object.arrayStr("list").left(), "Failed to parse array item `JsonLong(5)` as String: not a string");
  EXPECT_EQ(object.vector2("n").left(), "not a class");
  // 300 does not fit the single byte beneath Facing. Cut to 8 bits it would pass as 44, so the
  // range has to be tested before the cast.
  EXPECT_THAT(object.enum_<Facing>("n").left(), StartsWith("trying to cast `300` to `Facing` failed"));
  EXPECT_EQ(object.enum_<Facing>("list").left(), "not a long for enum, was Code.Lib.JsonArray");
  EXPECT_EQ(object.engineObj<SceneObject>("tile").left(), "not an engine object of type SceneObject, but was Tile");
  // For opt_ an absent field is a success holding None, not an error.
  EXPECT_EQ(toText(object.opt_("on", &JsonValue::bln)), "Right(None)");
  EXPECT_EQ(toText(object.opt_("n", &JsonValue::float_)), "Right(Some(300))");
}

TEST_F(Json, WhatIsWrittenReadsBack) {
  const std::string text = written([&](JsonClassSerializer& object) {
    // None must leave out the name and the comma as well, so that id opens the object.
    object.opt_("none", Option<int>(), [](int number, auto& out) { out.number(number); });
    object.str("id", "box");
    object.array("path", std::vector<Vector2>{{1, 2}, {3, -4.256F}},
                 [](Vector2 point, auto& out) { out.vector2(point); });
    object.array("tiles", std::vector{Some::a(_wall), Option<Handle<Tile>>(), Some::a(_wall)},
                 [&](auto maybe, auto& out) {
                   out.opt(maybe, [&](Handle<Tile> tile, auto& item) { item.engineObj(tile, _lookup); });
                 });
    object.class_("look", [](JsonClassSerializer& look) { look.color("tint", Color::red()); });
    object.enum_("facing", Facing::East);
    object.boolean("on", true);
    object.number("n", -7);
    object.vector2("at", {0.5F, 0});
  });
  EXPECT_EQ(text, R"({"id":"box","path":[{"x":1.00,"y":2.00},{"x":3.00,"y":-4.26}],"tiles":["wall","wall"],)"
                  R"("look":{"tint":{"r":1.00,"g":0.00,"b":0.00,"a":1.00}},"facing":1,"on":true,)"
                  R"("n":-7,"at":{"x":0.50,"y":0.00}})");

  const JsonClass object = readObject(text);
  // Reals are written with two decimals, so -4.256 comes back as -4.26.
  EXPECT_EQ(object.array("path", &JsonValue::vec2).right()[1], Vector2(3, -4.26F));
  // The None between the two walls takes no place in the text, so the third item written is read
  // at index 1.
  EXPECT_EQ(object.array("tiles", &JsonValue::engineObj<Tile>).right()[1], _wall);
  EXPECT_EQ(object.class_("look", [](const JsonClass& look) { return look.color("tint"); }).right(), Color::red());
  EXPECT_EQ(object.enum_<Facing>("facing").right(), Facing::East);
}

TEST_F(Json, AFailedEngineObjectLeavesNeitherNameNorSeparator) {
  const std::string text = written([&](JsonClassSerializer& object) {
    // Three writes fail here: a null field, a null array item and a field with an empty lookup. A
    // name or comma left behind by one of them would make the text malformed.
    object.engineObj("missing", Handle<Tile>(), _lookup);
    object.array("tiles", std::vector<Handle<Tile>>{nullptr, _wall},
                 [&](auto tile, auto& out) { out.engineObj(tile, _lookup); });
    object.engineObj("noLookup", _wall, {});
  });
  EXPECT_EQ(text, R"({"tiles":["wall"]})");
  const auto errors = takeErrors();
  ASSERT_EQ(errors.size(), 6U);
  EXPECT_EQ(errors[0], "Failed to serialize engine object `` with guid `` of `Tile`");
}

TEST_F(Json, AnUnregisteredObjectIsLoggedAndStillWritten) {
  // The lookup no longer finds the tile, but its guid is still known. That is enough to write it,
  // unlike the null handle in the test before.
  _wall->guidText = "new";
  EXPECT_EQ(written([&](JsonClassSerializer& object) { object.engineObj("b", _wall, _lookup); }), R"({"b":"new"})");
  EXPECT_THAT(
      takeErrors(),
      ElementsAre("Failed to serialize engine object `Wall` with guid `new` of `Tile`, as it was not registered."));
}

TEST_F(Json, BracketsCloseWhenAWriteFails) {
  enum class Wide : std::int64_t { Huge = 1LL << 40 };
  // Kept outside written(), whose own string would be lost when the exception leaves it.
  std::string text;
  const auto writeHuge = [](JsonClassSerializer& object) {
    object.array("a", std::vector{Wide::Huge}, [](Wide value, auto& out) { out.enum_(value); });
  };
  // 2^40 is too large for enum_ to write, and the exception passes through the array and the
  // object. Both must add their closing bracket on the way out, so the text stays well formed.
  EXPECT_THROW(JsonSingleValueSerializer(text).class_(writeHuge), std::overflow_error);
  EXPECT_EQ(text, R"({"a":[]})");
}

}  // namespace
}  // namespace brisk
